#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;
class Hero;
class Transform;

// The hero's fighter in the fist-fight scene. Until that scene lands it carries only what the hero's look needs:
// the record, the model and the removal of the model's ragdoll parts.
class FightingHeroController : public Behaviour {
public:
    std::shared_ptr<kvl::Hero> Hero;
    Ref<GameObject> Visual;  // the fighter's model

    /// A fighter has no ragdoll: removes every joint, collider and rigid body under the root bone; without a
    /// root bone it logs and does nothing.
    void InitRagdoll(Transform* rootBone);
};

}  // namespace kvl
