#pragma once

#include <vector>

#include "core/RecentRecords.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace kvl {

// The HUD canvas of the hero's damage feedback: the damage event and the indicators pointing at attackers
// outside the view. Until the HUD facility lands, it counts the events and keeps the indicated positions.
class DamageHudCanvas : public Behaviour {
public:
    /// The player the damage indicators point from (the hero).
    Ref<Transform> localPlayer;

    /// The hero was hit.
    void RaiseDamageEvent() { ++damageEvents_; }
    /// Points an indicator at an attacker outside the view.
    void ShowIndicator(Vector3 attackerPosition) { KeepRecent(indicators_, attackerPosition); }

    /// How many damage events were raised.
    int DamageEvents() const { return damageEvents_; }
    /// The attacker positions indicated so far.
    const std::vector<Vector3>& Indicators() const { return indicators_; }

private:
    int damageEvents_ = 0;
    std::vector<Vector3> indicators_;
};

}  // namespace kvl
