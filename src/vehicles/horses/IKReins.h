#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Animator;
class Transform;

// Keeps a rein between the rider's hands: each frame at the midpoint of the second child of each hand bone.
class IKReins : public Behaviour {
public:
    Ref<Transform> Rein;
    Ref<Animator> RiderAnimator;
    Vector3 LocalStride_Mid;
    Vector3 LocalStride_L;
    Vector3 LocalStride_R;
    Ref<Transform> riderHand_L;
    Ref<Transform> riderHand_R;
    bool freeRightHand = true;
    bool freeLeftHand = true;

    /// The hands are the rider's humanoid hand bones.
    void Initialize();
    void Update() override;

private:
    bool warnedHands_ = false;
};

}  // namespace kvl
