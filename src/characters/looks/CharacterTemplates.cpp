// The stand-in content of characters: a generic humanoid model, the played hero's modular model, a generic
// weapon and the heal and mana effects. The animator and avatar they use are described assets under
// Characters/Generic.
#include <string>
#include <utility>

#include "characters/looks/Char_PlayerHeroController.h"
#include "characters/looks/CharacterTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "world/components/DestroyTimed.h"

namespace kvl {

namespace {

constexpr const char* kGenericAvatar = "Characters/Generic/GenericAvatar";
constexpr const char* kGenericAnimator = "Characters/Generic/GenericAnimator";

// The bones the generic avatar names, below "Root", counted in the given units per metre: "Root" scales them
// back, so the skeleton stands the same height whatever its units.
void AddGenericBones(GameObject& root, float unitsPerMetre) {
    auto at = [unitsPerMetre](float x, float y) { return Vector3(x, y, 0) * unitsPerMetre; };
    GameObject& bones = root.AddChild("Root");
    bones.transform().set_localScale(Vector3::one * (1.0f / unitsPerMetre));
    GameObject& hips = bones.AddChild("Hips");
    GameObject& spine = hips.AddChild("Spine");
    spine.transform().set_localPosition(at(0, 0.2f));
    GameObject& chest = spine.AddChild("Chest");
    chest.transform().set_localPosition(at(0, 0.3f));
    for (const char* side : {"R", "L"}) {
        const float x = side[0] == 'R' ? 0.2f : -0.2f;
        GameObject& upper = chest.AddChild(std::string("UpperArm_") + side);
        upper.transform().set_localPosition(at(x, 0.2f));
        GameObject& lower = upper.AddChild(std::string("LowerArm_") + side);
        lower.transform().set_localPosition(at(x, -0.25f));
        lower.AddChild(std::string("Hand_") + side).transform().set_localPosition(at(0, -0.25f));
    }
    hips.transform().set_localPosition(at(0, 1.0f));
}

// The points the portraits and icons are taken from: before the face, turned back towards it.
void AddCameraPoints(GameObject& root) {
    for (auto [name, at] : {std::pair{"PortraitCameraPosition", Vector3(0, 1.6f, 1.0f)},
                            std::pair{"IconCameraPosition", Vector3(0, 1.5f, 1.2f)}}) {
        Transform& point = root.AddChild(name).transform();
        point.set_localPosition(at);
        point.set_localRotation(Quaternion::Euler(0, 180, 0));
    }
    root.AddChild("PortraitCamera").transform().set_localPosition(Vector3(0, 1.6f, 1.0f));
}

// A skinned body drawn over the whole height of the model, as its mesh would be.
void AddBodyRenderer(GameObject& root, const std::string& name) {
    root.AddChild(name).AddComponent<SkinnedMeshRenderer>().localBounds =
        Bounds(Vector3(0, 0.9f, 0), Vector3(0.8f, 1.8f, 0.5f));
}

void AddGenericAnimator(GameObject& root) {
    auto& animator = root.AddComponent<Animator>();
    animator.set_avatar(Resources::Load<Avatar>(kGenericAvatar));
    animator.set_runtimeAnimatorController(Resources::Load<AnimatorController>(kGenericAnimator));
}

}  // namespace

void CharacterTemplates::BuildGenericHumanoid(GameObject& root) {
    AddGenericAnimator(root);
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.set_radius(0.37f);
    capsule.set_height(1.8f);
    capsule.set_center(Vector3(0, 0.9f, 0));
    AddGenericBones(root, 1.0f);
    AddBodyRenderer(root, "Body");
    GameObject& weapon = root.AddChild("WEAPON");
    weapon.AddChild("TIP").transform().set_localPosition(Vector3(0, 0, 0.8f));
    weapon.AddChild("TIP2").transform().set_localPosition(Vector3(0, 0, 0.6f));
    root.AddChild("HandPosition").transform().set_localPosition(Vector3(-0.1f, 1.2f, 0.4f));
    AddCameraPoints(root);
    auto& mounts = root.AddComponent<MountPoints>();
    mounts.AddMountPoint("RHand", HumanBodyBones::RightHand, true);
    mounts.AddMountPoint("LHand", HumanBodyBones::LeftHand, true);
    mounts.AddMountPoint("LShield", HumanBodyBones::LeftLowerArm, true);
}

void CharacterTemplates::BuildPlayerHeroModel(GameObject& root) {
    // The hero animates where the content serves the generic animator's path: the shipped content, or the
    // stand-ins of a headless run. Assets with neither (a test's own) give a model that does not animate, which
    // the hero reports once, and the hero stays where it is put.
    if (Resources::Exists(kGenericAnimator)) AddGenericAnimator(root);
    // The hero's mover takes its size from the model's capsule and removes it, and a model without one is
    // given the smaller polygon-model default: this one is the mover's own size, so dressing the hero never
    // resizes or moves it.
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.set_height(2.0f);
    capsule.set_radius(0.5f);
    capsule.set_center(Vector3(0, 1.0f, 0));
    // The hero's bones count in centimetres, as its skeleton scale and the hand anchors of its mount points do.
    AddGenericBones(root, 100.0f);
    AddCameraPoints(root);
    for (const std::string& name : Char_PlayerHeroController::ModularPartNames()) AddBodyRenderer(root, name);
}

void CharacterTemplates::BuildGenericWeapon(GameObject& root) {
    root.AddChild("Model").AddComponent<MeshRenderer>();
    root.AddChild("TIP").transform().set_localPosition(Vector3(0, 0, 0.9f));
    root.AddChild("HandPosition").transform().set_localPosition(Vector3(0, 0, 0.3f));
}

namespace {

void Effect(GameObject& root) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyTimed>().DestroyTime = 2.0f;
}

}  // namespace

KVL2_TEMPLATE("Characters/Generic/GenericHumanoid", CharacterTemplates::BuildGenericHumanoid);
// The camera portraits and icons are rendered with: it clears to transparent black, so that the icon shows
// the model alone.
KVL2_TEMPLATE("GameScene/PortraitCamera", [](GameObject& root) {
    auto& camera = root.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 0, 0);
});
KVL2_TEMPLATE("Characters/Fantasy/_PlayerHero/PlayerHero", CharacterTemplates::BuildPlayerHeroModel);
KVL2_TEMPLATE("Equipment/Generic/GenericWeapon", CharacterTemplates::BuildGenericWeapon);
KVL2_TEMPLATE("Particles/Effects/EffectHeal", Effect);
KVL2_TEMPLATE("Particles/Effects/EffectMana", Effect);

}  // namespace kvl
