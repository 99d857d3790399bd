#pragma once

#include <vector>

#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;
class CharacterJoint;
class Collider;
class Rigidbody;
class Transform;

// The physics bodies of a character model's bones. Off, the animation drives the bones and the bodies follow
// as kinematic passengers without colliding; on, the bodies fall and the bones follow them.
class CharRagdoll {
public:
    Ref<CharBaseController> controller;
    bool IsRagdollEnabled = false;
    std::vector<Ref<Rigidbody>> ragdollRigidBodies;
    std::vector<Ref<Collider>> ragdollColliders;
    std::vector<Ref<CharacterJoint>> ragdollJoints;

    /// Collects the bodies under the root bone (none: the first active skinned mesh's root bone) and switches
    /// a complete ragdoll off.
    CharRagdoll(CharBaseController& controller, Transform* rootBone);

    /// At least one rigid body, one collider and one joint were found.
    bool HasRagdollComponents() const;
    /// The bodies fall and collide exactly when enabled; a falling non-hero keeps animating off screen.
    void SetRagdollEnabled(bool enabled);
    /// Lets the body fall.
    void Kill() { SetRagdollEnabled(true); }
};

}  // namespace kvl
