/*
 * Fills a panel with one consumable's texts and passes its two button presses on as events.
 * SetConsumable stores the card and its index, and the click handlers later send out that same
 * pair, so a press refers to the card set last. The parts are found by name on demand, from Awake
 * or from SetConsumable, whichever runs first.
 */
#include "screens/ConsumableDetailsPanel.h"

#include <string>
#include <utility>

#include "core/SceneObjectExtensions.h"
#include "core/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/GameCardItem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableDetailsPanel);

void ConsumableDetailsPanel::Awake() {
    Bind();
    // The listeners capture a Ref and test it, so a click that finds the panel gone does nothing.
    Ref<ConsumableDetailsPanel> self(this);
    AddButtonOnClickListener(btnUse.get(), [self] {
        if (self) self->ButtonUseClicked();
    });
    AddButtonOnClickListener(btnDrop.get(), [self] {
        if (self) self->ButtonDropClicked();
    });
}

void ConsumableDetailsPanel::Bind() {
    GameObject& root = gameObject();
    if (!pnlContent) pnlContent = SceneObjectExtensions::FindByName(&root, "pnlContent", true);
    if (!txtTitle) txtTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtTitle", true);
    if (!txtDescription) txtDescription = SceneObjectExtensions::FindByName<Text>(&root, "txtDescription", true);
    if (!txtQuantity) txtQuantity = SceneObjectExtensions::FindByName<Text>(&root, "txtQuantity", true);
    if (!btnUse) btnUse = SceneObjectExtensions::FindByName<Button>(&root, "btnUse", true);
    if (!btnDrop) btnDrop = SceneObjectExtensions::FindByName<Button>(&root, "btnDrop", true);
}

void ConsumableDetailsPanel::SetConsumable(std::shared_ptr<GameCardItem> card, int index) {
    Bind();
    Item = std::move(card);
    // Without a card the caller's index is dropped: SetConsumable(nullptr, 4) stores -1.
    ItemIdx = Item ? index : -1;
    SetActive(pnlContent.get(), Item != nullptr);
    // DetailsMode is read here, so a mode set later shows on the buttons from the next
    // SetConsumable.
    const bool inGame = DetailsMode == DetailsModes::InGameInventory;
    SetActive(btnUse.get(), Item && inGame);
    SetActive(btnDrop.get(), Item && inGame);
    if (!Item) return;
    SetText(txtTitle.get(), Item->Name);
    SetText(txtDescription.get(), Item->Description);
    SetText(txtQuantity.get(), ZTHelper::FormatValue(Item->InventoryQuantity));
}

void ConsumableDetailsPanel::ButtonUseClicked() {
    if (Item && !OnButtonUseClicked.empty()) OnButtonUseClicked.Invoke(Item, ItemIdx);
}

void ConsumableDetailsPanel::ButtonDropClicked() {
    if (Item && !OnButtonDropClicked.empty()) OnButtonDropClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
