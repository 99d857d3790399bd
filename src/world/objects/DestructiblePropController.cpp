/*
 * Holds a prop still until physics is switched on for it, and later removes it with an optional
 * effect. Awake prepares what the other methods rely on: the tag, a rigid body, a collider and the
 * speed threshold. SetPhysicsEnabled then freezes or frees the body, and MarkForDestroy starts the
 * delayed removal, after which the physics state can no longer be switched.
 */
#include "world/objects/DestructiblePropController.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestructiblePropController);
KVL2_DESCRIBED_FIELDS(DestructiblePropController, fields) {
    fields
        .Enum("MinVelocityCategory", &DestructiblePropController::MinVelocityCategory,
              EnumEntries<ZTConsts::Collisions::DestructibleMinVelocities>())
        .Field("RigidBodyMass", &DestructiblePropController::RigidBodyMass)
        .Field("DestroyOnImpact", &DestructiblePropController::DestroyOnImpact)
        .Field("CreateOnCollision", &DestructiblePropController::CreateOnCollision)
        .Field("CreateOnPositionStay", &DestructiblePropController::CreateOnPositionStay);
}

namespace {
constexpr const char* kTag = "DestructibleEnvironment";
}

float DestructiblePropController::MinVelocityOf(MinVelocities category) {
    switch (category) {
        case MinVelocities::VerySlow:
            return 1.6f;
        case MinVelocities::Slow:
            return 4;
        case MinVelocities::Fast:
            return 10.4f;
        case MinVelocities::VeryFast:
            return 14.4f;
        // Medium lands here, as does a value outside the enum.
        default:
            return ZTConsts::Collisions::DestructibleMinVelocityMedium;
    }
}

void DestructiblePropController::Awake() {
    if (!gameObject().CompareTag(kTag)) {
        LogHelper::LogDebug(
            "Destructible object is missing TAG DestructibleEnvironment - Important to avoid STATIC BATCH... "
            "Setting the tag by script",
            &gameObject());
        gameObject().set_tag(kTag);
    }
    rb = GetComponent<Rigidbody>();
    // Only a body added here gets RigidBodyMass and starts frozen; a body the prop already has
    // keeps its own settings until SetPhysicsEnabled changes them.
    if (!rb) {
        auto& body = gameObject().AddComponent<Rigidbody>();
        body.set_mass(RigidBodyMass);
        body.set_useGravity(true);
        body.set_isKinematic(true);
        body.set_constraints(RigidbodyConstraints::FreezeAll);
        rb = &body;
    }
    // The search covers inactive children as well, so a box is added only when the prop has no
    // collider at all.
    propCollider = gameObject().GetComponentInChildren<Collider>(true);
    if (!propCollider) propCollider = &gameObject().AddComponent<BoxCollider>();
    MinVelocityToDestroy = MinVelocityOf(MinVelocityCategory);
}

void DestructiblePropController::SetPhysicsEnabled(bool physicsEnabled) {
    // A prop waiting for removal keeps its last state, so it cannot freeze again in mid-fall.
    if (markedForDestroy) return;
    try {
        if (rb) {
            // Both settings must change together: a body that is no longer kinematic still would
            // not move under FreezeAll.
            rb->set_isKinematic(!physicsEnabled);
            rb->set_constraints(physicsEnabled ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
        }
        IsPhysicsEnabled = physicsEnabled;
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), &gameObject());
    }
}

void DestructiblePropController::MarkForDestroy() {
    if (markedForDestroy) return;
    try {
        // Set first, so a second call schedules no second removal and creates no second effect,
        // even if something below throws.
        markedForDestroy = true;
        // Scheduled before the effect is created, so the prop still goes away when that creation
        // fails.
        Destroy(&gameObject(), ZTConsts::Collisions::DestructiblePropDestroyDelay);
        if (!CreateOnCollision) return;
        // With CreateOnPositionStay the effect becomes a sibling at the prop's present position:
        // it stays there and outlives the prop. Otherwise it is a child, moves with the prop and
        // is destroyed with it.
        if (CreateOnPositionStay) {
            Instantiate(*CreateOnCollision, transform().position(), Quaternion::identity, transform().parent());
        } else {
            GameObject& effect = Instantiate(*CreateOnCollision, &transform());
            effect.transform().set_localPosition(Vector3::zero);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), &gameObject());
    }
}

}  // namespace kvl
