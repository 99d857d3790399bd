/*
 * Keeps a character's equipment in two parallel lists that are searched linearly by category or by
 * card. Every change touches both lists at the same index, because that index is the only link
 * between a category and its card. Set replaces an existing entry before it appends, which keeps
 * categories unique and lets the lookups stop at the first hit.
 */
#include "rules/characters/CharEquipmentSlots.h"

namespace kvl {

void CharEquipmentSlots::Clear() {
    slots = {};
    equips = {};
}

void CharEquipmentSlots::Set(ZTConsts::EquipCategories category, const std::shared_ptr<GameCardEquipment>& card) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == category) {
            equips[i] = card;
            return;
        }
    }
    slots.push_back(category);
    equips.push_back(card);
}

std::shared_ptr<GameCardEquipment> CharEquipmentSlots::Get(ZTConsts::EquipCategories category) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == category) return equips[i];
    // A present category holding a null card gives the same result, so callers can't tell an
    // emptied slot from an absent one.
    return nullptr;
}

void CharEquipmentSlots::Remove(ZTConsts::EquipCategories category) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == category) {
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
            equips.erase(equips.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool CharEquipmentSlots::Contains(const std::shared_ptr<GameCardEquipment>& card) const {
    for (const auto& equipped : equips)
        if (CardEquals(equipped.get(), card.get())) return true;
    return false;
}

ZTConsts::EquipCategories CharEquipmentSlots::GetSlot(const std::shared_ptr<GameCardEquipment>& card,
                                                      bool& found) const {
    // The double bound stops at the shorter list, so lists of unequal length are not read past
    // their end.
    for (std::size_t i = 0; i < equips.size() && i < slots.size(); ++i) {
        if (CardEquals(equips[i].get(), card.get())) {
            found = true;
            return slots[i];
        }
    }
    // Weapon is only a filler here; callers must test found before using the category.
    found = false;
    return ZTConsts::EquipCategories::Weapon;
}

void CharEquipmentSlots::Init() {
    for (const auto& card : equips)
        if (card) card->Init();
}

std::vector<std::shared_ptr<GameCardEquipment>> CharEquipmentSlots::GetAsList() const {
    std::vector<std::shared_ptr<GameCardEquipment>> list;
    for (const auto& card : equips)
        if (card) list.push_back(card);
    return list;
}

}  // namespace kvl
