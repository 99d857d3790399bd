/*
 * Supplies what merchants offer: equipment, consumables, vehicles and allies for hire. GetMerchant
 * is the way in for a shop's stock: it looks for the merchant in the save slot, reuses it while it
 * is recent enough, and otherwise has CreateNewMerchant build a new one that replaces it. Vehicles
 * and allies are not stored with the merchant but worked out on each call, less what the slot
 * already owns. The hero's level runs through the whole: it decides when stock is out of date,
 * shifts the potion weights and sets the level of allies.
 */
#include <algorithm>
#include <exception>
#include <map>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/VehicleStatsHelper.h"
#include "platform/libraries/Guid.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

namespace {

int HeroLevel() {
    auto hero = ZTContext::Hero();
    return hero ? hero->CharLevel : 1;
}

// The level an unlocked enemy is offered at: it climbs in steps toward the hero's level, and may end a
// little above it, but never reaches 50.
int HireLevel(int enemyLevel, int heroLevel, ZTConsts::AllyRarities rarity) {
    const bool special = rarity == ZTConsts::AllyRarities::E_Special;
    const int step = special ? 5 : 4;
    const int leastGap = special ? 1 : 2;
    int level = enemyLevel;
    // Climbs until the gap to the hero is too small. An enemy of level 10 for a hero of level 20
    // goes 14, 18, 22 in the normal case, because a gap of 2 still earns a step; a special one
    // goes 15, 20. An enemy at or above the hero's level keeps its own.
    while (level < heroLevel && heroLevel - level >= leastGap) {
        // The climb stops before a step that would land on 50 or more: from 46, a step of 4 is
        // refused.
        if (level + step >= 50) break;
        level += step;
    }
    return level;
}

std::shared_ptr<Ally> AllyFor(const Enemy& enemy, ZTConsts::AllyRarities rarity, int heroLevel) {
    auto ally = std::make_shared<Ally>();
    ally->Type = enemy.Type;
    ally->CharVariant = enemy.CharVariant;
    ally->IsFemale = enemy.IsFemale;
    ally->IsVisualInitialized = enemy.IsVisualInitialized;
    ally->CharGrade = enemy.CharGrade;
    ally->CurrentModel = enemy.CurrentModel;
    ally->CurrentTextureSuffix = enemy.CurrentTextureSuffix;
    ally->CurrentAccessories = enemy.CurrentAccessories;
    ally->SfxFolder = enemy.SfxFolder;
    ally->VisualScale = enemy.VisualScale;
    ally->CharBehaviour = ZTConsts::CharacterBehaviours::Neutral;
    ally->OriginalBehaviour = ZTConsts::CharacterBehaviours::Neutral;
    ally->CharId = Guid::NewGuidText();
    ally->EvokerCharId.clear();
    ally->Status = ZTConsts::CharStatuses::Normal;
    ally->CharLevel = HireLevel(enemy.CharLevel, heroLevel, rarity);
    ally->InitialLevel = ally->CharLevel;
    // Both calls come after the identity, looks and level are set, so that they run on the final
    // values and not on the defaults of a new Ally.
    ally->Init();
    ally->InitForNewGame();
    return ally;
}

bool IsHired(const SaveSlotStatus& slot, const Enemy& enemy) {
    // Compares type, variant and sex rather than CharId, since AllyFor gives each offer a new id
    // and ids would never match. Level and grade do not count, so a hired ally also hides an enemy
    // of the same kind at another level.
    return std::any_of(slot.Allies.begin(), slot.Allies.end(), [&](const std::shared_ptr<Ally>& ally) {
        return ally && ally->Type == enemy.Type && ally->CharVariant == enemy.CharVariant &&
               ally->IsFemale == enemy.IsFemale;
    });
}

}  // namespace

