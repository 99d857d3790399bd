/*
 * Scene-side helpers that build weapon trails and HUD markers, find dialogue characters, aim the
 * camera and tune display lights. The creating helpers share one path: load a template from
 * Resources, instantiate it under a parent object, find the wanted component in the copy and fill
 * it in. They keep no state of their own; results live in the scene graph, in the weapon's trail
 * fields or in the returned pointer. Absent templates, components or settings lead to a null
 * result or a skipped step.
 */
#include "world/LevelHelperScene.h"

#include <exception>

#include "characters/CharAnimatedController.h"
#include "characters/CharBaseController.h"
#include "characters/HeroController.h"
#include "core/LogHelper.h"
#include "core/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/GameScene.h"
#include "hud/HudWayfinderElement.h"
#include "rules/GameCardEquipment.h"
#include "world/WeaponController.h"
#include "world/WeaponTrail.h"

namespace kvl {

// Rebuilds both trails of a weapon. The element checks run in a fixed order, so equipment with
// both fire and ice damage gets "_fire". A hero with fire equipment loads
// "Trails/slash_medium_fire" and "Trails/slash_heavy_fire"; a non-hero uses "_enemy" whatever the
// equipment.
void LevelHelper::CreateTrail(bool isHero, GameObject& parent, WeaponController& weapon,
                              const std::shared_ptr<GameCardEquipment>& equip) {
    // Earlier trails go first, so that repeated calls for one parent do not stack them up.
    for (WeaponTrail* old : parent.GetComponentsInChildren<WeaponTrail>(true)) Destroy(&old->gameObject());
    std::string suffix = "_enemy";
    if (isHero) {
        suffix = !equip                        ? "_default"
                 : equip->HasFireDamage()      ? "_fire"
                 : equip->HasPoisonDamage()    ? "_poison"
                 : equip->HasIceDamage()       ? "_ice"
                 : equip->HasLightningDamage() ? "_lightning"
                                               : "_default";
    }
    for (const char* trailName : {"slash_medium", "slash_heavy"}) {
        const std::string name = std::string(trailName) + suffix;
        const std::string path = "Trails/" + name;
        // Exists is asked before Load, so a missing trail is reported by the message below; the
        // loop then goes on to the other trail.
        GameObject* prefab = Resources::Exists(path) ? Resources::Load(path) : nullptr;
        if (!prefab) {
            LogHelper::LogDebugError("TRAIL NOT FOUND: " + name);
            continue;
        }
        GameObject& copy = Instantiate(*prefab, &parent.transform());
        WeaponTrail* trail = copy.GetComponentInChildren<WeaponTrail>(true);
        if (!trail) continue;
        // Init switches the trail's object off, so the weapon receives a trail that stays hidden
        // until something activates it.
        trail->Init(&parent, equip);
        (std::string_view(trailName) == "slash_medium" ? weapon.TrailMedium : weapon.TrailHeavy) = trail;
    }
}

// Hangs a marker under the target, so it moves with it. The result is null when the template does
// not load or holds no HudWayfinderElement.
HudWayfinderElement* LevelHelper::CreateHudMarker(GameObject& target, ZTConsts::HudMarkerTypes markerType,
                                                  const std::string& indicatorTemplateName, GameObject* linkedObject,
                                                  GameObject* inverseLinkedObject, const std::string& indicatorIcon,
                                                  bool showOffscreenIndicator, float indicatorIconScale,
                                                  const std::string& minimapIcon,
                                                  const std::string& minimapDirectionalIcon, float minimapIconScale) {
    GameObject* prefab = Resources::Load("GameScene/Minimap/" + indicatorTemplateName);
    if (!prefab) return nullptr;
    GameObject& marker = Instantiate(*prefab, &target.transform());
    // The offset is in the target's local space: one unit up its own axis, or right at its origin
    // for the "Dock" icon.
    marker.transform().set_localPosition(indicatorIcon == "Dock" ? Vector3::zero : Vector3(0, 1, 0));
    marker.transform().set_localRotation(Quaternion::identity);
    auto* element = marker.GetComponentInChildren<HudWayfinderElement>(true);
    if (!element) return nullptr;
    element->linkedObject = linkedObject;
    element->inverseLinkedObject = inverseLinkedObject;
    element->MarkerType = markerType;
    // An empty indicator icon gives a marker without an indicator: even with
    // showOffscreenIndicator true, both flags become false.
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
    // Initialize runs after the fields above are filled in; ignoreMinimapRadius alone is assigned
    // afterwards.
    element->Initialize();
    // Only markers with a directional minimap icon ignore the minimap radius.
    element->ignoreMinimapRadius = !minimapDirectionalIcon.empty();
    return element;
}

// Works in two modes. Without firstLevelOnly it removes the first marker found in the target's
// hierarchy; with it, every marker sitting directly on an immediate child, while deeper ones stay.
// Exceptions are logged and do not reach the caller.
void LevelHelper::DestroyHudMarker(GameObject& target, bool firstLevelOnly) {
    try {
        if (!firstLevelOnly) {
            // What is destroyed is the object carrying the element, which need not be the root of
            // the marker template.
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
    // The hero is answered from the scene, before the list is looked at, so this id works with a
    // null list too.
    if (charId == "CHS0") {
        GameScene* scene = GameScene::Instance;
        return scene ? scene->heroController : nullptr;
    }
    if (!characters) return nullptr;
    // Null entries are skipped, and the first match wins when several characters share a code.
    for (CharAnimatedController* character : *characters)
        if (character && character->DialogueCharacterCode == charId) return character;
    return nullptr;
}

// Puts the camera in front of the character along its local z axis and turns it back towards the
// body. The position has to be set before LookAt, which works out the rotation from where the
// camera stands.
void LevelHelper::PlaceCameraOnChar(GameObject& camera, GameObject& character) {
    Transform& target = character.transform();
    if (auto* controller = character.GetComponentInChildren<CharBaseController>(true)) {
        camera.transform().set_position(target.TransformPoint(Vector3(0, 1.5f, 3.5f)));
        // Aims at mid-body: a ColliderHeight of 1.8 gives a point 0.9 above the character's
        // position, measured along the world's up axis.
        camera.transform().LookAt(target.position() + Vector3(0, controller->ColliderHeight / 2, 0));
    } else {
        // Without a controller there is no height to read, so fixed values are used, with the
        // camera one unit to the side.
        camera.transform().set_position(target.TransformPoint(Vector3(1, 2, 3.5f)));
        camera.transform().LookAt(target.position() + Vector3(0, 0.75f, 0));
    }
}

void LevelHelper::CheckDisplayLights(Light* light) {
    if (!light || !ZTContext::Settings) return;
    // Other quality levels leave the light's intensity as it is.
    if (ZTContext::Settings->QualityGeneral == ZTConsts::QualityGeneralSettings::Low) light->intensity = 1.8f;
}

}  // namespace kvl
