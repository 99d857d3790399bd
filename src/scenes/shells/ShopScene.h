#pragma once

#include <memory>
#include <string>

#include "core/slot/MerchantStatus.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/shells/ShellScene.h"
#include "screens/shop/ShopAlliesPanel.h"
#include "screens/shop/ShopConsumablesPanel.h"
#include "screens/shop/ShopEquipmentEnchantPanel.h"
#include "screens/shop/ShopEquipmentPanel.h"
#include "screens/shop/ShopMainPanel.h"
#include "screens/shop/ShopPointsResetPanel.h"
#include "screens/shop/ShopUpgradesPanel.h"
#include "screens/shop/ShopVehiclesPanel.h"

namespace kvl {

/// The tabs of the shop shell.
enum class ShopTabs : int {
    Main = 0,
    Allies = 1,
    Equipment = 2,
    Vehicles = 3,
    Consumables = 4,
    Upgrades = 5,
    EquipmentEnchant = 6,
    Respec = 7
};

// The shop shell a location loads over itself when the player talks to a merchant: eight tab panels, each
// with its preview stage.
class ShopScene : public ShellScene {
public:
    Ref<ShopMainPanel> mainPanel;
    Ref<ShopAlliesPanel> alliesPanel;
    Ref<ShopEquipmentPanel> equipmentPanel;
    Ref<ShopVehiclesPanel> vehiclesPanel;
    Ref<ShopConsumablesPanel> consumablesPanel;
    Ref<ShopUpgradesPanel> upgradesPanel;
    Ref<ShopEquipmentEnchantPanel> equipmentEnchantPanel;
    Ref<ShopRespecPanel> respecPanel;
    Ref<GameObject> merchantDisplay;
    Ref<GameObject> allyDisplayEnv;
    Ref<GameObject> equipmentDisplay;
    Ref<GameObject> vehicleDisplay;
    Ref<GameObject> consumableDisplay;
    Ref<GameObject> respecDisplay;

    ShopTabs currentTab = ShopTabs::Main;
    bool skipUpdateData = false;
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;
    bool isHelpAlliesShown = false;

    /// The panel of a tab.
    ScreenTabPanel* PanelOf(ShopTabs tab) const;
    /// The title key of a tab.
    static std::string_view TitleKeyOf(ShopTabs tab);

    void Start() override;
    void ButtonBackClicked() override;

    /// Reads the merchant of the open shop: the slot's, at the location shown; the base's without a location.
    void LoadMerchant();
    /// Switches to a tab behind the tab fade.
    void SwitchTab(ShopTabs tab) { SwitchToTab(static_cast<int>(tab)); }
    /// Hands a card to the enchant panel and switches to it.
    void OpenEquipmentEnchant(std::shared_ptr<GameCardEquipment> card);
    /// Asks whether to open the store when the player lacks gold, kelvars or gems.
    void ShowIAPConfirmDialog();
    /// The later steps of the companion help.
    void ContinueShowHelp(bool showAllyList, bool showPurchaseButton);

protected:
    std::vector<ScreenTabPanel*> Panels() const override;
    void ApplyTab(int tab) override;
    std::string ShellSceneName() const override { return "ShopScene"; }
    void HandBack() override;
    void AfterPurchase() override;

private:
    void UpdateCurrentTab();
    void CheckGameHighlightHelp();
    void ManageGameHelpOnTabChanged();
};

}  // namespace kvl
