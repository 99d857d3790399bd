/*
 * Attaches things to characters and other scene objects: weapons with their swing trails, tools
 * and HUD markers, and also finds dialogue speakers and sets up portrait cameras and lights.
 * Templates are loaded from resources and instantiated under the given parent, so the copies
 * belong to the scene and the returned pointers are only borrowed. MountWeapon does the most: it
 * places the weapon, fills a WeaponController and calls CreateTrail, which stores the trails in
 * that controller. Nothing is remembered between calls, and a missing template mostly shows up as
 * a null result.
 */
#include "world/level/LevelHelperScene.h"

#include <exception>

#include "characters/base/CharAnimatedController.h"
#include "characters/base/CharBaseController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/LevelCharacter.h"
#include "world/level/LevelPrefabs.h"
#include "world/weapons/WeaponController.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl {

void LevelHelper::CreateTrail(bool isHero, GameObject& parent, WeaponController& weapon,
                              const std::shared_ptr<GameCardEquipment>& equip) {
    // The old trails go before any new one is made, since this search would otherwise also find
    // and destroy the new copies.
    for (WeaponTrail* old : parent.GetComponentsInChildren<WeaponTrail>(true)) Destroy(&old->gameObject());
    std::string suffix = "_enemy";
    if (isHero) {
        // The first matching element wins, so a card with both fire and ice damage gets "_fire".
        // No card, or a card without these elements, gives "_default". Enemies skip this choice
        // and keep "_enemy" whatever they hold.
        suffix = !equip                        ? "_default"
                 : equip->HasFireDamage()      ? "_fire"
                 : equip->HasPoisonDamage()    ? "_poison"
                 : equip->HasIceDamage()       ? "_ice"
                 : equip->HasLightningDamage() ? "_lightning"
                                               : "_default";
    }
    // A hero with a poison weapon loads "Trails/slash_medium_poison" and
    // "Trails/slash_heavy_poison". The two are independent: if one is missing, the other is still
    // created.
    for (const char* trailName : {"slash_medium", "slash_heavy"}) {
        const std::string name = std::string(trailName) + suffix;
        const std::string path = "Trails/" + name;
        GameObject* prefab = Resources::Exists(path) ? Resources::Load(path) : nullptr;
        if (!prefab) {
            LogHelper::LogDebugError("TRAIL NOT FOUND: " + name);
            continue;
        }
        GameObject& copy = Instantiate(*prefab, &parent.transform());
        WeaponTrail* trail = copy.GetComponentInChildren<WeaponTrail>(true);
        if (!trail) continue;
        // The trail is initialised before the controller gets it, in the slot that matches the
        // template's name.
        trail->Init(&parent, equip);
        (std::string_view(trailName) == "slash_medium" ? weapon.TrailMedium : weapon.TrailHeavy) = trail;
    }
}

namespace {

// Sets the layer on the object and everything below it, as a layer set on the root alone would
// leave the child models on the template's layer.
void TakeLayer(GameObject& object, int layer) {
    object.VisitHierarchy([layer](GameObject& o) { o.set_layer(layer); });
}

}  // namespace

// Returns null, with nothing created, when there is no card or no template for it. The returned
// controller lives on the new weapon object and goes away with it.
WeaponController* LevelHelper::MountWeapon(const std::shared_ptr<LevelCharacter>& character, GameObject& parent,
                                           MountPoints* mountPoints, const std::string& mountPointName,
                                           const std::shared_ptr<GameCardEquipment>& equip, bool isHero,
                                           bool createTrail) {
    if (!equip) return nullptr;
    GameObject* prefab = LevelPrefabs::GetWeaponPrefab(*equip);
    if (!prefab) return nullptr;
    GameObject& weapon = Instantiate(*prefab, &parent.transform());
    TakeLayer(weapon, parent.layer());
    // Searches inactive objects too, but only the first renderer found is made to cast shadows.
    if (auto* renderer = weapon.GetComponentInChildren<Renderer>(true))
        renderer->shadowCastingMode = ShadowCastingMode::On;
    if (mountPoints) {
        // The scale is read before Connect and written back after it, so whatever mounting does to
        // the scale is undone. The skeleton factor then sizes the weapon to its bearer: a scale of
        // 1 with SkeletonScale 1.2 gives 1.2, and a missing character or a factor of 0 or less
        // counts as 1.
        Vector3 scale = weapon.transform().localScale();
        mountPoints->Connect(mountPointName, weapon.transform());
        float skeleton = character && character->SkeletonScale > 0 ? character->SkeletonScale : 1.0f;
        weapon.transform().set_localScale(scale * skeleton);
    }
    auto& controller = weapon.AddComponent<WeaponController>();
    // The equipment is set before CreateTrail receives the controller, and the two named children
    // are searched at any depth.
    controller.Equipment = equip;
    controller.Tip = SceneObjectExtensions::FindChildRecursive(&weapon.transform(), "TIP");
    controller.HandPosition = SceneObjectExtensions::FindChildRecursive(&weapon.transform(), "HandPosition");
    // Trails belong to a real melee weapon in the "RHand" mount, so a weapon at any other mount
    // point gets none even when createTrail is true.
    if (createTrail && mountPointName == "RHand" && !equip->IsRanged() && !equip->IsUnarmed)
        CreateTrail(isHero, parent, controller, equip);
    return &controller;
}

// Takes the template by reference, so the caller must have checked that it exists. Unlike
// MountWeapon, it adds no controller and does not correct the scale after mounting.
GameObject* LevelHelper::MountTool(GameObject& parent, MountPoints* mountPoints, const std::string& mountPointName,
                                   const GameObject& toolPrefab) {
    GameObject& tool = Instantiate(toolPrefab, &parent.transform());
    TakeLayer(tool, parent.layer());
    if (mountPoints) mountPoints->Connect(mountPointName, tool.transform());
    return &tool;
}

