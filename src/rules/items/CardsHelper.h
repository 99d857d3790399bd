#pragma once

#include <memory>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Color.h"

namespace kvl {

class Ally;
class EquipmentAffix;
class EquipmentSlotCategory;
class GameCardEquipment;
class GameCardItem;
class GameCardSpell;
class Hero;
class LevelCharacter;
class MerchantStatus;
class Vehicle;

// What the card screens show of cards: names of categories and rarities by text key, rarity colours and
// the rich-text lines of an equipment card (attribute, damage per second, affixes). Keeps no state.
class CardsHelper {
public:
    CardsHelper() = delete;

    // ---- names by key (texts of ZRes) ----
    /// "damage_type_" + the damage type's name.
    static std::string GetWeaponDamageTypeDesc(ZTConsts::WeaponDamageTypes type);
    /// "hero_part_" + the body-part category's name.
    static std::string GetHeroPartCategoryName(ZTConsts::HeroPartsCategories category);
    /// "proficienct_category_" + the proficiency's name.
    static std::string GetWeaponProfiencyCategoryDesc(ZTConsts::WeaponProficiencyCategories category);
    /// "equip_rarity_" + the rarity's name.
    static std::string GetEquipRarityName(ZTConsts::EquipRarities rarity);
    /// "items_category_" + the consumable category's name.
    static std::string GetConsumaleCategoryDesc(ZTConsts::ItemCardCategories category);
    /// "hollow_rarity_" + the ally rarity's name.
    static std::string GetHollowRarityName(ZTConsts::AllyRarities rarity);
    /// "spellCategory_" + the spell category's name.
    static std::string GetSpellCategoryName(ZTConsts::SpellCategories category);
    /// "equipCategory" + the equipment category's name.
    static std::string GetEquipmentCategoryName(ZTConsts::EquipCategories category);
    /// "equipSubCategory" + the sub-category's name.
    static std::string GetEquipmentSubCategoryName(ZTConsts::EquipSubCategories subCategory);
    /// "hero_skill_category_" + the skill category's name.
    static std::string GetHeroSkillCategoryName(ZTConsts::HeroSkillCategories category);
    /// "vehicle_subcategory_" + the vehicle sub-category's name.
    static std::string GetVehicleCategoryName(ZTConsts::VehicleSubCategories subCategory);
    /// "ally_class_" + the class's name; the empty string for class value 0.
    static std::string GetAllyClassName(ZTConsts::CharacterClasses characterClass);

    // ---- rarity colours ----
    /// The opaque background colour of the rarity (the gold of enemy drops for values outside 1 to 4).
    static Color GetRarityBackgroundColor(ZTConsts::EquipRarities rarity);
    /// The background colour of the equipment rarity with the same number.
    static Color GetRarityBackgroundColor(ZTConsts::AllyRarities rarity);
    /// White at 85 % opacity, for every rarity.
    static Color GetRarityForegroundColor(ZTConsts::EquipRarities rarity);
    /// "#" and the six upper-case hex digits of the ally rarity's background colour.
    static std::string GetRarityForegroundColor(ZTConsts::AllyRarities rarity);

    // ---- texts ----
    /// The text with its numbered placeholders filled; the unformatted text when formatting fails.
    static std::string FormatString(std::string_view text, std::initializer_list<ZTHelper::FormatArg> args);
    static std::string FormatString(std::string_view text, std::span<const ZTHelper::FormatArg> args);
    /// A "label: value" line, the value gold when the requirement is met and red when not.
    static std::string GetStatsText(std::string_view text1, std::string_view text2, bool isRequirementMet);
    /// The card's main figure with its label: damage, affix slots, inventory bonus or armour by category.
    static std::string GetEquipAttributeDesc(const GameCardEquipment& equip, int labelSize);
    /// The damage-per-second figure with its label.
    static std::string GetWeaponDamagePerSecondDesc(const GameCardEquipment& weapon, int labelSize);
    /// The shield's block line, then one line per affix.
    static std::string GetEquipAffixesDesc(const GameCardEquipment& equip);

    // ---- spells ----
    /// The same spell one level higher (same button), built without a card beyond it; null at the top level.
    static std::shared_ptr<GameCardSpell> GetSpellNextLevel(const GameCardSpell& spell);

