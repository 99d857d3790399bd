/*
 * Turns game data into resource paths and loads the templates, icons and UI canvases behind them.
 * Functions ending in Path or Name build a string, and matching Get functions load it, returning
 * null when the resource is missing; some of these also log the path. Icons come from nine sprite
 * atlases that share one cache, filled on first use and emptied by ResetCaches. Breakables are the
 * exception to fixed paths: without a given name one is drawn from ZTGameContext::Rnd, so building
 * such a path changes the random sequence. Templates are shared, so callers instantiate them, or
 * use CreateInstance, rather than place them directly.
 */
#include "world/level/LevelPrefabs.h"

#include <exception>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/SpriteAtlas.h"
#include "game/scene/GameScene.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/combat/ProjectileStats.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

namespace {

// Pads to at least two characters: 7 gives "07", 12 gives "12", and 123 stays as it is.
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would find a match
// everywhere.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Lower(std::string text) {
    // tolower is defined only for unsigned char values and EOF, so the cast is needed where char
    // is signed and holds a non-ASCII byte.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The existence test makes a missing resource an ordinary null result that callers can log or
// ignore.
GameObject* LoadIfExists(const std::string& path) { return Resources::Exists(path) ? Resources::Load(path) : nullptr; }

// The nine atlases, loaded on first use and kept until the game state resets.
struct AtlasCache {
    std::shared_ptr<const SpriteAtlas> equip, gamepad, vehicleCategories, spells, ally, items, gems, minimap,
        hudMarkers;
};
AtlasCache& Atlases() {
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static AtlasCache cache;
    return cache;
}

// The slot is a reference into the cache, so the loaded atlas is kept there. A failed load leaves
// it null and is tried again on the next call.
std::shared_ptr<const SpriteAtlas> Cached(std::shared_ptr<const SpriteAtlas>& slot, const char* path) {
    if (!slot) slot = Resources::Load<SpriteAtlas>(path);
    return slot;
}

// Passes a missing atlas on as a missing sprite, which spares each icon function its own test.
std::shared_ptr<const Sprite> SpriteOf(const std::shared_ptr<const SpriteAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

// Replaces each "NN" in the name: "Part_NN" with variant 3 becomes "Part_03". A name without the
// mark comes back unchanged.
std::string LevelPrefabs::PutVariant(std::string name, int variant) {
    Replace(name, "NN", TwoDigits(variant));
    return name;
}

std::string LevelPrefabs::CharacterPrefabPath(const LevelCharacter& character) {
    // Only enemies carry an environment; any other character is looked up under Fantasy.
    const auto* enemy = dynamic_cast<const Enemy*>(&character);
    std::string era = EnumName(enemy ? enemy->Environment : ZTConsts::Environments::Fantasy);
    // A named prefab normally has a folder of its own. Folder "Wolf" with name "Grey" gives
    // "Wolf/Grey/Grey", or "Wolf/Grey" when AllPrefabsInSameFolder is set; without a name the
    // folder's name serves twice, as "Wolf/Wolf".
    std::string sub =
        !character.PrefabName.empty() && !character.AllPrefabsInSameFolder ? character.PrefabName + "/" : "";
    const std::string& file = character.PrefabName.empty() ? character.PrefabFolder : character.PrefabName;
    return "Characters/" + era + "/" + character.PrefabFolder + "/" + sub + file;
}

// Unarmed equipment has no model, and the empty path says so; GetWeaponPrefab relies on this to
// return null without logging an error.
std::string LevelPrefabs::WeaponPrefabPath(const GameCardEquipment& e) {
    if (e.EquipmentSubCategory == ZTConsts::EquipSubCategories::Unarmed ||
        e.EquipmentType == ZTConsts::EquipCardTypes::Unarmed)
        return "";
    // The subcategory's name stands in for a missing folder: a Bow without a PrefabFolder is
    // sought in "Bow", and variant 4 ends the file name in "_04".
    std::string folder = e.PrefabFolder.empty() ? EnumName(e.EquipmentSubCategory) : e.PrefabFolder;
    return "Equipment/" + EnumName(e.EquipEnvironment) + "/" + folder + "/" + EnumName(e.EquipmentType) + "_" +
           TwoDigits(e.EquipVariant);
}

std::string LevelPrefabs::AccessoriesPrefabPath(const GameCardEquipment& e) {
    return "Equipment/Accessories/" + PutVariant(e.ModularPartName, e.ModularPartVariant);
}

// Only two sets exist, so an environment added to the enum falls into "Fantasy" unless it is
// listed here. BreakableNames compares against this exact "Modern".
std::string LevelPrefabs::BreakableSetFolder(ZTConsts::Environments env) {
    using E = ZTConsts::Environments;
    return env == E::Modern || env == E::PostApo || env == E::SciFi ? "Modern" : "Fantasy";
}

// Returns a reference to lists that live as long as the program, so callers may keep it. Each name
// must match a template in the set's folder, and no list may be empty, because DrawBreakableName
// always takes an entry.
const std::vector<std::string>& LevelPrefabs::BreakableNames(const std::string& setFolder,
                                                             ZTConsts::BreakableTypes type) {
    using B = ZTConsts::BreakableTypes;
    static const std::vector<std::string> fantasyPlain = {"BreakableBarrel01", "BreakableCrate01", "BreakableCrate02",
                                                          "BreakableUrn01",    "BreakableUrn02",   "BreakableUrn03"};
    static const std::vector<std::string> fantasyChest = {"Chest01", "Chest02", "Chest03"};
    static const std::vector<std::string> fantasyBoss = {"Chest04", "Chest05"};
    static const std::vector<std::string> modernPlain = {"BreakableBox01", "BreakableBox02", "BreakableBox03"};
    static const std::vector<std::string> modernChest = {"Chest01"};
    bool modern = setFolder == "Modern";
    // Any type other than Breakable and ChestBoss counts as a plain chest. The modern set has a
    // single chest, which also serves as the boss chest, while fantasy bosses have Chest04 and
    // Chest05 to themselves.
    return type == B::Breakable   ? (modern ? modernPlain : fantasyPlain)
           : type == B::ChestBoss ? (modern ? modernChest : fantasyBoss)
                                  : (modern ? modernChest : fantasyChest);
}

// Each call uses up one draw, even for a list with one name. The upper bound is exclusive, so the
// three modern boxes are indices 0 to 2.
std::string LevelPrefabs::DrawBreakableName(const std::string& setFolder, ZTConsts::BreakableTypes type) {
    const auto& names = BreakableNames(setFolder, type);
    return names[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(names.size())))];
}

