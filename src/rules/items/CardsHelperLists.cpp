/*
 * Builds the lists of equipment rows, owned cards, consumables and spells from the hero, the save
 * slot and a merchant's stock. Category rows follow the order of GetEquipCategories and carry a
 * count; the disassemble rows are the hero's slot rows with the empty ones removed, while shop
 * rows are counted from the merchant alone. Card lists are new vectors, so sorting them leaves the
 * order of the owned cards as it was.
 */
#include <algorithm>

#include "core/context/ZTContext.h"
#include "core/slot/MerchantStatus.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

using Categories = ZTConsts::EquipCategories;
using CardList = std::vector<std::shared_ptr<GameCardEquipment>>;

// Compares by CardEquals, not by pointer, so another object that equals the card also counts as
// present.
bool Contains(const CardList& cards, const std::shared_ptr<GameCardEquipment>& card) {
    return std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return CardEquals(c.get(), card.get()); });
}

CardList OwnedOfCategory(Categories category) {
    CardList cards;
    for (const auto& card : ZTContext::Equipments())
        if (card && card->EquipmentCategory == category) cards.push_back(card);
    return cards;
}

}  // namespace

std::vector<EquipmentSlotCategory> CardsHelper::GetHeroEquipmentSlotsCategories(bool isHeroManageEquip) {
    std::vector<EquipmentSlotCategory> rows;
    auto hero = ZTContext::Hero();
    if (!hero) return rows;
    auto categories = GetEquipCategories();
    // The firearm row needs the Pirate environment, but a firearm already equipped keeps its row
    // in any case.
    if (!hero->GetCurrentEquipment(Categories::Firearm) &&
        !QuestsHelper::IsEnvironmentEnabled(ZTConsts::Environments::Pirate))
        std::erase(categories, Categories::Firearm);
    // A two-handed weapon removes the shield row while equipment is being managed. With the flag
    // false the row stays, so owned shields can still be listed for disassembly.
    if (isHeroManageEquip && hero->Weapon()->IsTwoHanded) std::erase(categories, Categories::Shield);

    const CardList equipped = hero->GetEquipments();
    for (Categories category : categories) {
        auto current = hero->GetCurrentEquipment(category);
        CardList candidates;
        // Equipped cards are left out here, and the current one is added back in ItemsCount: three
        // owned cards with one of them worn give 2 + 1 = 3. This also keeps the worn card from
        // being compared with itself below.
        for (const auto& card : OwnedOfCategory(category))
            if (!Contains(equipped, card)) candidates.push_back(card);
        EquipmentSlotCategory row;
        row.Category = category;
        row.ItemsCount = static_cast<int>(candidates.size()) + (current ? 1 : 0);
        if (isHeroManageEquip) {
            // For an empty slot, having a candidate at all counts as having a better item.
            row.HasBetterItem = current ? std::any_of(candidates.begin(), candidates.end(),
                                                      [&](const auto& candidate) {
                                                          return ZTContext::IsBetterEquipment(hero, current, candidate);
                                                      })
                                        : !candidates.empty();
        }
        // Only the Back row disappears when empty; the other rows stay with a count of zero.
        if (category == Categories::Back && row.ItemsCount == 0) continue;
        rows.push_back(row);
    }
    return rows;
}

std::vector<EquipmentSlotCategory> CardsHelper::GetHeroEquipmentDisassembleCategories() {
    // Passing false keeps the shield row beside a two-handed weapon and skips the better-item
    // comparison. The counts still include the card being worn.
    auto rows = GetHeroEquipmentSlotsCategories(false);
    std::erase_if(rows, [](const EquipmentSlotCategory& row) { return row.ItemsCount == 0; });
    return rows;
}

std::vector<EquipmentSlotCategory> CardsHelper::GetShopEquipmentSlotsCategories(const MerchantStatus& merchant) {
    // Cards of this rarity are counted in the special row at the end and not under their category,
    // so no card is counted twice.
    auto isSpecial = [](const auto& card) {
        return card->Rarity == ZTConsts::EquipRarities::E_ShopEnemyUnlockedGemsOnly;
    };
    std::vector<EquipmentSlotCategory> rows;
    for (Categories category : GetEquipCategories()) {
        EquipmentSlotCategory row;
        row.Category = category;
        row.ItemsCount = static_cast<int>(std::count_if(
            merchant.Equipments.begin(), merchant.Equipments.end(),
            [&](const auto& card) { return card && card->EquipmentCategory == category && !isSpecial(card); }));
        rows.push_back(row);
    }
    EquipmentSlotCategory special;
    special.IsSpecialCategory = true;
    special.ItemsCount = static_cast<int>(std::count_if(merchant.Equipments.begin(), merchant.Equipments.end(),
                                                        [&](const auto& card) { return card && isSpecial(card); }));
    rows.push_back(special);
    std::erase_if(rows, [](const EquipmentSlotCategory& row) { return row.ItemsCount == 0; });
    return rows;
}

std::vector<std::shared_ptr<GameCardEquipment>> CardsHelper::GetEquippableEquipments(
    ZTConsts::EquipCategories category) {
    auto hero = ZTContext::Hero();
    auto current = hero ? hero->GetCurrentEquipment(category) : nullptr;
    CardList cards;
    // The current card is held back from the sort and then put in front, so it leads whatever its
    // level: levels 3, 7 and 5 with the 3 worn give 3, 7, 5. Without a hero, the owned cards of
    // the category are listed by level alone.
    for (const auto& card : OwnedOfCategory(category))
        if (!current || !CardEquals(card.get(), current.get())) cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->EquipLevel > b->EquipLevel; });
    if (current) cards.insert(cards.begin(), current);
    return cards;
}

std::vector<std::shared_ptr<GameCardItem>> CardsHelper::GetInventoryConsumables() {
    std::vector<std::shared_ptr<GameCardItem>> items;
    if (ZTContext::Slot)
        for (const auto& item : ZTContext::Slot->Items)
            if (item) items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->ItemType < b->ItemType; });
    return items;
}

std::vector<std::shared_ptr<GameCardItem>> CardsHelper::GetInGameConsumables() { return GetInventoryConsumables(); }

std::vector<std::shared_ptr<GameCardSpell>> CardsHelper::GetHeroSpellTree(ZTConsts::SpellCategories category) {
    auto tree = GameCardSpellHelper::GetSpellsByCategory(category, 1);
    auto hero = ZTContext::Hero();
    if (!hero || hero->Spells.empty()) return tree;
    // The hero's progress is copied onto the tree's cards; the hero's own spells are only read. A
    // spell the hero does not know keeps the values the catalogue gave it.
    for (const auto& spell : tree) {
        auto known = std::find_if(hero->Spells.begin(), hero->Spells.end(),
                                  [&](const auto& s) { return s && s->SpellType == spell->SpellType; });
        if (known == hero->Spells.end()) continue;
        spell->CurrentCooldown = (*known)->CurrentCooldown;
        spell->SpellLevel = (*known)->SpellLevel;
        spell->ButtonBinding = (*known)->ButtonBinding;
        spell->IsEquipped = true;
        // Init comes last so that it runs with the level and the other copied values already in
        // place.
        spell->Init(true);
    }
    return tree;
}

std::vector<std::shared_ptr<EquipmentAffix>> CardsHelper::GetInfusableAffixes(const GameCardEquipment&) {
    if (!ZTContext::Slot) return {};
    // The list is a copy, but its pointers share the affixes held by the slot.
    return ZTContext::Slot->Affixes;
}

}  // namespace kvl
