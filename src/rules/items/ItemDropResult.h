#pragma once

#include <memory>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

class GameCardEquipment;

// One thing a search found: nothing, a consumable (gold and kelvars among them) or an equipment card. Lives
// until the game scene has made it a pickable object; never saved.
class ItemDropResult {
public:
    enum class ResultTypes : int {
        Nothing = 0,
        Consumable = 1,
        Equipment = 2,
    };

    ResultTypes ResultType = ResultTypes::Nothing;
    int FoundGoldAmount = 0;
    int FoundKelvarsAmount = 0;
    ZTConsts::ItemCardTypes FoundConsumableType = ZTConsts::ItemCardTypes::None;
    std::shared_ptr<GameCardEquipment> FoundEquipment;
};

template <>
struct EnumTraits<ItemDropResult::ResultTypes> {
    using E = ItemDropResult::ResultTypes;
    static constexpr std::string_view typeName = "ResultTypes";
    static constexpr EnumEntry<E> entries[] = {
        {E::Nothing, "Nothing"}, {E::Consumable, "Consumable"}, {E::Equipment, "Equipment"}};
};

}  // namespace kvl
