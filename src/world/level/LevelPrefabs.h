#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

class BreakableObject;
class EquipmentAffix;
class GameCardEquipment;
class GameCardItem;
class GameCardSpell;
class LevelCharacter;
class ProjectileStats;
class Sprite;
class SpriteAtlas;
class Canvas;
class Transform;

// The one place where game data turns into resource paths: object templates by enumeration names, two-digit
// variants and fixed folders, icons from nine cached atlases, and instances under a parent. The atlases are
// its only state; they reset with the game state (ResetCaches).
class LevelPrefabs {
public:
    // ---- paths ----
    /// "Characters/<era>/<folder>/[<name>/]<name or folder>"; a non-enemy always looks in the Fantasy era.
    static std::string CharacterPrefabPath(const LevelCharacter& character);
    /// "Equipment/<era>/<folder or sub-category>/<type>_<NN>"; empty for an unarmed card.
    static std::string WeaponPrefabPath(const GameCardEquipment& equipment);
    /// "Equipment/Accessories/" + the part name with its "NN" put in.
    static std::string AccessoriesPrefabPath(const GameCardEquipment& equipment);
    /// The set folder ("Fantasy" or "Modern") of a scene era.
    static std::string BreakableSetFolder(ZTConsts::Environments sceneEnvironment);
    /// The container template of a projectile: its special kind, else the spell, instant or physics one.
    static std::string ProjectileContainerPath(const ProjectileStats& stats, bool isSpell);
    /// The visual template of a projectile type, for a weapon or a spell.
    static std::string ProjectileParticlePath(std::string_view projectileType, bool isWeapon);
    /// The equipment icon's sprite name; empty for no card.
    static std::string EquipmentIconName(const GameCardEquipment* equipment);
    /// The gamepad attack icon's sprite name for the weapon (or none).
    static std::string GamepadAttackIconName(const GameCardEquipment* weapon);
    /// The name with every "NN" replaced by the two-digit variant.
    static std::string PutVariant(std::string name, int variant);

    // ---- templates ----
    static GameObject* GetCharacterPrefab(const LevelCharacter& character);
    static GameObject* GetWeaponPrefab(const GameCardEquipment& equipment);
    static GameObject* GetAccessoriesPrefab(const GameCardEquipment& equipment);
    /// "GameObjects/Breakables/<set>/<name>", the name drawn from the set's list for the type unless given.
    static std::string BreakablePrefabPath(ZTConsts::Environments sceneEnvironment, ZTConsts::BreakableTypes type,
                                           const std::string& prefabName = "");
    /// The breakable of the template of the type from the game scene's era set; null outside a game scene or
    /// when the template (or its breakable) is missing.
    static BreakableObject* GetBreakablePrefab(ZTConsts::BreakableTypes type, const std::string& prefabName = "");
    /// The breakable template name drawn for the type in the set.
    static std::string DrawBreakableName(const std::string& setFolder, ZTConsts::BreakableTypes type);
    /// The names DrawBreakableName draws from for the type in the set.
    static const std::vector<std::string>& BreakableNames(const std::string& setFolder, ZTConsts::BreakableTypes type);
    static GameObject* GetConsumablePrefab(const GameCardItem& item);
    static GameObject* GetPickablePrefab(ZTConsts::ItemCardTypes itemType);
    static GameObject* GetTrafficVehiclePrefab(ZTConsts::VehicleEnvironments environment);
    static GameObject* GetHeroPrefab();
    static GameObject* GetHorsePrefab();
    static GameObject* GetHeroHorsePrefab();
    static GameObject* GetStdHorsePrefab();
    static GameObject* GetEffectPrefab(const std::string& name);
    /// "Particles/Spells/" + name; nothing for an empty name or "*".
    static GameObject* GetSpellParticlePrefab(const std::string& name);
    static GameObject* GetProjectileContainerPrefab(const ProjectileStats& stats, bool isSpell);
    static GameObject* GetProjectileParticlePrefab(std::string_view projectileType, bool isWeapon);

