#pragma once

#include "core/consts/EnumTraits.h"

namespace kvl {

class CharBaseController;
class GameCardItem;
class LevelCharacter;

// Applies a consumable potion to a character. The rule (ApplyPotion, here) acts on the rules state; the
// entry point on a scene character (game/combat/ItemHandlerEffects.cpp) adds the heal or mana feedback.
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

    // What a potion did to the rules state: whether it was used, and the health or mana it gave.
    struct PotionEffect {
        ItemHandlerResults result = ItemHandlerResults::NotUsed;
        int healed = 0;
        int restored = 0;
    };
    /// The rule of HandleItemEffects on the rules state alone, without feedback.
    static PotionEffect ApplyPotion(LevelCharacter& target, const GameCardItem& item);
};

template <>
struct EnumTraits<ItemHandler::ItemHandlerResults> {
    using E = ItemHandler::ItemHandlerResults;
    static constexpr std::string_view typeName = "ItemHandlerResults";
    static constexpr EnumEntry<E> entries[] = {{E::ItemUsed, "ItemUsed"}, {E::NotUsed, "NotUsed"}};
};

}  // namespace kvl
