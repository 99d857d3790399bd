/*
 * Turns a category's cards into selectable icons and decides which carry the worn and better
 * marks. The base list builds the icons and keeps the selection; the code here fills them. Marks
 * are worked out only in SetItems and stored in the icons, so the refresh methods redraw them
 * unchanged, and a change of worn card needs SetItems again.
 */
#include "screens/equipment/EquipmentListPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentListPanel);

void EquipmentListPanel::SetItems(ZTConsts::DetailsModes detailsMode,
                                  const std::shared_ptr<EquipmentSlotCategory>& category,
                                  std::vector<std::shared_ptr<GameCardEquipment>> cards, bool highlightEquipped,
                                  bool highlightBetter) {
    try {
        DetailsMode = detailsMode;
        auto hero = ZTContext::Slot ? ZTContext::Hero() : nullptr;
        auto* slots = hero ? hero->EquipmentSlots.get() : nullptr;
        std::shared_ptr<GameCardEquipment> worn;
        bool marks = false;
        bool twoHanded = false;
        // A special category is not matched to a slot, so it gets no better marks; worn cards in
        // it are still marked through Contains.
        if (category && !category->IsSpecialCategory) {
            worn = slots ? slots->Get(category->Category) : nullptr;
            marks = highlightBetter;
        }
        if (slots) {
            auto weapon = slots->Get(ZTConsts::EquipCategories::Weapon);
            twoHanded = weapon && weapon->IsTwoHanded;
        }
        BuildIcons(
            std::move(cards),
            [&](EquipmentSelectableIconPanel& icon, const std::shared_ptr<GameCardEquipment>& card, int index) {
                const bool equipped = highlightEquipped && slots && slots->Contains(card);
                // With nothing worn in the slot every card counts as better, so an empty weapon
                // slot marks the whole weapon list.
                bool better = marks && (!worn || ZTContext::IsBetterEquipment(hero, worn, card));
                // A shield is no better while a two-handed weapon leaves no hand for it.
                if (card && card->EquipmentCategory == ZTConsts::EquipCategories::Shield && twoHanded) better = false;
                // The fields go in before LoadCurrentEquipment, which draws from them: the mode
                // decides the greying, IsEquipped the backgrounds.
                icon.DetailsMode = detailsMode;
                icon.Equipment = card;
                icon.ItemIdx = index;
                icon.IsEquipped = equipped;
                icon.IsBetterEquipment = better;
                icon.LoadCurrentEquipment();
            },
            category != nullptr);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void EquipmentListPanel::RefreshItems() {
    try {
        for (const auto& icon : itemsIcons)
            if (icon) icon->LoadCurrentEquipment();
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

void EquipmentListPanel::RefreshSelectedItem() {
    try {
        const int selected = GetSelectedIndex();
        // A negative index means that no icon is selected.
        if (selected >= 0 && itemsIcons[static_cast<std::size_t>(selected)])
            itemsIcons[static_cast<std::size_t>(selected)]->LoadCurrentEquipment();
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

bool EquipmentListPanel::TrySelectItem(ZTConsts::EquipCardTypes equipmentType) {
    return SelectFirstWhere([equipmentType](const std::shared_ptr<GameCardEquipment>& card) {
        return card && card->EquipmentType == equipmentType;
    });
}

// Matches by card id, not by pointer, so icons holding another object for the same card are found
// too. Each icon then re-reads its own Equipment, not the card passed in.
void EquipmentListPanel::UpdateEquipmentLevel(const std::shared_ptr<GameCardEquipment>& card) {
    if (!card) return;
    for (const auto& icon : itemsIcons)
        if (icon && icon->Equipment && icon->Equipment->AssignedCardId == card->AssignedCardId)
            icon->UpdateEquipmentLevel();
}

bool EquipmentListPanel::TrySelectItem(const std::shared_ptr<GameCardEquipment>& card) { return SelectSameCard(card); }

}  // namespace kvl
