#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// A timed sequence of a spell visual's sub-effects: one shown at a time at its activation time, then the
// whole visual hidden DestroyTime after the last step.
class SpellParticlesController : public Behaviour {
public:
    std::vector<Ref<GameObject>> Effects;
    std::vector<float> ActivationTimes;
    float DestroyTime = 0;

    void Awake() override;
    void Update() override;
    /// Starts the sequence again with every sub-effect hidden.
    void Initialize();
    /// Whether the sequence has hidden the visual.
    bool isDestroyed() const { return isDestroyed_; }

private:
    int effectIdx_ = 0;
    float timer_ = 0, destroyTimer_ = 0;
    bool isDestroyed_ = false;
};

}  // namespace kvl
