/*
 * Gathers the physics parts below a model's root bone once, at construction, and later switches
 * them together between following the animation and falling.
 */
#include "characters/base/CharRagdoll.h"

#include "characters/base/CharBaseController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace kvl {
namespace {

// Inactive meshes are skipped, so the result can change when the model swaps its active skin.
SkinnedMeshRenderer* FirstActiveSkin(const CharBaseController& controller) {
    if (!controller.Visual) return nullptr;
    return controller.Visual->GetComponentInChildren<SkinnedMeshRenderer>(false);
}

template <typename T>
std::vector<Ref<T>> CollectUnder(Transform& root) {
    std::vector<Ref<T>> found;
    for (T* component : root.gameObject().GetComponentsInChildren<T>(false)) found.emplace_back(component);
    return found;
}

}  // namespace

CharRagdoll::CharRagdoll(CharBaseController& owner, Transform* rootBone) : controller(&owner) {
    if (!rootBone) {
        if (SkinnedMeshRenderer* skin = FirstActiveSkin(owner)) rootBone = skin->rootBone.get();
    }
    // With no root bone given or found the lists stay empty and the ragdoll counts as incomplete.
    if (rootBone) {
        ragdollRigidBodies = CollectUnder<Rigidbody>(*rootBone);
        ragdollColliders = CollectUnder<Collider>(*rootBone);
        ragdollJoints = CollectUnder<CharacterJoint>(*rootBone);
    }
    // An incomplete set is left as the model has it, so a stray collider under the bones is not
    // disabled here.
    if (HasRagdollComponents()) SetRagdollEnabled(false);
}

bool CharRagdoll::HasRagdollComponents() const {
    return !ragdollRigidBodies.empty() && !ragdollColliders.empty() && !ragdollJoints.empty();
}

void CharRagdoll::SetRagdollEnabled(bool enabled) {
    IsRagdollEnabled = enabled;
    if (controller && !controller->IsHero()) {
        if (SkinnedMeshRenderer* skin = FirstActiveSkin(*controller)) skin->updateWhenOffscreen = enabled;
    }
    // Kinematic is the inverse of enabled: a kinematic body ignores forces and gravity. Entries
    // that have become null are skipped.
    for (const auto& body : ragdollRigidBodies)
        if (body) body->set_isKinematic(!enabled);
    for (const auto& collider : ragdollColliders)
        if (collider) collider->set_enabled(enabled);
}

}  // namespace kvl
