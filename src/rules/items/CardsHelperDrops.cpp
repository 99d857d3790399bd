/*
 * Classifies item types and picks random loot. A consumable is drawn from the eight droppable
 * potions with weights that follow the difficulty level. For equipment, the drop class shapes a
 * weighted pool of categories, one category is drawn, the catalogue's base cards of that category
 * are turned into variants with the class's stats factor, and one variant is drawn.
 * PrepareEquipmentAffixesByRarity then gives that card its slots and affixes. The draws all come
 * from the shared ZTGameContext::Rnd.
 */
#include <algorithm>
#include <string>

#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

using Categories = ZTConsts::EquipCategories;
using Items = ZTConsts::ItemCardTypes;

// The weight is the number of copies a category gets in the pool of GetRandomDropEquipment, so it
// must be a positive whole number for the category to be drawn at all. At class 1 with firearms
// open the pool holds 19 entries, 3 of them Weapon: a chance of 3 in 19.
int DropWeight(Categories category) {
    switch (category) {
        case Categories::Weapon:
            return 3;
        case Categories::Body:
        case Categories::Head:
        case Categories::Lower:
        case Categories::Boots:
        case Categories::Gloves:
        case Categories::Accessories:
        case Categories::Firearm:
            return 2;
        default:
            return 1;
    }
}

// Higher classes narrow the pool: class 4 without firearms leaves Weapon, Body, Head, Gloves and
// Lower, 11 entries in all. Weapon is never barred, which keeps the pool from running empty.
bool IsForbiddenDrop(Categories category, int dropClass, bool isFirearmOpen) {
    switch (category) {
        case Categories::Back:
        case Categories::Belt:
            return true;
        case Categories::Boots:
            return dropClass >= 2;
        case Categories::Shield:
            return dropClass >= 3;
        case Categories::Accessories:
        case Categories::Shoulders:
            return dropClass >= 4;
        case Categories::Firearm:
            return !isFirearmOpen;
        default:
            return false;
    }
}

float DropStatsFactor(int dropClass) {
    switch (dropClass) {
        case 2:
            return 0.85f;
        case 3:
            return 0.9f;
        case 4:
            return 1.0f;
        default:
            return 0.8f;
    }
}

// Decides which catalogue list is searched: shields and firearms are looked up among the weapons,
// the rest among the armour.
bool IsWeaponCategory(Categories category) {
    return category == Categories::Weapon || category == Categories::Shield || category == Categories::Firearm;
}

}  // namespace

std::vector<ZTConsts::EquipCategories> CardsHelper::GetEquipCategories() {
    return {Categories::Weapon,    Categories::Firearm, Categories::Shield, Categories::Body,
            Categories::Shoulders, Categories::Back,    Categories::Head,   Categories::Gloves,
            Categories::Lower,     Categories::Boots,   Categories::Belt,   Categories::Accessories};
}

std::vector<ZTConsts::ItemCardTypes> CardsHelper::GetDroppableConsumableCardsTypes() {
    return {Items::PotionHP01, Items::PotionHP02, Items::PotionHP03, Items::PotionHP04,
            Items::PotionMP01, Items::PotionMP02, Items::PotionMP03, Items::PotionMP04};
}

std::vector<ZTConsts::SpellCategories> CardsHelper::GetHeroSpellCategories() {
    using S = ZTConsts::SpellCategories;
    return {S::combat, S::elemental, S::ranger, S::holy};
}

bool CardsHelper::IsPotion(ZTConsts::ItemCardTypes itemType) {
    // Works on the enum's numbers, 1 to 8 inclusive. ItemHandler::ApplyPotion relies on this test,
    // so renumbering the enum would change what can be used as a potion.
    int value = static_cast<int>(itemType);
    return value >= 1 && value <= 8;
}

bool CardsHelper::IsItemAddedToInventory(ZTConsts::ItemCardTypes itemType) {
    int value = static_cast<int>(itemType);
    if (value >= 50 && value <= 53) return false;
    return itemType != Items::KelvarStone && itemType != Items::GoldCoins;
}