    // ---- fixed lists and predicates ----
    /// The twelve equipment categories in screen order.
    static std::vector<ZTConsts::EquipCategories> GetEquipCategories();
    /// The eight potion types that drops and merchants hand out.
    static std::vector<ZTConsts::ItemCardTypes> GetDroppableConsumableCardsTypes();
    /// The four spell categories of the hero's spell tree.
    static std::vector<ZTConsts::SpellCategories> GetHeroSpellCategories();
    /// Types 1 to 8.
    static bool IsPotion(ZTConsts::ItemCardTypes itemType);
    /// False for quest items, kelvar stones and gold; true for every other type.
    static bool IsItemAddedToInventory(ZTConsts::ItemCardTypes itemType);
    /// Every card can be worn by the hero.
    static bool IsEquipmentEquippable(const GameCardEquipment& equip, const Hero& hero);
    /// The card's own affixes, which can be taken out of it.
    static std::vector<std::shared_ptr<EquipmentAffix>> GetExtractableAffixes(const GameCardEquipment& equip);

    // ---- loot ----
    /// A potion type drawn by the weights of the level (the enemy and the kind do not change it).
    static ZTConsts::ItemCardTypes GetRandomConsumable(int difficultyLevel, const LevelCharacter* enemy, bool isType2);
    /// A new equipment card of the drop class (exactly one flag set) for a category drawn by drop weight, with
    /// its affixes; null when no variant fits the hero. Catalogue errors propagate.
    static std::shared_ptr<GameCardEquipment> GetRandomDropEquipment(const std::string& locationId,
                                                                     const LevelCharacter* enemy, bool isClass1,
                                                                     bool isClass2, bool isClass3, bool isClass4);
    /// Draws the card's affix slots and affixes from its rarity, drop class and category, and has the affix
    /// catalogue fill them.
    static void PrepareEquipmentAffixesByRarity(const std::shared_ptr<GameCardEquipment>& equip, bool isDropClass2,
                                                bool isDropClass3, bool isDropClass4);

    // ---- merchants and allies for hire ----
    /// The slot's stock of the merchant, kept while the quest is the same and the hero's level has moved by
    /// less than 2; otherwise a renewed stock that replaces it in the slot. A catalogue fault keeps the old
    /// stock (or gives an empty one) and is logged.
    static std::shared_ptr<MerchantStatus> GetMerchant(const std::string& locationId, const std::string& merchantId,
                                                       int merchantType, const std::string& questId);
    /// A new merchant record with fresh stock at the hero's level.
    static std::shared_ptr<MerchantStatus> CreateNewMerchant(const std::string& locationId,
                                                             const std::string& merchantId, int merchantType,
                                                             const std::string& questId);
    /// Weapons of every era, then armour, by category and then by level, highest first.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetMerchantEquipments(int merchantType);
    /// 30 to 40 potions drawn by weight, one card per type with its quantity, by type.
    static std::vector<std::shared_ptr<GameCardItem>> GetMerchantConsumables(int merchantType);
    /// The era's vehicles for sale, without the types the slot already owns there.
    static std::vector<std::shared_ptr<Vehicle>> GetMerchantVehicles(ZTConsts::Environments merchantEnv);
    /// The unlocked enemies as allies for hire, at levels near the hero's, without those already hired or
    /// not allowed; the dearest first.
    static std::vector<std::shared_ptr<Ally>> GetPurchasableAllies();

    // ---- screen rows and lists ----
    /// The rows of the hero's equipment screen (with better-item marks on the hero-management tab).
    static std::vector<EquipmentSlotCategory> GetHeroEquipmentSlotsCategories(bool isHeroManageEquip);
    /// The rows of the disassembly screen: those with cards.
    static std::vector<EquipmentSlotCategory> GetHeroEquipmentDisassembleCategories();
    /// The rows of the shop's equipment tab, the special cards last; rows without cards left out.
    static std::vector<EquipmentSlotCategory> GetShopEquipmentSlotsCategories(const MerchantStatus& merchant);
    /// The owned cards of the category, the equipped one first, the others by level, highest first.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetEquippableEquipments(ZTConsts::EquipCategories category);
    /// The slot's consumables by type.
    static std::vector<std::shared_ptr<GameCardItem>> GetInventoryConsumables();
    /// The slot's consumables by type.
    static std::vector<std::shared_ptr<GameCardItem>> GetInGameConsumables();
    /// The category's spells at level 1, those the hero knows at the hero's level, cooldown and button.
    static std::vector<std::shared_ptr<GameCardSpell>> GetHeroSpellTree(ZTConsts::SpellCategories category);
    /// The slot's stored gems, whatever the card.
    static std::vector<std::shared_ptr<EquipmentAffix>> GetInfusableAffixes(const GameCardEquipment& equip);

    // ---- ordering ----
    /// Weapon 0, Firearm 1, Shield 2, every other category 99.
    static int GetEquipmentCategorySortIndex(ZTConsts::EquipCategories category);
};

}  // namespace kvl
