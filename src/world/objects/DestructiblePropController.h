#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace kvl {

// A street prop that stands frozen until the hero's vehicle comes at it fast enough; hit, it is removed 10
// seconds later.
class DestructiblePropController : public Behaviour {
public:
    using MinVelocities = ZTConsts::Collisions::DestructibleMinVelocities;

    MinVelocities MinVelocityCategory = MinVelocities::Medium;
    float RigidBodyMass = 800;
    bool DestroyOnImpact = false;  // scene data only
    Ref<GameObject> CreateOnCollision;
    bool CreateOnPositionStay = false;
    Ref<Rigidbody> rb;
    Ref<Collider> propCollider;
    bool markedForDestroy = false;
    bool IsPhysicsEnabled = false;
    float MinVelocityToDestroy = 0;

    /// The vehicle speed (units per second) that knocks a prop of the category loose.
    static float MinVelocityOf(MinVelocities category);

    void Awake() override;
    void SetPhysicsEnabled(bool physicsEnabled);
    void MarkForDestroy();
};

}  // namespace kvl
