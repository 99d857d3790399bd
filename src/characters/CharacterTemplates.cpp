// The stand-in content of characters: a generic humanoid model, a generic weapon and the heal and mana
// effects. The animator and avatar they use are described assets under Characters/Generic.
#include <string>

#include "characters/CharacterTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/extras/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "world/DestroyTimed.h"

namespace kvl {

// Builds a skeleton of bare named objects with the body, weapon and camera points beside it under
// the root. Other code finds these parts by name or bone, so the names matter as much as the
// positions.
void CharacterTemplates::BuildGenericHumanoid(GameObject& root) {
    auto& animator = root.AddComponent<Animator>();
    animator.set_avatar(Resources::Load<Avatar>("Characters/Generic/GenericAvatar"));
    animator.set_runtimeAnimatorController(Resources::Load<AnimatorController>("Characters/Generic/GenericAnimator"));
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.set_radius(0.37f);
    capsule.set_height(1.8f);
    // Half the height as the centre puts the capsule's bottom at the root's origin: it spans 0 to
    // 1.8.
    capsule.set_center(Vector3(0, 0.9f, 0));
    GameObject& bones = root.AddChild("Root");
    GameObject& hips = bones.AddChild("Hips");
    GameObject& spine = hips.AddChild("Spine");
    spine.transform().set_localPosition(Vector3(0, 0.2f, 0));
    GameObject& chest = spine.AddChild("Chest");
    chest.transform().set_localPosition(Vector3(0, 0.3f, 0));
    // Positions are local and add up along the chain. With the hips at 1.0, the chest is at 1.5
    // and the right upper arm at (0.2, 1.7); the lower arm comes to (0.4, 1.45) and the hand to
    // (0.4, 1.2).
    for (const char* side : {"R", "L"}) {
        const float x = side[0] == 'R' ? 0.2f : -0.2f;
        GameObject& upper = chest.AddChild(std::string("UpperArm_") + side);
        upper.transform().set_localPosition(Vector3(x, 0.2f, 0));
        GameObject& lower = upper.AddChild(std::string("LowerArm_") + side);
        lower.transform().set_localPosition(Vector3(x, -0.25f, 0));
        lower.AddChild(std::string("Hand_") + side).transform().set_localPosition(Vector3(0, -0.25f, 0));
    }
    // Setting the hips last is harmless, since the children hold local offsets and move with them.
    hips.transform().set_localPosition(Vector3(0, 1.0f, 0));
    root.AddChild("Body").AddComponent<SkinnedMeshRenderer>();
    // The weapon hangs from the root rather than a hand, with TIP 0.2 further along z than TIP2.
    GameObject& weapon = root.AddChild("WEAPON");
    weapon.AddChild("TIP").transform().set_localPosition(Vector3(0, 0, 0.8f));
    weapon.AddChild("TIP2").transform().set_localPosition(Vector3(0, 0, 0.6f));
    root.AddChild("HandPosition").transform().set_localPosition(Vector3(-0.1f, 1.2f, 0.4f));
    root.AddChild("PortraitCameraPosition").transform().set_localPosition(Vector3(0, 1.6f, 0));
    root.AddChild("IconCameraPosition").transform().set_localPosition(Vector3(0, 1.7f, 0));
    // Stands 1.0 in front of PortraitCameraPosition at the same height.
    root.AddChild("PortraitCamera").transform().set_localPosition(Vector3(0, 1.6f, 1.0f));
    auto& mounts = root.AddComponent<MountPoints>();
    mounts.AddMountPoint("RHand", HumanBodyBones::RightHand, true);
    mounts.AddMountPoint("LHand", HumanBodyBones::LeftHand, true);
    // The shield mounts on the forearm, which keeps it apart from the left hand's own mount.
    mounts.AddMountPoint("LShield", HumanBodyBones::LeftLowerArm, true);
}

// The tip lies 0.6 beyond the hand position along z.
void CharacterTemplates::BuildGenericWeapon(GameObject& root) {
    root.AddChild("Model").AddComponent<MeshRenderer>();
    root.AddChild("TIP").transform().set_localPosition(Vector3(0, 0, 0.9f));
    root.AddChild("HandPosition").transform().set_localPosition(Vector3(0, 0, 0.3f));
}

namespace {

void Effect(GameObject& root) {
    // The effect plays once, and the timed destroy then removes its object, so spawned effects do
    // not pile up.
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyTimed>().DestroyTime = 2.0f;
}

}  // namespace

// The path strings are the keys these builders are registered under, so renaming one breaks
// whatever loads it by that path.
KVL2_TEMPLATE("Characters/Generic/GenericHumanoid", CharacterTemplates::BuildGenericHumanoid);
KVL2_TEMPLATE("Equipment/Generic/GenericWeapon", CharacterTemplates::BuildGenericWeapon);
// Heal and mana share one builder and so differ only in path.
KVL2_TEMPLATE("Particles/Effects/EffectHeal", Effect);
KVL2_TEMPLATE("Particles/Effects/EffectMana", Effect);

}  // namespace kvl