bool CardsHelper::IsEquipmentEquippable(const GameCardEquipment&, const Hero&) { return true; }

std::vector<std::shared_ptr<EquipmentAffix>> CardsHelper::GetExtractableAffixes(const GameCardEquipment& equip) {
    return equip.Suffixes;
}

ZTConsts::ItemCardTypes CardsHelper::GetRandomConsumable(int difficultyLevel, const LevelCharacter*, bool) {
    const auto types = GetDroppableConsumableCardsTypes();
    std::vector<float> weights;
    float sum = 0;
    // Levels above 50 count as 50. The weight runs in a straight line from MinLevelPct at level 1
    // to MaxLevelPct at level 50: with 10 and 59, level 11 gives 49 / 49 * 10 + 10 = 20.
    const auto steps = static_cast<float>(std::min(difficultyLevel, 50) - 1);
    for (Items type : types) {
        GameCardItem card(type, 0, 0);
        float w = static_cast<float>(card.MaxLevelPct - card.MinLevelPct) / 49.0f * steps +
                  static_cast<float>(card.MinLevelPct);
        // A negative weight would make the running sum fall and distort the draw; at zero the type
        // simply has no range.
        w = std::max(w, 0.0f);
        weights.push_back(w);
        sum += w;
    }
    auto r = static_cast<float>(ZTGameContext::Rnd.NextDouble() * static_cast<double>(sum));
    float running = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        running += weights[i];
        // The strict comparison passes over types of weight zero, even when r is 0.
        if (running > r) return types[i];
    }
    // Reached when the weights are all zero, or when rounding to float lifts r to the full sum.
    // Each type then has the same chance.
    return types[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(types.size())))];
}

std::shared_ptr<GameCardEquipment> CardsHelper::GetRandomDropEquipment(const std::string&, const LevelCharacter*, bool,
                                                                       bool isClass2, bool isClass3, bool isClass4) {
    // The highest flag set wins; with none of the three set the class is 1.
    const int dropClass = isClass4 ? 4 : isClass3 ? 3 : isClass2 ? 2 : 1;
    const bool isFirearmOpen = QuestsHelper::IsEnvironmentEnabled(ZTConsts::Environments::Pirate);
    std::vector<Categories> pool;
    for (Categories category : GetEquipCategories()) {
        if (IsForbiddenDrop(category, dropClass, isFirearmOpen)) continue;
        pool.insert(pool.end(), static_cast<std::size_t>(DropWeight(category)), category);
    }
    const Categories category =
        pool[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(pool.size())))];

    const bool isWeapon = IsWeaponCategory(category);
    auto all = isWeapon ? GameCardEquipmentHelper::GetPurchasableWeaponsList(ZTConsts::Environments::None)
                        : GameCardEquipmentHelper::GetPurchasableArmorList();
    std::vector<std::shared_ptr<GameCardEquipment>> bases;
    for (const auto& base : all)
        if (base && base->EquipmentCategory == category) bases.push_back(base);

    std::vector<std::shared_ptr<GameCardEquipment>> candidates;
    GameCardEquipmentHelper::AddPurchasableEquipmentVariants(candidates, bases, false, !isWeapon,
                                                             DropStatsFactor(dropClass));
    // The base count in the log tells a category without base cards apart from bases that gave no
    // variants.
    if (candidates.empty()) {
        LogHelper::LogDebug("DROP EQUIPMENT NULL FOR DROP CATEGORY: " + std::string(EnumName(category)) +
                            "  BASE EQUIPS SIZE:" + std::to_string(bases.size()));
        return nullptr;
    }
    auto equip = candidates[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(candidates.size())))];
    PrepareEquipmentAffixesByRarity(equip, dropClass == 2, dropClass == 3, dropClass == 4);
    return equip;
}

}  // namespace kvl