// The order matters: a special projectile keeps its own container even when cast as a spell, and a
// spell uses the spell container even when it is instant.
std::string LevelPrefabs::ProjectileContainerPath(const ProjectileStats& stats, bool isSpell) {
    if (stats.ProjectileSpecial != ZTConsts::ProjectileSpecials::None)
        return "Projectiles/" + EnumName(stats.ProjectileSpecial) + "Projectile";
    if (isSpell) return "Projectiles/SpellProjectile";
    if (stats.IsInstant) return "Projectiles/InstantProjectile";
    return "Projectiles/PhysicsProjectile";
}

// Weapon particles have a subfolder of their own: type "Arrow" gives
// "Particles/Projectiles/Weapon/Arrow" for a weapon and "Particles/Projectiles/Arrow" otherwise.
std::string LevelPrefabs::ProjectileParticlePath(std::string_view type, bool isWeapon) {
    return std::string(isWeapon ? "Particles/Projectiles/Weapon/" : "Particles/Projectiles/") + std::string(type);
}

// Chooses between three naming schemes: type and variant for weapons, firearms and cards without a
// modular part; the part's name for accessories; and the part's name with the hero's sex for the
// rest. A null card gives an empty name.
std::string LevelPrefabs::EquipmentIconName(const GameCardEquipment* e) {
    if (!e) return "";
    if (e->IsUnarmed || e->IsCharAttack) return "Unarmed_01";
    std::string name = EnumName(e->EquipmentType) + "_" + TwoDigits(e->EquipVariant);
    using C = ZTConsts::EquipCategories;
    if (e->EquipmentCategory == C::Weapon || e->EquipmentCategory == C::Firearm || e->ModularPartName.empty())
        return name;
    if (e->EquipmentCategory == C::Accessories) return PutVariant(e->ModularPartName, e->ModularPartVariant);
    // The icon follows the current hero, so the same card can give a different name after another
    // hero is loaded. Without a slot or hero the male form is used.
    bool female = ZTContext::Slot && ZTContext::Slot->Hero && ZTContext::Slot->Hero->IsFemale;
    std::string part = PutVariant(e->ModularPartName, e->ModularPartVariant);
    // A part "Torso_SEX_NN" of variant 4 ends as "Torso_Female_04_Static" for a female hero. The
    // replacement is case-sensitive.
    Replace(part, "SEX", female ? "Female" : "Male");
    return part + "_Static";
}

