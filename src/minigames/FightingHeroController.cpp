/*
 * Strips the physics parts from a model's skeleton, from the given root bone down.
 */
#include "minigames/FightingHeroController.h"

#include "core/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingHeroController);

void FightingHeroController::InitRagdoll(Transform* rootBone) {
    if (!rootBone) {
        LogHelper::LogDebug("WARNING! Root bone cannot be found on character", this);
        return;
    }
    // Joints first: a joint holds on to the body it connects.
    for (Joint* joint : rootBone->gameObject().GetComponentsInChildren<Joint>(true)) DestroyImmediate(joint);
    for (Collider* collider : rootBone->gameObject().GetComponentsInChildren<Collider>(true))
        DestroyImmediate(collider);
    // Bodies go last, when no joint under the root bone refers to them any more. DestroyImmediate
    // acts within the call, so the order of the loops is the real order of removal; passing true
    // includes inactive bones.
    for (Rigidbody* body : rootBone->gameObject().GetComponentsInChildren<Rigidbody>(true)) DestroyImmediate(body);
}

}  // namespace kvl