std::shared_ptr<MerchantStatus> CardsHelper::GetMerchant(const std::string& locationId, const std::string& merchantId,
                                                         int merchantType, const std::string& questId) {
    // Without a slot there is nowhere to remember the merchant, so each call makes a new one.
    if (!ZTContext::Slot) return CreateNewMerchant(locationId, merchantId, merchantType, questId);
    auto& merchants = ZTContext::Slot->Merchants;
    auto found = std::find_if(merchants.begin(), merchants.end(), [&](const std::shared_ptr<MerchantStatus>& m) {
        return m && m->LocationId == locationId && m->MerchantId == merchantId;
    });
    std::shared_ptr<MerchantStatus> current = found != merchants.end() ? *found : nullptr;
    // Stock lasts while the quest is the same and the hero's level is within one of the level it
    // was made at: stock from level 10 serves levels 9 to 11 and is renewed at 12.
    if (current && current->QuestId == questId && std::abs(HeroLevel() - current->HeroLevel) < 2) {
        current->Init();
        return current;
    }
    // The new stock is made before the old one goes, so that a catalogue fault leaves the shop as it was.
    std::shared_ptr<MerchantStatus> renewed;
    try {
        renewed = CreateNewMerchant(locationId, merchantId, merchantType, questId);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Merchant stock: ", false);
        // The old merchant keeps its old quest and hero level, so the check above fails again on
        // the next call and new stock is tried once more.
        if (current) {
            current->Init();
            return current;
        }
        // This empty merchant is not added to the slot. The next call therefore tries to build
        // stock again instead of finding a shop without goods.
        auto empty = std::make_shared<MerchantStatus>();
        empty->LocationId = locationId;
        empty->MerchantId = merchantId;
        empty->MerchantType = static_cast<ZTConsts::MerchantTypes>(merchantType);
        empty->QuestId = questId;
        empty->HeroLevel = HeroLevel();
        return empty;
    }
    // The position is looked up again by pointer, so nothing depends on the iterator taken before
    // the new stock was built.
    if (current) merchants.erase(std::find(merchants.begin(), merchants.end(), current));
    merchants.push_back(renewed);
    return renewed;
}

std::shared_ptr<MerchantStatus> CardsHelper::CreateNewMerchant(const std::string& locationId,
                                                               const std::string& merchantId, int merchantType,
                                                               const std::string& questId) {
    auto merchant = std::make_shared<MerchantStatus>();
    merchant->LocationId = locationId;
    merchant->MerchantId = merchantId;
    merchant->QuestId = questId;
    merchant->MerchantType = static_cast<ZTConsts::MerchantTypes>(merchantType);
    // Kept as the mark that GetMerchant later compares with the hero's level.
    merchant->HeroLevel = HeroLevel();
    merchant->Equipments = GetMerchantEquipments(merchantType);
    merchant->Items = GetMerchantConsumables(merchantType);
    return merchant;
}

std::vector<std::shared_ptr<GameCardEquipment>> CardsHelper::GetMerchantEquipments(int) {
    auto equips = GameCardEquipmentHelper::GetPurchasableWeaponCards(ZTConsts::Environments::None);
    auto armour = GameCardEquipmentHelper::GetPurchasableArmorCards();
    equips.insert(equips.end(), armour.begin(), armour.end());
    // Groups the cards by category in enum order, with the highest level first inside each group.
    std::stable_sort(equips.begin(), equips.end(), [](const auto& a, const auto& b) {
        if (a->EquipmentCategory != b->EquipmentCategory) return a->EquipmentCategory < b->EquipmentCategory;
        return a->EquipLevel > b->EquipLevel;
    });
    return equips;
}

