/*
 * Rolls how many slots and affixes an equipment card gets and hands both numbers to InitAffixes.
 * Rarity, drop class and category choose an inclusive range; the slots are rolled first, and their
 * number then caps the affixes.
 */
#include <algorithm>

#include "core/context/ZTGameContext.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

namespace {

using Rarities = ZTConsts::EquipRarities;
using Categories = ZTConsts::EquipCategories;

struct AffixRange {
    int slotsMin, slotsMax, affixesMin, affixesMax;
};

AffixRange RangeByRarity(Rarities rarity, bool class2, bool class3, bool class4) {
    switch (rarity) {
        // The drop class matters for this rarity only; the others ignore the flags.
        case Rarities::A_EnemyDrop:
            if (class4) return {1, 3, 1, 2};
            if (class3) return {1, 2, 0, 1};
            if (class2) return {0, 2, 0, 1};
            return {0, 1, 0, 2};
        case Rarities::B_ShopNormalGoldOnly:
            return {0, 2, 0, 2};
        case Rarities::C_ShopNormalGoldKelvars:
            return {2, 3, 2, 3};
        case Rarities::D_ShopSpecialKelvarsOnly:
            return {3, 4, 2, 4};
        case Rarities::E_ShopEnemyUnlockedGemsOnly:
            return {6, 6, 6, 6};
    }
    return {0, 0, 0, 0};
}

// Armour and belts of the better rarities: fewer slots than weapons and body armour, but always some.
AffixRange OtherCategoryRange(Rarities rarity, AffixRange range) {
    switch (rarity) {
        case Rarities::C_ShopNormalGoldKelvars:
            return {1, 2, 1, 2};
        case Rarities::D_ShopSpecialKelvarsOnly:
            return {2, 3, 1, 3};
        case Rarities::E_ShopEnemyUnlockedGemsOnly:
            return {4, 4, 4, 4};
        default:
            return range;
    }
}

}  // namespace

void CardsHelper::PrepareEquipmentAffixesByRarity(const std::shared_ptr<GameCardEquipment>& equip, bool isDropClass2,
                                                  bool isDropClass3, bool isDropClass4) {
    if (!equip) return;
    AffixRange range = RangeByRarity(equip->Rarity, isDropClass2, isDropClass3, isDropClass4);
    const Categories category = equip->EquipmentCategory;
    if (category == Categories::Accessories) {
        // Both bounds are the same, which fixes the count: a MaxAffixes of 2 at the E rarity gives
        // 3 slots and 3 affixes.
        int n = equip->Effects.MaxAffixes + (equip->Rarity == Rarities::E_ShopEnemyUnlockedGemsOnly ? 1 : 0);
        range = {n, n, n, n};
    } else if (category != Categories::Weapon && category != Categories::Body) {
        range = OtherCategoryRange(equip->Rarity, range);
    }

    int slots = range.slotsMax >= 1 ? ZTGameContext::Rnd.Next(range.slotsMin, range.slotsMax + 1) : 0;
    // There are never more affixes than slots. With the range {0, 1, 0, 2}, a roll of 1 slot cuts
    // the affix maximum from 2 to 1, and a roll of 0 skips the affix roll. The minimum is capped
    // as well, so the bounds passed to Next cannot cross.
    int k = std::min(range.affixesMax, slots);
    int affixes = k >= 1 ? ZTGameContext::Rnd.Next(std::min(range.affixesMin, k), k + 1) : 0;
    // Belts end with none, whatever was rolled. Accessories get at least one of each, even if
    // MaxAffixes is 0.
    if (category == Categories::Belt) {
        slots = 0;
        affixes = 0;
    } else if (category == Categories::Accessories) {
        slots = std::max(slots, 1);
        affixes = std::max(affixes, 1);
    }
    equip->InitAffixes(slots, affixes);
}

}  // namespace kvl
