#pragma once

#include "characters/enemy/EnemyController.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A static gun tower of the science-fiction levels: it never walks, it only turns its pivot toward its
// target, and shows its death effect when killed.
class CharSFTurretsController : public EnemyController {
public:
    Ref<GameObject> pivot;        // the part that turns
    Ref<GameObject> deathEffect;  // shown once the tower is destroyed

    /// The tower's look: finds its pivot and death effect, the effect switched off.
    static void SetupVisual(EnemyController& controller);
    /// Finds the pivot and the death effect under the model, inactive ones included; the effect off.
    void InitTurret();

    /// Keeps the tower rooted: agent off and obstacle on, every frame.
    void Update() override;
    /// Turns the pivot (never the tower) toward the pending target rotation.
    void LateUpdate() override;
    /// Aims the pivot horizontally toward the position.
    void LookAt(Vector3 position) override;
    bool IsStaticTower() const override { return true; }
    /// The enemy's kill, then the tower's death effect shown.
    void Kill(bool isDisappear, bool isKilledByVehicle) override;
    /// Shows the death effect.
    void ShowDeathEffect();

private:
    Quaternion pivotTarget_ = Quaternion::identity;
    bool pivotTargetPending_ = false;
};

}  // namespace kvl