std::vector<std::shared_ptr<GameCardItem>> CardsHelper::GetMerchantConsumables(int) {
    const auto types = GetDroppableConsumableCardsTypes();
    const auto level = static_cast<float>(HeroLevel());
    std::vector<float> weights;
    float sum = 0;
    for (auto type : types) {
        // At level 10 the divisor is 50 * 10 + 500 = 1000, so a difference of 40 between the two
        // percentages adds only 0.04. The mix of potions thus rests almost wholly on MinLevelPct.
        GameCardItem card(type);
        // The divisor grows with the level: each weight stays within one unit of its minimum.
        float w = static_cast<float>(card.MaxLevelPct - card.MinLevelPct) / (50.0f * level + 500.0f) +
                  static_cast<float>(card.MinLevelPct);
        weights.push_back(w);
        sum += w;
    }
    std::vector<std::shared_ptr<GameCardItem>> stock;
    // The upper bound is exclusive, so there are 30 to 40 draws, each for a single unit.
    const int draws = ZTGameContext::Rnd.Next(30, 41);
    for (int n = 0; n < draws; ++n) {
        auto r = static_cast<float>(ZTGameContext::Rnd.NextDouble() * static_cast<double>(sum));
        float running = 0;
        for (std::size_t i = 0; i < types.size(); ++i) {
            running += weights[i];
            // The first type whose running sum passes r takes the unit, and the break below ends
            // the draw. If rounding lifts r to the full sum, that draw adds nothing.
            if (running <= r) continue;
            auto held =
                std::find_if(stock.begin(), stock.end(), [&](const auto& item) { return item->ItemType == types[i]; });
            if (held == stock.end()) {
                stock.push_back(std::make_shared<GameCardItem>(types[i]));
                // The push_back may have moved the vector's storage, so the iterator has to be
                // taken again.
                held = stock.end() - 1;
            }
            ++(*held)->InventoryQuantity;
            break;
        }
    }
    std::stable_sort(stock.begin(), stock.end(),
                     [](const auto& a, const auto& b) { return a->ItemType < b->ItemType; });
    return stock;
}

std::vector<std::shared_ptr<Vehicle>> CardsHelper::GetMerchantVehicles(ZTConsts::Environments merchantEnv) {
    std::vector<std::shared_ptr<Vehicle>> vehicles;
    for (auto subCategory : VehicleStatsHelper::GetAllSubCategoriesByEnvironment(merchantEnv))
        for (auto& vehicle : VehicleStatsHelper::GetVehiclesBySubcategory(merchantEnv, subCategory))
            if (vehicle && !vehicle->NotForSale) vehicles.push_back(vehicle);
    if (!ZTContext::Slot) return vehicles;
    const auto& owned = ZTContext::Slot->Vehicles;
    // Ownership is matched by type and environment together, so one owned vehicle removes each
    // offer of that pair. Null offers were left out above, which is why offer is used without a
    // check.
    std::erase_if(vehicles, [&](const std::shared_ptr<Vehicle>& offer) {
        return std::any_of(owned.begin(), owned.end(), [&](const std::shared_ptr<Vehicle>& mine) {
            return mine && mine->VehicleType == offer->VehicleType &&
                   mine->VehicleEnvironment == offer->VehicleEnvironment;
        });
    });
    return vehicles;
}

std::vector<std::shared_ptr<Ally>> CardsHelper::GetPurchasableAllies() {
    std::vector<std::shared_ptr<Ally>> allies;
    if (!ZTContext::Slot || ZTContext::Slot->UnlockedEnemies.empty()) return allies;
    const SaveSlotStatus& slot = *ZTContext::Slot;
    const int heroLevel = HeroLevel();
    for (const auto& unlocked : slot.UnlockedEnemies) {
        if (!unlocked || !unlocked->Char) continue;
        const Enemy& enemy = *unlocked->Char;
        if (IsHired(slot, enemy)) continue;
        auto ally = AllyFor(enemy, unlocked->Rarity, heroLevel);
        // BuildStats belongs to the built ally, so this test has to follow AllyFor.
        if (ally->BuildStats && ally->BuildStats->NotAllowedAsAlly) continue;
        allies.push_back(ally);
    }
    // The second sort is stable, so this first one only settles ties. The final order is by
    // kelvars, then gold, then gems, each from high to low: of two allies costing 0 kelvars and
    // 500 gold, the one at 20 gems comes before the one at 5. Swapping the two sorts would make
    // gems the main key.
    std::stable_sort(allies.begin(), allies.end(),
                     [](const auto& a, const auto& b) { return a->GetGemsCost() > b->GetGemsCost(); });
    std::stable_sort(allies.begin(), allies.end(), [](const auto& a, const auto& b) {
        if (a->GetKelvarsCost() != b->GetKelvarsCost()) return a->GetKelvarsCost() > b->GetKelvarsCost();
        return a->GetGoldCost() > b->GetGoldCost();
    });
    return allies;
}

}  // namespace kvl