void LevelHelper::UpdateMinimapIcon(GameObject& target, const std::string& minimapIcon) {
    auto* element = target.GetComponentInChildren<HudWayfinderElement>(true);
    // A marker created without a minimap icon stays without one; this call only exchanges an
    // existing icon.
    if (!element || element->minimapIcon.empty()) return;
    // An unknown sprite name leaves the old icon in place, so the marker does not go blank.
    if (LevelPrefabs::GetMinimapIcon(minimapIcon)) element->minimapIcon = minimapIcon;
}

HudWayfinderElement* LevelHelper::CreateHudMarker(GameObject& target, ZTConsts::HudMarkerTypes markerType,
                                                  const std::string& indicatorTemplateName, GameObject* linkedObject,
                                                  GameObject* linkedObjectInverse, const std::string& indicatorIcon,
                                                  bool showOffscreenIndicator, float indicatorIconScale,
                                                  const std::string& minimapIcon,
                                                  const std::string& minimapDirectionalIcon, float minimapIconScale) {
    GameObject* prefab = Resources::Load("GameScene/Minimap/" + indicatorTemplateName);
    if (!prefab) return nullptr;
    GameObject& marker = Instantiate(*prefab, &target.transform());
    // The offset is local to the target, so a scaled target also scales the height of 1.
    marker.transform().set_localPosition(indicatorIcon == "Dock" ? Vector3::zero : Vector3(0, 1, 0));
    marker.transform().set_localRotation(Quaternion::identity);
    auto* element = marker.GetComponentInChildren<HudWayfinderElement>(true);
    if (!element) return nullptr;
    element->linkedObject = linkedObject;
    element->linkedObjectInverse = linkedObjectInverse;
    element->MarkerType = markerType;
    // An empty indicator icon turns off both the indicator and its offscreen form, even when
    // showOffscreenIndicator is true.
    element->showIndicator = !indicatorIcon.empty();
    element->showOffscreenIndicator = !indicatorIcon.empty() && showOffscreenIndicator;
    element->indicatorIcon = indicatorIcon;
    element->useIndicatorDistanceText = false;
    element->showOffscreenIndicatorDistance = false;
    element->ignoreIndicatorRadius = false;
    element->ignoreIndicatorHideDistance = false;
    element->ignoreIndicatorScaling = false;
    element->ignoreIndicatorFading = false;
    element->indicatorIconScale = indicatorIconScale;
    element->minimapIcon = minimapIcon;
    element->minimapDirectionalIcon = minimapDirectionalIcon;
    element->minimapIconScale = minimapIconScale;
    // The element is initialised once its icons, type and links are filled in, so a new setting
    // that Initialize reads belongs above this call.
    element->Initialize();
    // A marker with a directional icon ignores the minimap radius; any other stays bound by it.
    element->ignoreMinimapRadius = !minimapDirectionalIcon.empty();
    return element;
}

// The default mode searches the target itself and all depths but removes one marker at most. With
// firstLevelOnly, markers on the target and on grandchildren are left alone.
void LevelHelper::DestroyHudMarker(GameObject& target, bool firstLevelOnly) {
    try {
        if (!firstLevelOnly) {
            // The marker's whole object is destroyed, not just the component, so what hangs below
            // it goes as well.
            if (auto* element = target.GetComponentInChildren<HudWayfinderElement>(true))
                Destroy(&element->gameObject());
            return;
        }
        for (const auto& child : target.children())
            for (auto* element : child->GetComponents<HudWayfinderElement>()) Destroy(&element->gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Err: ") + e.what());
    }
}

CharAnimatedController* LevelHelper::GetDialogueNpcByCharId(const std::vector<CharAnimatedController*>* characters,
                                                            std::string_view charId) {
    // The hero is tested before the list, so this code also works with a null list; without a game
    // scene the answer is null.
    if (charId == "CHS0") {
        GameScene* scene = GameScene::Instance;
        return scene ? scene->heroController : nullptr;
    }
    if (!characters) return nullptr;
    // Null entries are passed over, and the list order decides between characters that share a
    // code.
    for (CharAnimatedController* character : *characters)
        if (character && character->DialogueCharacterCode == charId) return character;
    return nullptr;
}

// TransformPoint turns the local offset into a world position, so the camera stands on the
// character's own forward side however it is turned. The character must already be in its final
// place, as the camera does not follow.
void LevelHelper::PlaceCameraOnChar(GameObject& camera, GameObject& character) {
    Transform& target = character.transform();
    if (auto* controller = character.GetComponentInChildren<CharBaseController>(true)) {
        camera.transform().set_position(target.TransformPoint(Vector3(0, 1.5f, 3.5f)));
        // Aims at half the collider's height: a ColliderHeight of 1.8 gives a point 0.9 above the
        // character's position.
        camera.transform().LookAt(target.position() + Vector3(0, controller->ColliderHeight / 2, 0));
    } else {
        // An object without a controller has no known height, so the view comes from higher up and
        // to one side and aims at a fixed 0.75.
        camera.transform().set_position(target.TransformPoint(Vector3(1, 2, 3.5f)));
        camera.transform().LookAt(target.position() + Vector3(0, 0.75f, 0));
    }
}

// At any quality other than Low the light keeps its own intensity, and a light changed here is not
// set back later.
void LevelHelper::CheckDisplayLights(Light* light) {
    if (!light || !ZTContext::Settings) return;
    if (ZTContext::Settings->QualityGeneral == ZTConsts::QualityGeneralSettings::Low) light->intensity = 1.8f;
}

}  // namespace kvl