    // ---- icons ----
    static std::shared_ptr<const SpriteAtlas> EquipDb();
    static std::shared_ptr<const SpriteAtlas> GamepadDb();
    static std::shared_ptr<const SpriteAtlas> VehicleCategoriesDb();
    static std::shared_ptr<const SpriteAtlas> SpellsDb();
    static std::shared_ptr<const SpriteAtlas> AllyDb();
    static std::shared_ptr<const SpriteAtlas> ItemsDb();
    static std::shared_ptr<const SpriteAtlas> GemsDb();
    static std::shared_ptr<const SpriteAtlas> MinimapDb();
    static std::shared_ptr<const SpriteAtlas> HudMarkersDb();
    static std::shared_ptr<const Sprite> GetDamageTypeIcon(ZTConsts::WeaponDamageTypes type);
    static std::shared_ptr<const Sprite> GetProfiencyCategoryIcon(ZTConsts::WeaponProficiencyCategories category);
    static std::shared_ptr<const Sprite> GetHeroSkillCategoryIcon(ZTConsts::HeroSkillCategories category);
    static std::shared_ptr<const Sprite> GetHeroStatIcon(ZTConsts::CharStatsTypes stat);
    static std::shared_ptr<const Sprite> GetEquipmentCategoryIcon(ZTConsts::EquipCategories category);
    static std::shared_ptr<const Sprite> GetVehicleCategoryIcon(ZTConsts::VehicleSubCategories category);
    static std::shared_ptr<const Sprite> GetSpellIcon(const GameCardSpell& spell);
    static std::shared_ptr<const Sprite> GetSpellCategoryIcon(ZTConsts::SpellCategories category);
    static std::shared_ptr<const Sprite> GetCharacterClassIcon(ZTConsts::CharacterClasses characterClass);
    static std::shared_ptr<const Sprite> GetItemIcon(const GameCardItem& item);
    static std::shared_ptr<const Sprite> GetGemIcon(const EquipmentAffix& affix);
    static std::shared_ptr<const Sprite> GetEquipmentIcon(const GameCardEquipment* equipment);
    static std::shared_ptr<const Sprite> GetGamepadAttackIcon(const GameCardEquipment* weapon);
    static std::shared_ptr<const Sprite> GetMinimapIcon(std::string_view name);
    static std::shared_ptr<const Sprite> GetHudMarkerIcon(std::string_view name);

    // ---- instances ----
    /// A fresh instance of the template at the path under the parent; null without the template.
    static GameObject* CreateInstance(const std::string& path, Transform* parent);
    /// A fresh instance of folder/templateName under the parent, named as the template; null without it.
    static GameObject* CreateInstance(const std::string& folder, const std::string& templateName, Transform* parent);

    /// folder/<T's name> under the parent, renamed to the template name; T found in the instance or below.
    template <typename T>
    static T* CreateInstance(const std::string& folder, Transform* parent) {
        return CreateInstance<T>(folder, TypeName<T>(), parent);
    }
    /// folder/templateName under the parent, renamed to the template name; T found in the instance or below.
    template <typename T>
    static T* CreateInstance(const std::string& folder, const std::string& templateName, Transform* parent) {
        GameObject* prefab = Resources::Load(folder + "/" + templateName);
        if (!prefab) return nullptr;
        GameObject& copy = Instantiate(*prefab, parent);
        copy.set_name(templateName);
        return copy.GetComponentInChildren<T>(true);
    }
    /// folder/<T's name> at the world pose under the parent; T on the instance's root only.
    template <typename T>
    static T* CreateInstance(const std::string& folder, Transform* parent, Vector3 position, Quaternion rotation) {
        return CreateInstance<T>(folder, TypeName<T>(), parent, position, rotation);
    }
    /// folder/templateName at the world pose under the parent, keeping the copy's name; T on the root only.
    template <typename T>
    static T* CreateInstance(const std::string& folder, const std::string& templateName, Transform* parent,
                             Vector3 position, Quaternion rotation) {
        GameObject* prefab = Resources::Load(folder + "/" + templateName);
        if (!prefab) return nullptr;
        return Instantiate(*prefab, position, rotation, parent).GetComponent<T>();
    }
    /// A fresh overlay canvas under the parent (named when a name is given, its touches off when asked) with
    /// folder/<T's name> in its "SafeArea".
    template <typename T>
    static T* CreateUIInstance(const std::string& folder, Transform* parent, int sortOrder,
                               const std::string& canvasName, bool disableTouchRaycaster = false) {
        return CreateUIInstance<T>(folder, TypeName<T>(), parent, sortOrder, canvasName, disableTouchRaycaster);
    }
    /// The same with the given template name.
    template <typename T>
    static T* CreateUIInstance(const std::string& folder, const std::string& templateName, Transform* parent,
                               int sortOrder, const std::string& canvasName, bool disableTouchRaycaster = false) {
        Transform* safeArea = CreateOverlay(parent, sortOrder, canvasName, false, disableTouchRaycaster);
        return safeArea ? CreateInstance<T>(folder, templateName, safeArea) : nullptr;
    }
    /// A fresh overlay canvas under the parent, always renamed to the canvas name; its "SafeArea".
    static Transform* CreateCanvas(const std::string& folder, const std::string& canvasName, Transform* parent,
                                   int sortOrder);

    /// Loads once, before any cast, the particle templates of every spell the hero can cast in this scene;
    /// a failure is logged and ends the preloading.
    static void PreLoadSpellsEffects();

    /// Breakable templates are not cached; kept for the memory clean-up that calls it.
    static void ClearBreakaableCache() {}
    /// The name a class is registered under, which its template is named after.
    template <typename T>
    static std::string TypeName() {
        return std::string(ComponentRegistry::NameOf(typeid(T)));
    }

    /// Forgets the cached atlases (with the game state, so a test or a new game loads them afresh).
    static void ResetCaches();

private:
    static Transform* CreateOverlay(Transform* parent, int sortOrder, const std::string& canvasName, bool alwaysRename,
                                    bool disableTouchRaycaster);
};

}  // namespace kvl
