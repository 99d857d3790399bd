/*
 * Draws one card of a list and reports clicks on it with the card and its index. The owner either
 * sets the public fields and calls LoadCurrentEquipment, as the list does, or passes everything to
 * SetCurrentEquipment, which does the same. Loading can be repeated at will: it reads the stored
 * fields and the card afresh, then settles greying and backgrounds.
 */
#include "screens/equipment/EquipmentSelectableIconPanel.h"

#include <exception>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentSelectableIconPanel);

void EquipmentSelectableIconPanel::Awake() {
    // The images are looked up before the base's Awake, so that they are there for the overridden
    // ApplySelectedLook.
    Bind();
    SelectableIconPanel::Awake();
}

void EquipmentSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    auto find = [&root]<typename T>(Ref<T>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
    };
    find(imgBgEquippedNormal, "imgBgEquippedNormal");
    find(imgBgEquippedSelected, "imgBgEquippedSelected");
    find(imgBetterEquipment, "imgBetterEquipment");
    find(imgIconBg, "imgIconBg");
    find(imgEquipmentIcon, "imgEquipmentIcon");
    find(txtName, "txtName");
    find(txtStats, "txtStats");
    if (!costPanel) costPanel = root.GetComponentInChildren<DetailsCostPanel>(true);
}

void EquipmentSelectableIconPanel::SetCurrentEquipment(ZTConsts::DetailsModes detailsMode,
                                                       std::shared_ptr<GameCardEquipment> card, int index,
                                                       bool isEquipped, bool isBetter) {
    DetailsMode = detailsMode;
    Equipment = std::move(card);
    ItemIdx = index;
    IsEquipped = isEquipped;
    IsBetterEquipment = isBetter;
    LoadCurrentEquipment();
}

void EquipmentSelectableIconPanel::LoadCurrentEquipment() {
    try {
        Bind();
        // Without a card the icon keeps what it last showed; it is not hidden.
        if (!Equipment) return;
        const GameCardEquipment& card = *Equipment;
        SetText(txtName.get(), card.Name);
        if (imgIconBg) imgIconBg->set_color(CardsHelper::GetRarityBackgroundColor(card.Rarity));
        SetActive(imgBetterEquipment.get(), IsBetterEquipment);
        UpdateEquipmentLevel();
        if (imgEquipmentIcon) imgEquipmentIcon->sprite = LevelPrefabs::GetEquipmentIcon(Equipment.get());
        if (DetailsMode == ZTConsts::DetailsModes::ShopPurchase && ZTContext::Slot) {
            const auto& slot = *ZTContext::Slot;
            // Being short of one currency is enough. Example: a price of 120 gold greys the card
            // at 100 gold, however many gems there are, while exactly 120 will do. The result is
            // set both ways, so a reload after the player's gold has grown clears the grey.
            set_IsGrayed(slot.PlayerGold < card.GoldCost() || slot.PlayerKelvars < card.KelvarsCost() ||
                         ZTContext::PlayerGems() < card.GemsCost());
        } else {
            // Outside the shop the grey state is only redrawn, not changed.
            ApplyGrayedLook();
        }
        ApplySelectedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void EquipmentSelectableIconPanel::UpdateEquipmentLevel() {
    if (!Equipment) return;
    SetText(txtStats.get(), CardsHelper::GetEquipAttributeDesc(*Equipment, 75));
    if (costPanel) costPanel->SetCosts(Equipment->GemsCost(), Equipment->GoldCost(), Equipment->KelvarsCost());
}

// Picks one background out of four. Example: a worn, selected card shows imgBgEquippedSelected
// alone; once deselected, imgBgEquippedNormal alone. Both pairs are set each time because
// IsEquipped can change between two loads.
void EquipmentSelectableIconPanel::ApplySelectedLook() {
    // A worn card keeps its own pair of backgrounds; the other pair stays hidden.
    Image* selected = IsEquipped ? imgBgEquippedSelected.get() : imgBgSelected.get();
    Image* normal = IsEquipped ? imgBgEquippedNormal.get() : imgBgNormal.get();
    Image* otherSelected = IsEquipped ? imgBgSelected.get() : imgBgEquippedSelected.get();
    Image* otherNormal = IsEquipped ? imgBgNormal.get() : imgBgEquippedNormal.get();
    SetActive(otherSelected, false);
    SetActive(otherNormal, false);
    SetActive(selected, _isSelected);
    SetActive(normal, !_isSelected);
    Pop(PopStyle::Item);
}

void EquipmentSelectableIconPanel::RaiseClicked() {
    if (!OnEquipmentButtonClicked.empty()) OnEquipmentButtonClicked.Invoke(Equipment, ItemIdx);
}

}  // namespace kvl
