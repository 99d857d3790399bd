#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "rules/items/ItemDropResult.h"

namespace kvl {

class Enemy;
class GameCardEquipment;
class LevelCharacter;

// Decides what a search yields: a broken object, an opened chest or a killed enemy. One weighted roll over
// nine outcomes chosen by the source, raised by the searcher's luck, then the guaranteed extras of strong
// sources. Every draw is the game rules' generator. Keeps no state.
class ItemSearchHandler {
public:
    ItemSearchHandler() = delete;

    enum class DropPctIndices : int {
        Nothing = 0,
        Gold = 1,
        Kelvars = 2,
        Consumable1 = 3,
        Consumable2 = 4,
        Equip1 = 5,
        Equip2 = 6,
        Equip3 = 7,
        Equip4 = 8,
    };

    /// The rolled find first, then the extras; empty for a quest object, a kill without an enemy or a source
    /// that drops nothing.
    static std::vector<ItemDropResult> GetDroppedItem(const std::string& locationId, const LevelCharacter* character,
                                                      ZTConsts::DropItemsSource source,
                                                      ZTConsts::BreakableTypes breakableType, const Enemy* enemy,
                                                      const std::string& specialObjectId);
    /// Gold of one find: the standard loot price of the area level, give or take 15 %.
    static int GetDropGoldAmount(const std::string& locationId);
    /// Kelvars of one stone: the whole part of the area level to the power 0.6.
    static int GetDropKelvarsAmount(const std::string& locationId);
    /// A dropped potion type for the area level.
    static ZTConsts::ItemCardTypes GetDropConsumable(const std::string& locationId, const LevelCharacter* enemy,
                                                     bool isType2);
    /// A dropped equipment card of the class, or null when none fits (or the catalogue fails, which is logged).
    static std::shared_ptr<GameCardEquipment> GetDropEquipment(const std::string& locationId,
                                                               const LevelCharacter* enemy, bool isClass1,
                                                               bool isClass2, bool isClass3, bool isClass4);
};

template <>
struct EnumTraits<ItemSearchHandler::DropPctIndices> {
    using E = ItemSearchHandler::DropPctIndices;
    static constexpr std::string_view typeName = "DropPctIndices";
    static constexpr EnumEntry<E> entries[] = {{E::Nothing, "Nothing"},
                                               {E::Gold, "Gold"},
                                               {E::Kelvars, "Kelvars"},
                                               {E::Consumable1, "Consumable1"},
                                               {E::Consumable2, "Consumable2"},
                                               {E::Equip1, "Equip1"},
                                               {E::Equip2, "Equip2"},
                                               {E::Equip3, "Equip3"},
                                               {E::Equip4, "Equip4"}};
};

}  // namespace kvl
