/*
 * Decides what a broken object, a chest or a killed enemy yields. The source picks a loot table,
 * the character's luck and the tutorial adjust a copy of its weights, and one roll chooses the
 * main outcome; the table's guaranteed extras follow it in the result. Amounts and consumables
 * scale with the reward area level from LevelHelper, and the choice of cards is left to
 * CardsHelper. An empty list means that no table applied, while a roll that finds nothing still
 * adds a record of type Nothing.
 */
#include "rules/items/ItemSearchHandler.h"

#include <array>
#include <exception>
#include <numeric>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Mathf.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Enemy.h"
#include "rules/items/CardsHelper.h"
#include "rules/locations/LevelHelper.h"

namespace kvl {

namespace {

using Weights = std::array<int, 9>;
using Index = ItemSearchHandler::DropPctIndices;

// One loot table: the nine weights and the guaranteed extras.
struct DropTable {
    // Indexed by DropPctIndices, so the order of the numbers must match that enum. They are
    // relative weights and need not add up to 100: the breakable table sums to 95.
    Weights weights;
    int extraGold;
    bool extraKelvars;
    bool extraEquipment;
};

//                                     Nothing Gold Kelv Cons1 Cons2 Eq1 Eq2 Eq3 Eq4
constexpr DropTable BreakableTable{{{30, 25, 2, 30, 0, 3, 3, 2, 0}}, 0, false, false};
constexpr DropTable ChestTable{{{10, 30, 5, 25, 0, 6, 6, 6, 0}}, 1, false, false};
constexpr DropTable HiddenChestTable{{{5, 25, 5, 25, 0, 6, 6, 6, 0}}, 2, true, true};
constexpr DropTable BossChestTable{{{0, 10, 10, 15, 0, 0, 5, 10, 10}}, 3, true, true};
constexpr DropTable PeasantTable{{{75, 15, 1, 10, 0, 2, 0, 0, 0}}, 0, false, false};
constexpr DropTable NormalTable{{{55, 25, 4, 12, 0, 4, 4, 1, 1}}, 0, false, false};
// With Nothing at 0, the roll lands on a real outcome outside the tutorial. The same holds for the
// miniboss, boss and boss chest tables.
constexpr DropTable LeaderTable{{{0, 25, 15, 20, 0, 2, 4, 3, 2}}, 2, false, false};
constexpr DropTable MinibossTable{{{0, 25, 20, 20, 0, 2, 5, 4, 3}}, 3, false, true};
constexpr DropTable BossTable{{{0, 25, 20, 20, 0, 0, 5, 5, 5}}, 3, true, true};

const DropTable* TableOf(ZTConsts::DropItemsSource source, ZTConsts::BreakableTypes breakableType, const Enemy* enemy) {
    using Source = ZTConsts::DropItemsSource;
    switch (source) {
        case Source::Breakable:
            return &BreakableTable;
        case Source::Treasure:
            switch (breakableType) {
                case ZTConsts::BreakableTypes::ChestHidden:
                    return &HiddenChestTable;
                case ZTConsts::BreakableTypes::ChestBoss:
                    return &BossChestTable;
                default:
                    return &ChestTable;
            }
        case Source::MonsterKill:
            if (!enemy) return nullptr;
            // Tested before the grade, so a peasant uses the poor table even if its grade is
            // leader or boss.
            if (enemy->BuildStats && enemy->BuildStats->AllyRarity == ZTConsts::AllyRarities::A_Peasant)
                return &PeasantTable;
            switch (enemy->CharGrade) {
                case ZTConsts::CharacterGrades::leader:
                    return &LeaderTable;
                case ZTConsts::CharacterGrades::miniboss:
                    return &MinibossTable;
                case ZTConsts::CharacterGrades::boss:
                    return &BossTable;
                default:
                    return &NormalTable;
            }
        default:
            // A null table makes GetDroppedItem return an empty list, extras included.
            return nullptr;
    }
}

int& At(Weights& weights, Index index) { return weights[static_cast<std::size_t>(index)]; }

Weights PrepareWeights(const DropTable& table, const LevelCharacter* character) {
    Weights weights = table.weights;
    float luck = character ? 1.0f + character->GetCurrentLuckFactor() : 1.0f;
    // Luck raises each weight except Nothing, whose share shrinks as a result. For a peasant at
    // luck 1.5, the weights 15, 1, 10 and 2 become 22, 1, 15 and 3, so Nothing falls from 75 in
    // 103 to 75 in 116. Truncation means a weight of 1 gains nothing until luck reaches 2. A
    // factor of 1 or less leaves the table as it is.
    if (luck > 1) {
        for (std::size_t i = 1; i < weights.size(); ++i)
            weights[i] = Mathf::TruncateToInt(static_cast<float>(weights[i]) * luck);
    }
    // The tutorial teaches fighting, not inventory: it drops neither the second potion kind nor equipment.
    if (ZTContext::IsTutorial()) {
        for (Index i : {Index::Consumable2, Index::Equip1, Index::Equip2, Index::Equip3, Index::Equip4}) {
            // The weight moves to Nothing instead of vanishing, so the chances of gold, kelvars
            // and the first consumable stay the same.
            At(weights, Index::Nothing) += At(weights, i);
            At(weights, i) = 0;
        }
    }
    return weights;
}

// The outcome whose range holds a draw from 1 to the total; the ranges run from Gold to Equip4, and Nothing
// takes the rest.
Index RollOutcome(const Weights& weights) {
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    int r = ZTGameContext::Rnd.Next(1, total + 1);
    int upper = 0;
    for (std::size_t i = 1; i < weights.size(); ++i) {
        // In the plain breakable table a draw of 1 to 25 is gold, 26 to 27 kelvars, 28 to 57 the
        // first consumable, 58 to 65 equipment of classes 1 to 3, and 66 to 95 matches no range
        // and becomes Nothing.
        upper += weights[i];
        if (weights[i] > 0 && r <= upper) return static_cast<Index>(i);
    }
    return Index::Nothing;
}

ItemDropResult GoldFind(const std::string& locationId, const LevelCharacter* character) {
    ItemDropResult drop;
    drop.ResultType = ItemDropResult::ResultTypes::Consumable;
    drop.FoundConsumableType = ZTConsts::ItemCardTypes::GoldCoins;
    drop.FoundGoldAmount = ItemSearchHandler::GetDropGoldAmount(locationId);
    float goldFactor = character ? character->GetCurrentGoldFactor() : 1.0f;
    // The factor can only add gold, and fractions are dropped: 37 coins at 1.5 give 55.
    if (goldFactor > 1)
        drop.FoundGoldAmount = Mathf::TruncateToInt(static_cast<float>(drop.FoundGoldAmount) * goldFactor);
    return drop;
}

ItemDropResult KelvarFind(const std::string& locationId) {
    ItemDropResult drop;
    drop.ResultType = ItemDropResult::ResultTypes::Consumable;
    drop.FoundConsumableType = ZTConsts::ItemCardTypes::KelvarStone;
    drop.FoundKelvarsAmount = ItemSearchHandler::GetDropKelvarsAmount(locationId);
    return drop;
}

ItemDropResult ConsumableFind(const std::string& locationId, const LevelCharacter* enemy, bool isType2) {
    ItemDropResult drop;
    drop.ResultType = ItemDropResult::ResultTypes::Consumable;
    drop.FoundConsumableType = ItemSearchHandler::GetDropConsumable(locationId, enemy, isType2);
    return drop;
}

// A class without a candidate finds nothing rather than an empty equipment record.
ItemDropResult EquipmentFind(const std::string& locationId, const LevelCharacter* enemy, int dropClass) {
    ItemDropResult drop;
    // Turns the class number into flags of which exactly one is true.
    drop.FoundEquipment = ItemSearchHandler::GetDropEquipment(locationId, enemy, dropClass == 1, dropClass == 2,
                                                              dropClass == 3, dropClass == 4);
    if (drop.FoundEquipment) drop.ResultType = ItemDropResult::ResultTypes::Equipment;
    return drop;
}

}  // namespace

std::vector<ItemDropResult> ItemSearchHandler::GetDroppedItem(const std::string& locationId,
                                                              const LevelCharacter* character,
                                                              ZTConsts::DropItemsSource source,
                                                              ZTConsts::BreakableTypes breakableType,
                                                              const Enemy* enemy, const std::string& specialObjectId) {
    std::vector<ItemDropResult> drops;
    // An object with a special id yields no random loot, not even a Nothing record.
    if (!specialObjectId.empty()) return drops;
    const DropTable* table = TableOf(source, breakableType, enemy);
    if (!table) return drops;

    switch (RollOutcome(PrepareWeights(*table, character))) {
        case Index::Gold:
            drops.push_back(GoldFind(locationId, character));
            break;
        case Index::Kelvars:
            drops.push_back(KelvarFind(locationId));
            break;
        case Index::Consumable1:
            drops.push_back(ConsumableFind(locationId, enemy, false));
            break;
        case Index::Consumable2:
            drops.push_back(ConsumableFind(locationId, enemy, true));
            break;
        case Index::Equip1:
            drops.push_back(EquipmentFind(locationId, enemy, 1));
            break;
        case Index::Equip2:
            drops.push_back(EquipmentFind(locationId, enemy, 2));
            break;
        case Index::Equip3:
            drops.push_back(EquipmentFind(locationId, enemy, 3));
            break;
        case Index::Equip4:
            drops.push_back(EquipmentFind(locationId, enemy, 4));
            break;
        // The default record has type Nothing, so the list still holds an entry for the roll.
        case Index::Nothing:
            drops.emplace_back();
            break;
    }
    // Extras come on top of the roll and do not depend on its outcome. A boss gives the rolled
    // record, three separately drawn gold finds, one kelvar find and one class 1 equipment find:
    // six records, with the rolled one first.
    for (int i = 0; i < table->extraGold; ++i) drops.push_back(GoldFind(locationId, character));
    if (table->extraKelvars) drops.push_back(KelvarFind(locationId));
    if (table->extraEquipment) drops.push_back(EquipmentFind(locationId, enemy, 1));
    return drops;
}

int ItemSearchHandler::GetDropGoldAmount(const std::string&) {
    int gold = ZTHelper::GetStandardPrice(30, 0.8f, LevelHelper::GetRewardAreaLevel(), 5);
    // Varies the price by 15 percent either way. A price of 100 gives a spread of 15 and a draw
    // from 85 to 115; the added 1 is there because the upper bound is exclusive.
    int spread = Mathf::RoundToInt(static_cast<float>(gold) * 0.15f);
    return ZTGameContext::Rnd.Next(gold - spread, gold + spread + 1);
}

int ItemSearchHandler::GetDropKelvarsAmount(const std::string&) {
    // No spread is applied here, unlike gold.
    return ZTHelper::GetStandardPrice(1, 0.6f, LevelHelper::GetRewardAreaLevel(), 1);
}

ZTConsts::ItemCardTypes ItemSearchHandler::GetDropConsumable(const std::string&, const LevelCharacter* enemy,
                                                             bool isType2) {
    // The reward area level serves as the difficulty level, which GetRandomConsumable caps at 50.
    return CardsHelper::GetRandomConsumable(LevelHelper::GetRewardAreaLevel(), enemy, isType2);
}

std::shared_ptr<GameCardEquipment> ItemSearchHandler::GetDropEquipment(const std::string& locationId,
                                                                       const LevelCharacter* enemy, bool isClass1,
                                                                       bool isClass2, bool isClass3, bool isClass4) {
    // A catalogue fault must not cost the player the rest of the kill's reward: this find is lost, the
    // others stand.
    try {
        return CardsHelper::GetRandomDropEquipment(locationId, enemy, isClass1, isClass2, isClass3, isClass4);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Drop equipment: ", false);
        // EquipmentFind turns this null into a record of type Nothing, the same result as for a
        // category without candidates.
        return nullptr;
    }
}

}  // namespace kvl
