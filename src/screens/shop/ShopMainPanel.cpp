/*
 * Turns presses on the shop's menu into events and decides which buttons show and which can be
 * pressed. Awake connects the buttons to the click methods, which do nothing but raise their
 * event, so opening a tab is up to the listener. InitMerchant has to run before LoadData, which
 * reads the merchant's type to show buttons and the stock to enable them.
 */
#include "screens/shop/ShopMainPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/shells/ShopScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopMainPanel);

KVL2_DESCRIBED_FIELDS(ShopMainPanel, fields) {
    using P = ShopMainPanel;
    fields.Field("btnHollows", &P::btnHollows)
        .Field("btnEquipment", &P::btnEquipment)
        .Field("btnConsumables", &P::btnConsumables)
        .Field("btnVehicles", &P::btnVehicles)
        .Field("btnUpgrades", &P::btnUpgrades)
        .Field("btnRespec", &P::btnRespec)
        .Field("merchantDisplayEnv", &P::merchantDisplayEnv);
}

void ShopMainPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<ShopScene>(true);
        // A stage that is already set wins over the one found in the scene.
        if (!merchantDisplayEnv && parentScene && parentScene->merchantDisplay)
            merchantDisplayEnv = parentScene->merchantDisplay->GetComponentInChildren<MerchantDisplayEnv>(true);
        // Pairs each button with its method so that one loop can connect them all; a missing
        // button is skipped there, and the order has no effect.
        const std::pair<StdButton*, void (ShopMainPanel::*)()> bindings[] = {
            {btnHollows.get(), &ShopMainPanel::ButtonHollowsClick},
            {btnEquipment.get(), &ShopMainPanel::ButtonEquipmentClick},
            {btnConsumables.get(), &ShopMainPanel::ButtonConsumablesClick},
            {btnVehicles.get(), &ShopMainPanel::ButtonVehiclesClick},
            {btnUpgrades.get(), &ShopMainPanel::ButtonUpgradesClick},
            {btnRespec.get(), &ShopMainPanel::ButtonRespecClick}};
        Ref<ShopMainPanel> self(this);
        for (const auto& binding : bindings) {
            if (!binding.first) continue;
            // No token is kept to unsubscribe with, so the handler holds a Ref to the panel and
            // tests it at each click instead of trusting this. The method pointer is copied
            // because the table ends with Awake.
            binding.first->OnClick += [self, handler = binding.second] {
                if (self) (self.get()->*handler)();
            };
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ShopMainPanel::InitMerchant(std::shared_ptr<MerchantStatus> value) {
    try {
        merchant = std::move(value);
        // The type comes from the save slot and not from the merchant, so it is set even when the
        // merchant is null.
        merchantType = ZTContext::RequireSlot().MerchantType;
        if (merchantDisplayEnv) merchantDisplayEnv->SetMerchant(merchantType, false);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopMainPanel::LoadData() {
    ScreenTabPanel::LoadData();
    const SaveSlotStatus& slot = ZTContext::RequireSlot();
    // One answer decides two buttons: a merchant without hollows shows neither btnHollows nor
    // btnRespec.
    const bool hollows = LevelHelper::MerchantHasHollows(merchantType);
    const bool vehicles = LevelHelper::MerchantHasVehicles(merchantType);
    SetActive(btnHollows.get(), hollows);
    // With no unlocked enemy the button still shows where the merchant has hollows, but cannot be
    // pressed.
    if (btnHollows) btnHollows->SetEnabled(!slot.UnlockedEnemies.empty());
    SetActive(btnEquipment.get(), true);
    // A missing merchant counts as an empty stock: the button shows but is disabled. Buying the
    // last card has the same effect at the next load.
    if (btnEquipment) btnEquipment->SetEnabled(merchant && !merchant->Equipments.empty());
    SetActive(btnConsumables.get(), true);
    if (btnConsumables) btnConsumables->SetEnabled(merchant && !merchant->Items.empty());
    // Whether a vehicle can be bought is the vehicles tab's to tell.
    SetActive(btnVehicles.get(), vehicles);
    SetActive(btnUpgrades.get(), true);
    // This one depends on the cards in the save slot, so it stays usable when the merchant has
    // sold out.
    if (btnUpgrades) btnUpgrades->SetEnabled(!slot.Equipments.empty());
    SetActive(btnRespec.get(), hollows);
    // The gold plays no part here; the respec tab checks it when an offer is pressed.
    if (btnRespec) btnRespec->SetEnabled(true);
    if (merchantDisplayEnv) merchantDisplayEnv->RefreshAnimator();
}

// The button and its event have different names: btnHollows raises OnButtonAlliesClicked. As in
// the methods below, a press without a listener does nothing.
void ShopMainPanel::ButtonHollowsClick() {
    if (!OnButtonAlliesClicked.empty()) OnButtonAlliesClicked.Invoke();
}
void ShopMainPanel::ButtonEquipmentClick() {
    if (!OnButtonEquipmentClicked.empty()) OnButtonEquipmentClicked.Invoke();
}
void ShopMainPanel::ButtonVehiclesClick() {
    if (!OnButtonVehiclesClicked.empty()) OnButtonVehiclesClicked.Invoke();
}
void ShopMainPanel::ButtonConsumablesClick() {
    if (!OnButtonConsumablesClicked.empty()) OnButtonConsumablesClicked.Invoke();
}
void ShopMainPanel::ButtonUpgradesClick() {
    if (!OnButtonUpgradesClicked.empty()) OnButtonUpgradesClicked.Invoke();
}
void ShopMainPanel::ButtonRespecClick() {
    if (!OnButtonRespecClicked.empty()) OnButtonRespecClicked.Invoke();
}

// The buttons sit together under pnlMenu. The merchant's stage and the parent scene are not set
// here but looked up in Awake.
KVL2_TEMPLATE("ShopScene/ShopMainPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopMainPanel>();
    GameObject& menu = ui_parts::Part(root, "pnlMenu");
    panel.btnHollows = &widget_parts::StdButtonPart(menu, "btnHollows");
    panel.btnEquipment = &widget_parts::StdButtonPart(menu, "btnEquipment");
    panel.btnVehicles = &widget_parts::StdButtonPart(menu, "btnVehicles");
    panel.btnConsumables = &widget_parts::StdButtonPart(menu, "btnConsumables");
    panel.btnUpgrades = &widget_parts::StdButtonPart(menu, "btnUpgrades");
    panel.btnRespec = &widget_parts::StdButtonPart(menu, "btnRespec");
});

}  // namespace kvl