// The tests run from special to general, and the sword is the answer for whatever is left. Unlike
// EquipmentIconName, a null weapon has a real icon here, the unarmed one.
std::string LevelPrefabs::GamepadAttackIconName(const GameCardEquipment* w) {
    using S = ZTConsts::EquipSubCategories;
    if (!w || w->IsUnarmed || w->EquipmentSubCategory == S::Unarmed) return "atk-icon-unarmed";
    if (w->EquipmentSubCategory == S::Bow) return "atk-icon-bow";
    if (w->EquipmentSubCategory == S::Staff1H || w->EquipmentSubCategory == S::Staff2H) return "atk-icon-magic";
    if (w->EquipmentCategory == ZTConsts::EquipCategories::Firearm) return "atk-icon-firearm";
    return "atk-icon-sword";
}

GameObject* LevelPrefabs::GetCharacterPrefab(const LevelCharacter& character) {
    std::string path = CharacterPrefabPath(character);
    GameObject* prefab = LoadIfExists(path);
    if (!prefab) LogHelper::LogDebugError("Cannot find character prefab at: " + path);
    return prefab;
}

// An empty path means unarmed, which is normal and not logged; only a path without a resource is
// an error.
GameObject* LevelPrefabs::GetWeaponPrefab(const GameCardEquipment& equipment) {
    std::string path = WeaponPrefabPath(equipment);
    if (path.empty()) return nullptr;
    GameObject* prefab = LoadIfExists(path);
    if (!prefab) LogHelper::LogDebugError("WEAPON PREFAB NOT FOUND: " + path);
    return prefab;
}

GameObject* LevelPrefabs::GetAccessoriesPrefab(const GameCardEquipment& equipment) {
    std::string path = AccessoriesPrefabPath(equipment);
    GameObject* prefab = LoadIfExists(path);
    if (!prefab) LogHelper::LogDebugError("ACCESSORIES PREFAB NOT FOUND: " + path);
    return prefab;
}

// A given name is used as it is, without a check against the set's list. An empty one draws a
// name, so two calls with the same arguments may return different paths.
std::string LevelPrefabs::BreakablePrefabPath(ZTConsts::Environments sceneEnvironment, ZTConsts::BreakableTypes type,
                                              const std::string& prefabName) {
    std::string set = BreakableSetFolder(sceneEnvironment);
    return "GameObjects/Breakables/" + set + "/" + (prefabName.empty() ? DrawBreakableName(set, type) : prefabName);
}

// The environment comes from the running game scene, so without a scene nothing can be chosen and
// the result is a silent null.
BreakableObject* LevelPrefabs::GetBreakablePrefab(ZTConsts::BreakableTypes type, const std::string& prefabName) {
    GameScene* scene = GameScene::Instance.get();
    if (!scene) return nullptr;
    // Built once and kept, because building it again for the log could draw another name than the
    // one that failed.
    std::string path = BreakablePrefabPath(scene->SceneEnvironment(), type, prefabName);
    GameObject* prefab = LoadIfExists(path);
    BreakableObject* breakable = prefab ? prefab->GetComponent<BreakableObject>() : nullptr;
    // A template without its breakable cannot be broken or hold loot: as good as missing.
    if (!breakable) LogHelper::LogDebugError("BREAKABLE PREFAB NOT FOUND: " + path);
    return breakable;
}

