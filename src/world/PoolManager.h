#pragma once

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace kvl {

class GameObject;

// The scene's pool of effect objects. Copies are children of the pool's object named by folder and effect
// name; until the effect templates and the timed release land, a copy is a bare object with the component the
// rules initialise, and one copy per effect is taken again for every request.
class PoolManager : public Behaviour {
public:
    /// Rebuilds the scene's pooled effects; hit effects are skipped where the hero may not fight.
    void InitalizePool(bool skipHitEffects) {
        ++initializations_;
        skipHitEffects_ = skipHitEffects;
    }
    /// How often InitalizePool ran, and with which flag last.
    int Initializations() const { return initializations_; }
    bool SkipsHitEffects() const { return skipHitEffects_; }

    /// A hit particle of the folder, activated for use.
    GameObject* GetHitEffect(std::string_view folder, std::string_view effectName);
    /// A blood effect of the folder, activated for use.
    GameObject* GetBloodEffect(std::string_view folder, std::string_view effectName);
    /// A ground splat of the folder, activated for use.
    GameObject* GetBloodSplat(std::string_view folder, std::string_view effectName);

private:
    int initializations_ = 0;
    bool skipHitEffects_ = false;
    GameObject* GetPooledItem(std::string_view folder, std::string_view effectName, int kind);
};

}  // namespace kvl
