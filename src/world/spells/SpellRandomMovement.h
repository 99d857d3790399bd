#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace kvl {

// Wanders its parent (a spell effect) between random points of the navigation mesh. After a failed search
// it stops where it is instead of drifting on in its last direction.
class SpellRandomMovement : public Behaviour {
public:
    int MaxDistance = 5;
    float Speed = 5;
    float WaitTime = 0;

    void Start() override;
    void Update() override;
    /// Whether it has a destination to move to.
    bool hasDestination() const { return hasDestination_; }

private:
    void ChooseDestination();
    Vector3 destination_, moveDirection_;
    bool hasDestination_ = false;
    float currentWaitTime_ = 0;
    Ref<Transform> parent_;
};

}  // namespace kvl