GameObject* LevelPrefabs::GetConsumablePrefab(const GameCardItem& item) {
    std::string path = "Pickable/ItemsOnly/" + EnumName(item.ItemType);
    GameObject* prefab = LoadIfExists(path);
    if (!prefab) LogHelper::LogDebugError("CONSUMABLE PREFAB NOT FOUND: " + path);
    return prefab;
}

// Fails silently, as do the other loaders below that call LoadIfExists directly, so reporting a
// missing template is left to the caller.
GameObject* LevelPrefabs::GetPickablePrefab(ZTConsts::ItemCardTypes itemType) {
    return LoadIfExists("Pickable/" + EnumName(itemType));
}

GameObject* LevelPrefabs::GetTrafficVehiclePrefab(ZTConsts::VehicleEnvironments environment) {
    return LoadIfExists("Vehicles/TrafficVehicle" + EnumName(environment));
}

GameObject* LevelPrefabs::GetHeroPrefab() { return LoadIfExists("Hero/HeroBase"); }
GameObject* LevelPrefabs::GetHorsePrefab() { return LoadIfExists("Horse/HorseVisual"); }
GameObject* LevelPrefabs::GetHeroHorsePrefab() { return LoadIfExists("Horse/HeroHorseBase"); }
GameObject* LevelPrefabs::GetStdHorsePrefab() { return LoadIfExists("Horse/StdHorseBase"); }

GameObject* LevelPrefabs::GetEffectPrefab(const std::string& name) { return LoadIfExists("Particles/Effects/" + name); }

GameObject* LevelPrefabs::GetSpellParticlePrefab(const std::string& name) {
    // An empty name and "*" both mean that there is no particle to load, so neither becomes a
    // path.
    if (name.empty() || name == "*") return nullptr;
    return LoadIfExists("Particles/Spells/" + name);
}

GameObject* LevelPrefabs::GetProjectileContainerPrefab(const ProjectileStats& stats, bool isSpell) {
    return LoadIfExists(ProjectileContainerPath(stats, isSpell));
}

GameObject* LevelPrefabs::GetProjectileParticlePrefab(std::string_view type, bool isWeapon) {
    return LoadIfExists(ProjectileParticlePath(type, isWeapon));
}

// The atlas functions return shared ownership, so an atlas still in use outlives ResetCaches and
// only the next call loads it afresh.
std::shared_ptr<const SpriteAtlas> LevelPrefabs::EquipDb() { return Cached(Atlases().equip, "Databases/equip_atlas"); }
std::shared_ptr<const SpriteAtlas> LevelPrefabs::GamepadDb() {
    return Cached(Atlases().gamepad, "Databases/gamepad_atlas");
}
std::shared_ptr<const SpriteAtlas> LevelPrefabs::VehicleCategoriesDb() {
    return Cached(Atlases().vehicleCategories, "Databases/vehicle_categories_atlas");
}
std::shared_ptr<const SpriteAtlas> LevelPrefabs::SpellsDb() {
    return Cached(Atlases().spells, "Databases/spells_atlas");
}
std::shared_ptr<const SpriteAtlas> LevelPrefabs::AllyDb() { return Cached(Atlases().ally, "Databases/ally_atlas"); }
std::shared_ptr<const SpriteAtlas> LevelPrefabs::ItemsDb() { return Cached(Atlases().items, "Databases/items_atlas"); }
std::shared_ptr<const SpriteAtlas> LevelPrefabs::GemsDb() { return Cached(Atlases().gems, "Databases/gems_atlas"); }
std::shared_ptr<const SpriteAtlas> LevelPrefabs::MinimapDb() {
    return Cached(Atlases().minimap, "Databases/minimap_atlas");
}
std::shared_ptr<const SpriteAtlas> LevelPrefabs::HudMarkersDb() {
    return Cached(Atlases().hudMarkers, "Databases/hudmarkers_atlas");
}

