#pragma once

#include "core/EnumTraits.h"

namespace kvl {

class CharBaseController;
class GameCardItem;

// Applies a consumable potion to a character.
class ItemHandler {
public:
    ItemHandler() = delete;

    enum class ItemHandlerResults : int {
        ItemUsed = 1,
        NotUsed = 2,
    };

    /// Heals or restores mana by the potion's share of the maximum. NotUsed (the caller keeps the item) when
    /// the value is already full, when there is no character, or when the item is not a potion.
    static ItemHandlerResults HandleItemEffects(CharBaseController* targetController, const GameCardItem& item);
};

template <>
struct EnumTraits<ItemHandler::ItemHandlerResults> {
    using E = ItemHandler::ItemHandlerResults;
    static constexpr std::string_view typeName = "ItemHandlerResults";
    static constexpr EnumEntry<E> entries[] = {{E::ItemUsed, "ItemUsed"}, {E::NotUsed, "NotUsed"}};
};

}  // namespace kvl
