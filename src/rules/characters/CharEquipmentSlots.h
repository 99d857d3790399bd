#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

// A character's equipped cards: two parallel lists, entry i of slots being the category of entry i of
// equips. Each category occurs at most once; a card entry may be null.
class CharEquipmentSlots {
public:
    std::vector<ZTConsts::EquipCategories> slots;
    std::vector<std::shared_ptr<GameCardEquipment>> equips;

    /// Both lists empty.
    CharEquipmentSlots() = default;

    /// Empties both lists.
    void Clear();
    /// Replaces the card of a present category in place (null stays null), else appends category and card.
    void Set(ZTConsts::EquipCategories category, const std::shared_ptr<GameCardEquipment>& card);
    /// The card of the category; null when the category is absent.
    std::shared_ptr<GameCardEquipment> Get(ZTConsts::EquipCategories category) const;
    /// Removes the category and its card; nothing when absent.
    void Remove(ZTConsts::EquipCategories category);
    /// Whether an equal card (same card id) is equipped.
    bool Contains(const std::shared_ptr<GameCardEquipment>& card) const;
    /// The category of the first equal card; found false and Weapon when the card is not equipped.
    ZTConsts::EquipCategories GetSlot(const std::shared_ptr<GameCardEquipment>& card, bool& found) const;
    /// Init of every equipped card.
    void Init();
    /// The equipped cards without the nulls, in slot order.
    std::vector<std::shared_ptr<GameCardEquipment>> GetAsList() const;

    KVL2_JSON_RECORD(CharEquipmentSlots, KVL2_KEY(slots, "cess"), KVL2_KEY(equips, "cesq"))
};

}  // namespace kvl