std::shared_ptr<const Sprite> LevelPrefabs::GetDamageTypeIcon(ZTConsts::WeaponDamageTypes type) {
    // The enum name keeps its capitals here and for the proficiency icons, whereas skill category,
    // stat, spell category and class names are lowered; the atlas entries must follow the same
    // split.
    return SpriteOf(EquipDb(), "dmg_" + EnumName(type));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetProfiencyCategoryIcon(ZTConsts::WeaponProficiencyCategories category) {
    return SpriteOf(EquipDb(), "proficiency_" + EnumName(category));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetHeroSkillCategoryIcon(ZTConsts::HeroSkillCategories category) {
    return SpriteOf(EquipDb(), "category_" + Lower(EnumName(category)));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetHeroStatIcon(ZTConsts::CharStatsTypes stat) {
    return SpriteOf(EquipDb(), "stat_" + Lower(EnumName(stat)));
}

// Lowers the whole name, prefix included, and logs it when the atlas has no such sprite. The
// plainer icon functions around it return null without a word.
std::shared_ptr<const Sprite> LevelPrefabs::GetEquipmentCategoryIcon(ZTConsts::EquipCategories category) {
    std::string name = Lower("equip_cat_" + EnumName(category));
    auto sprite = SpriteOf(EquipDb(), name);
    if (!sprite) LogHelper::LogDebug("EQUIPMENT CATEGORY ICON NOT FOUND: " + name);
    return sprite;
}

std::shared_ptr<const Sprite> LevelPrefabs::GetVehicleCategoryIcon(ZTConsts::VehicleSubCategories category) {
    return SpriteOf(VehicleCategoriesDb(), EnumName(category));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetSpellIcon(const GameCardSpell& spell) {
    return SpriteOf(SpellsDb(), spell.GetImageFileNameNoPath());
}

std::shared_ptr<const Sprite> LevelPrefabs::GetSpellCategoryIcon(ZTConsts::SpellCategories category) {
    return SpriteOf(SpellsDb(), "spell_cat_" + Lower(EnumName(category)));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetCharacterClassIcon(ZTConsts::CharacterClasses characterClass) {
    return SpriteOf(AllyDb(), "ally_class_" + Lower(EnumName(characterClass)));
}

std::shared_ptr<const Sprite> LevelPrefabs::GetItemIcon(const GameCardItem& item) {
    return SpriteOf(ItemsDb(), item.GetImageFileNameNoPath());
}

std::shared_ptr<const Sprite> LevelPrefabs::GetGemIcon(const EquipmentAffix& affix) {
    return SpriteOf(GemsDb(), EnumName(affix.Type));
}

// A null card is a caller's mistake and is logged as an error; a card whose sprite is absent gets
// only a debug line. Both return null.
std::shared_ptr<const Sprite> LevelPrefabs::GetEquipmentIcon(const GameCardEquipment* equipment) {
    if (!equipment) {
        LogHelper::LogDebugError("Cannot get icon of NULL equipment!");
        return nullptr;
    }
    std::string name = EquipmentIconName(equipment);
    auto sprite = SpriteOf(EquipDb(), name);
    if (!sprite) LogHelper::LogDebug("EQUIPMENT ICON NOT FOUND: " + name);
    return sprite;
}

// Accepts null, since the name function turns it into the unarmed icon.
std::shared_ptr<const Sprite> LevelPrefabs::GetGamepadAttackIcon(const GameCardEquipment* weapon) {
    return SpriteOf(GamepadDb(), GamepadAttackIconName(weapon));
}

// LevelHelper::UpdateMinimapIcon also uses this as a test of whether a name exists, so an unknown
// name must stay null and not become a default sprite.
std::shared_ptr<const Sprite> LevelPrefabs::GetMinimapIcon(std::string_view name) {
    return SpriteOf(MinimapDb(), name);
}

std::shared_ptr<const Sprite> LevelPrefabs::GetHudMarkerIcon(std::string_view name) {
    return SpriteOf(HudMarkersDb(), name);
}

// Returns the new copy, never the template itself, so the caller may change it freely.
GameObject* LevelPrefabs::CreateInstance(const std::string& path, Transform* parent) {
    GameObject* prefab = Resources::Load(path);
    return prefab ? &Instantiate(*prefab, parent) : nullptr;
}

GameObject* LevelPrefabs::CreateInstance(const std::string& folder, const std::string& templateName,
                                         Transform* parent) {
    GameObject* made = CreateInstance(folder + "/" + templateName, parent);
    // Gives the copy the template's plain name, so later code can find it by that name.
    if (made) made->set_name(templateName);
    return made;
}

// Walks the caster effects and target effects of the hero's castable spells and requests each
// named particle. Without a slot or hero there is nothing to prepare.
void LevelPrefabs::PreLoadSpellsEffects() {
    try {
        if (!ZTContext::Slot || !ZTContext::Slot->Hero) return;
        for (const auto& spell : ZTContext::Slot->Hero->GetSpellsCastableInGame()) {
            if (!spell) continue;
            // The returned template is dropped on purpose, as the call is made for the loading
            // alone. A name shared by several spells is simply requested again.
            for (const auto& entry : spell->CasterEffects)
                if (!entry.EffectName.empty()) GetSpellParticlePrefab(entry.EffectName);
            for (const auto& effect : spell->Effects)
                if (effect)
                    for (const auto& entry : effect->TargetEffects)
                        if (!entry.EffectName.empty()) GetSpellParticlePrefab(entry.EffectName);
        }
    } catch (const std::exception& e) {
        // Preloading is only a preparation, so an exception is logged and goes no further; the
        // spells after the failing one are then not preloaded.
        LogHelper::LogDebug(std::string("Error pre loading resources: ") + e.what());
    }
}

// Returns the transform of the canvas's "SafeArea" child, the place to put content, and not the
// canvas itself.
Transform* LevelPrefabs::CreateOverlay(Transform* parent, int sortOrder, const std::string& canvasName,
                                       bool alwaysRename, bool disableTouchRaycaster) {
    auto* canvas = CreateInstance<Canvas>("GameScene/UI", "CanvasOverlay", parent);
    if (!canvas) return nullptr;
    // An order of 0 or less means that the template's own sorting order stays.
    if (sortOrder > 0) canvas->set_sortingOrder(sortOrder);
    GameObject& object = canvas->gameObject();
    // With alwaysRename even an empty name is applied; otherwise an empty name keeps the one the
    // copy already has.
    if (alwaysRename || !canvasName.empty()) object.set_name(canvasName);
    // Only the component is disabled, so it can be enabled again later; a canvas without one is
    // left as it is.
    if (disableTouchRaycaster)
        if (auto* touches = object.GetComponent<GraphicRaycaster>()) touches->set_enabled(false);
    // Looks at direct, active children only, so a SafeArea that is nested deeper or switched off
    // is not found and the result is null.
    for (const auto& child : object.children())
        if (child->activeSelf() && child->name() == "SafeArea") return &child->transform();
    return nullptr;
}

// Takes the parent and sort order in the opposite order to CreateOverlay, always renames the
// canvas and keeps its touch raycaster.
Transform* LevelPrefabs::CreateCanvas(const std::string&, const std::string& canvasName, Transform* parent,
                                      int sortOrder) {
    return CreateOverlay(parent, sortOrder, canvasName, true, false);
}

// Assigning an empty cache drops all nine references at once, so an atlas added to the struct is
// reset without a change here.
void LevelPrefabs::ResetCaches() { Atlases() = AtlasCache{}; }

// The atlases go with the game state: a new game or test loads them afresh.
KVL2_RESET_WITH_ENGINE([] { LevelPrefabs::ResetCaches(); })

}  // namespace kvl
