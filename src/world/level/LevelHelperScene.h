#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/locations/LevelHelper.h"

namespace kvl {

class CharAnimatedController;
class GameObject;
class HudWayfinderElement;
class LevelCharacter;
class Light;
class MountPoints;
class Transform;
class WeaponController;

// The scene work of the level helper: weapon trails, HUD navigation markers, the speaker of a dialogue
// line, the portrait camera and preview lights. Keeps no state.
namespace LevelHelper {

/// Replaces the swing trails under the parent with the medium and heavy trails of the weapon's element
/// (the enemies' own look for any other character); a missing trail template is logged and left empty.
void CreateTrail(bool isHero, GameObject& parent, WeaponController& weapon,
                 const std::shared_ptr<GameCardEquipment>& equip);
/// Mounts the card's weapon under the parent (the character's model) at the named mount point, with its
/// swing trails when asked for a melee weapon in the right hand; null without a weapon template.
WeaponController* MountWeapon(const std::shared_ptr<LevelCharacter>& character, GameObject& parent,
                              MountPoints* mountPoints, const std::string& mountPointName,
                              const std::shared_ptr<GameCardEquipment>& equip, bool isHero, bool createTrail);
/// Creates the tool under the parent with the parent's layer and connects it to the named mount point.
GameObject* MountTool(GameObject& parent, MountPoints* mountPoints, const std::string& mountPointName,
                      const GameObject& toolPrefab);
/// Shows the named minimap sprite on the target's marker, when it has a minimap icon and the atlas the sprite.
void UpdateMinimapIcon(GameObject& target, const std::string& minimapIcon);
/// A navigation marker from the element template "GameScene/Minimap/" + template name under the target
/// (at height 1, 0 for the icon "Dock"), its indicator shown only with an icon; null without the template.
HudWayfinderElement* CreateHudMarker(GameObject& target, ZTConsts::HudMarkerTypes markerType,
                                     const std::string& indicatorTemplateName, GameObject* linkedObject,
                                     GameObject* linkedObjectInverse, const std::string& indicatorIcon,
                                     bool showOffscreenIndicator = true, float indicatorIconScale = 0,
                                     const std::string& minimapIcon = "",
                                     const std::string& minimapDirectionalIcon = "", float minimapIconScale = 0);
/// Destroys the first navigation marker in the target or below it, or with firstLevelOnly every marker on
/// a direct child of the target; failures are logged.
void DestroyHudMarker(GameObject& target, bool firstLevelOnly = false);
/// "CHS0" gives the game scene's hero; otherwise the first listed character speaking under that code; or
/// null.
CharAnimatedController* GetDialogueNpcByCharId(const std::vector<CharAnimatedController*>* characters,
                                               std::string_view charId);
/// Puts a portrait camera in front of the character, looking at its upper body.
void PlaceCameraOnChar(GameObject& camera, GameObject& character);
/// Brightens a preview stage's light (intensity 1.8) when the general quality is Low; nothing for null.
void CheckDisplayLights(Light* light);

}  // namespace LevelHelper

}  // namespace kvl
