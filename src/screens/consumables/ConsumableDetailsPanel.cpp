/*
 * Shows one consumable with texts, picture, price and action buttons chosen by DetailsMode.
 * SetConsumable does the whole refill: it binds the parts, stores the card and index, writes the
 * texts, hides all buttons and then shows those the mode allows. The click handlers later read the
 * stored card, index and mode and raise the matching event, leaving the actual purchase, use or
 * drop to whoever listens.
 */
#include "screens/consumables/ConsumableDetailsPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableDetailsPanel);

namespace {

// The label is shrunk to 80% while the number keeps the full text size and gets its own colour.
std::string Highlighted(const std::string& key, int value) {
    return "<size=80%>" + ZRes::GetString(key) + ":</size> <color=#f1d852>" + std::to_string(value) + "</color>";
}

// The first number is the free places, not the used ones: a hero with 3 free places in an
// inventory of 20 gives 3/20.
std::string SpaceLine() {
    const auto space = ConsumableDetailsPanel::HeroInventorySpace();
    return "<size=75%>" + ZRes::GetString("gameItemsAvailable") + ":</size> <color=#ff6e48>" +
           std::to_string(space.free) + "/" + std::to_string(space.size) + "</color>";
}

}  // namespace

ConsumableDetailsPanel::InventorySpace ConsumableDetailsPanel::HeroInventorySpace() {
    // The slot is tested before Hero() is asked for, so without a loaded slot the result is the
    // zero pair. In the shop that counts as a full inventory, and the locked button appears
    // instead of the buy button.
    auto hero = ZTContext::Slot ? ZTContext::Hero() : nullptr;
    if (!hero) return {};
    return {hero->GetInventorySpace(), hero->GetCurrentInventorySize()};
}

void ConsumableDetailsPanel::Awake() {
    Bind();
    // Kept apart from Bind, which runs again on each SetConsumable call.
    BindActionButtons();
    InitGUI();
}

// Fills in just the references that are still empty, so it can be called repeatedly and keeps
// parts that were assigned beforehand.
void ConsumableDetailsPanel::Bind() {
    FindActionButtons();
    GameObject& root = gameObject();
    auto text = [&](Ref<Text>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<Text>(&root, name, true);
    };
    auto button = [&](Ref<StdButton>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<StdButton>(&root, name, true);
    };
    if (!pnlContent) pnlContent = SceneObjectExtensions::FindByName(&root, "pnlContent", true);
    text(txtName, "txtName");
    text(txtInventoryLabel, "txtInventoryLabel");
    text(txtInventoryQuantity, "txtInventoryQuantity");
    text(txtSaleQuantity, "txtSaleQuantity");
    text(txtInventorySpace, "txtInventorySpace");
    text(txtDescription, "txtDescription");
    if (!CostPanel) CostPanel = root.GetComponentInChildren<DetailsCostPanel>(true);
    if (!imgIcon) imgIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgIcon", true);
    button(btnAction1Locked, "btnAction1Locked");
}

void ConsumableDetailsPanel::SetConsumable(std::shared_ptr<GameCardItem> card, int index) {
    try {
        Bind();
        Consumable = std::move(card);
        ItemIdx = index;
        // Without a card the old texts stay in the hidden content, and the click handlers do
        // nothing because Consumable is null.
        SetActive(pnlContent.get(), Consumable != nullptr);
        if (!Consumable) return;
        const GameCardItem& item = *Consumable;
        // This is the count the save slot holds of the item's type, and it is separate from the
        // card's own InventoryQuantity. In the shop the latter is the stock on sale: 2 held and a
        // card quantity of 5 show as 2 in the inventory line and 5 in the sale line.
        const int held = ZTContext::Slot ? ZTContext::Slot->GetItemQuantityByType(item.ItemType) : 0;
        SetText(txtName.get(), item.Name);
        // The flag is true in the shop alone, so the other two modes share the same form of the
        // description.
        SetText(txtDescription.get(), item.GetCardDescription(DetailsMode == DetailsModes::ShopPurchase));
        switch (DetailsMode) {
            case DetailsModes::ShopPurchase:
                SetTextAndActive(txtInventoryQuantity.get(), Highlighted("itemInInventory", held));
                SetTextAndActive(txtSaleQuantity.get(), Highlighted("itemForSale", item.InventoryQuantity));
                SetTextAndActive(txtInventorySpace.get(), SpaceLine());
                break;
            case DetailsModes::InGameInventory:
                SetTextAndActive(txtInventoryLabel.get(), ZRes::GetString("itemInInventory"));
                SetTextAndActive(txtInventoryQuantity.get(), std::to_string(held));
                // The sale count belongs to the shop, so both other modes hide its text.
                SetActive(txtSaleQuantity.get(), false);
                break;
            case DetailsModes::ConsumablesManagement:
                SetTextAndActive(txtInventoryQuantity.get(), Highlighted("itemInInventory", item.InventoryQuantity));
                SetActive(txtSaleQuantity.get(), false);
                SetTextAndActive(txtInventorySpace.get(), SpaceLine());
                break;
        }
        if (imgIcon) imgIcon->sprite = LevelPrefabs::GetItemIcon(item);
        // An icon without a sprite is hidden rather than left as an empty image.
        SetActive(imgIcon.get(), imgIcon && imgIcon->sprite);

        // Everything is hidden before the mode shows its own buttons, so nothing remains from the
        // previous fill. When a purchase takes the last free place, the next fill must replace the
        // buy button with the locked one, not show both.
        for (StdButton* button : {btnAction1.get(), btnAction2.get(), btnAction3.get(), btnAction1Locked.get()})
            SetActive(button, false);
        SetActive(CostPanel.get(), false);
        auto show = [this](StdButton* button, const char* key) {
            if (!button) return;
            SetActive(button, true);
            button->SetText(ZRes::GetString(key));
        };
        switch (DetailsMode) {
            case DetailsModes::ShopPurchase:
                SetActive(CostPanel.get(), true);
                if (CostPanel) CostPanel->SetCosts(item.GemsCost(), item.GoldCost(), item.KelvarsCost());
                // The space is read afresh on every fill, so the button is right as of the last
                // SetConsumable call; a change in the inventory needs another call to show up.
                if (HeroInventorySpace().free <= 0)
                    show(btnAction1Locked.get(), "itemInventoryFull");
                else
                    show(btnAction1.get(), "itemBuy");
                break;
            case DetailsModes::InGameInventory:
                show(btnAction1.get(), "itemUse");
                show(btnAction2.get(), "itemDrop");
                break;
            // Management only displays the card, so the buttons and the price stay hidden as set
            // above.
            case DetailsModes::ConsumablesManagement:
                break;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// One button serves two modes, so the mode decides which event is raised. The use event carries
// the index so that the host can find the entry in its list; the purchase event carries just the
// card. In management mode a click does nothing.
void ConsumableDetailsPanel::BtnAction1Clicked() {
    if (!Consumable) return;
    if (DetailsMode == DetailsModes::InGameInventory) {
        if (!OnButtonUseClicked.empty()) OnButtonUseClicked.Invoke(Consumable, ItemIdx);
    } else if (DetailsMode == DetailsModes::ShopPurchase) {
        if (!OnButtonPurchaseClicked.empty()) OnButtonPurchaseClicked.Invoke(Consumable);
    }
}

void ConsumableDetailsPanel::BtnAction2Clicked() {
    if (Consumable && DetailsMode == DetailsModes::InGameInventory && !OnButtonDropClicked.empty())
        OnButtonDropClicked.Invoke(Consumable, ItemIdx);
}

}  // namespace kvl
