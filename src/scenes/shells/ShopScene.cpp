/*
 * Drives the shop by one piece of state, currentTab: button events and the back key call
 * SwitchTab, the shell fades to black, and ApplyTab stores the tab and lets UpdateCurrentTab show
 * its panel, stage, data and title. Start loads the merchant first and then hands the same object
 * to the panels that trade with it. A companion tutorial runs alongside, its steps chained through
 * callbacks. Purchases come back through AfterPurchase, which refreshes the list on show.
 */
#include "scenes/shells/ShopScene.h"

#include <any>
#include <array>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopScene);

KVL2_DESCRIBED_FIELDS(ShopScene, fields) {
    using S = ShopScene;
    // Brings in the title, counter and coin fields that ShellScene describes, so only the shop's
    // own are listed here.
    fields.Inherit<ShellScene>()
        .Field("mainPanel", &S::mainPanel)
        .Field("alliesPanel", &S::alliesPanel)
        .Field("equipmentPanel", &S::equipmentPanel)
        .Field("vehiclesPanel", &S::vehiclesPanel)
        .Field("consumablesPanel", &S::consumablesPanel)
        .Field("upgradesPanel", &S::upgradesPanel)
        .Field("equipmentEnchantPanel", &S::equipmentEnchantPanel)
        .Field("respecPanel", &S::respecPanel)
        .Field("merchantDisplay", &S::merchantDisplay)
        .Field("allyDisplayEnv", &S::allyDisplayEnv)
        .Field("equipmentDisplay", &S::equipmentDisplay)
        .Field("vehicleDisplay", &S::vehicleDisplay)
        .Field("consumableDisplay", &S::consumableDisplay)
        .Field("respecDisplay", &S::respecDisplay);
}

namespace {

using Tab = ShopTabs;

// The title key of each tab, in the order of their values.
constexpr std::array<std::string_view, 8> kTitleKeys = {
    "shopTitle",       "heroManageAllies",   "heroManageEquipment",        "heroManageVehicles",
    "showConsumables", "heroManageUpgrades", "heroManageEquipmentEnchant", "heroManageRespec"};

// Must match the number of ShopTabs values and of title keys. Panels() counts from 0 to 7 with it,
// and a tab beyond it would be neither warmed up nor hidden.
constexpr int kTabCount = 8;

}  // namespace

// Indexes without a range check, so the tab must be one of the declared values. Upgrades, value 5,
// gives "heroManageUpgrades".
std::string_view ShopScene::TitleKeyOf(ShopTabs tab) { return kTitleKeys[static_cast<std::size_t>(tab)]; }

// The result is null for an unassigned panel as well as for a value outside the enum, so callers
// test it before use.
ScreenTabPanel* ShopScene::PanelOf(ShopTabs tab) const {
    switch (tab) {
        case Tab::Main:
            return mainPanel.get();
        case Tab::Allies:
            return alliesPanel.get();
        case Tab::Equipment:
            return equipmentPanel.get();
        case Tab::Vehicles:
            return vehiclesPanel.get();
        case Tab::Consumables:
            return consumablesPanel.get();
        case Tab::Upgrades:
            return upgradesPanel.get();
        case Tab::EquipmentEnchant:
            return equipmentEnchantPanel.get();
        case Tab::Respec:
            return respecPanel.get();
    }
    return nullptr;
}

// The merchant is read before any panel receives it, and the panels are warmed up before they are
// given it. The first tab is shown directly through UpdateCurrentTab, without the tab fade. An
// exception skips the remaining steps of the block, but the help check after it still runs.
void ShopScene::Start() {
    ShellScene::Start();
    try {
        LoadMerchant();
        UpdateCurrentGold(false, false, false);
        // The main menu has no entry for the enchant tab; that one is reached through
        // OpenEquipmentEnchant with a card.
        if (mainPanel) {
            mainPanel->OnButtonAlliesClicked += [this] { SwitchTab(Tab::Allies); };
            mainPanel->OnButtonEquipmentClicked += [this] { SwitchTab(Tab::Equipment); };
            mainPanel->OnButtonVehiclesClicked += [this] { SwitchTab(Tab::Vehicles); };
            mainPanel->OnButtonConsumablesClicked += [this] { SwitchTab(Tab::Consumables); };
            mainPanel->OnButtonUpgradesClicked += [this] { SwitchTab(Tab::Upgrades); };
            mainPanel->OnButtonRespecClicked += [this] { SwitchTab(Tab::Respec); };
        }
        WarmUpPanels();
        if (mainPanel) mainPanel->InitMerchant(merchant);
        if (equipmentPanel) equipmentPanel->merchant = merchant;
        if (consumablesPanel) consumablesPanel->merchant = merchant;
        if (vehiclesPanel) vehiclesPanel->InitMerchant(merchant);
        currentTab = Tab::Main;
        UpdateCurrentTab();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    // Has to follow UpdateCurrentTab, which activates the main panel: the check wants its button
    // active in the hierarchy.
    CheckGameHighlightHelp();
}

void ShopScene::LoadMerchant() {
    SaveSlotStatus& slot = ZTContext::RequireSlot();
    std::string locationId;
    if (GameScene::Instance) {
        locationId = GameScene::Instance->SceneLocationId();
    } else {
        // Without a location the slot itself is changed, not just the lookup below, so later
        // readers of the slot also see this merchant type.
        slot.MerchantType = ZTConsts::MerchantTypes::Underworld1;
        locationId = "UWORLD_BASE";
    }
    // Having no primary quest is allowed; the lookup then gets an empty quest id.
    auto quest = ZTContext::GetCurrentPrimaryQuest();
    merchant = CardsHelper::GetMerchant(locationId, slot.MerchantId, static_cast<int>(slot.MerchantType),
                                        quest ? quest->QuestId : std::string());
}

std::vector<ScreenTabPanel*> ShopScene::Panels() const {
    std::vector<ScreenTabPanel*> panels;
    // Null panels are pushed too, because ShowPanelOf compares positions with tab values.
    for (int i = 0; i < kTabCount; ++i) panels.push_back(PanelOf(static_cast<Tab>(i)));
    return panels;
}

void ShopScene::ApplyTab(int tab) {
    currentTab = static_cast<Tab>(tab);
    UpdateCurrentTab();
}

// The card goes to the panel before the switch, since UpdateCurrentTab loads nothing for the
// enchant tab.
void ShopScene::OpenEquipmentEnchant(std::shared_ptr<GameCardEquipment> card) {
    if (equipmentEnchantPanel) equipmentEnchantPanel->SetEquipment(std::move(card));
    SwitchTab(Tab::EquipmentEnchant);
}

// Brings the whole screen in line with currentTab, which must be set beforehand. Panel and stages
// come first, then the data, the title and lastly the help, which points at parts of the panel
// just shown.
void ShopScene::UpdateCurrentTab() {
    ShowPanelOf(static_cast<int>(currentTab));
    SetActive(merchantDisplay.get(), currentTab == Tab::Main);
    SetActive(allyDisplayEnv.get(), currentTab == Tab::Allies);
    // Three tabs share this stage, so moving between Upgrades and EquipmentEnchant leaves it on.
    SetActive(equipmentDisplay.get(),
              currentTab == Tab::Equipment || currentTab == Tab::Upgrades || currentTab == Tab::EquipmentEnchant);
    SetActive(vehicleDisplay.get(), currentTab == Tab::Vehicles);
    SetActive(consumableDisplay.get(), currentTab == Tab::Consumables);
    SetActive(respecDisplay.get(), currentTab == Tab::Respec);
    // The flag works for one update only. Coming back from the enchant tab, it spares the upgrades
    // panel a LoadData that would start again from the Weapon category; the next switch loads
    // normally.
    if (skipUpdateData) {
        skipUpdateData = false;
    } else {
        switch (currentTab) {
            case Tab::Allies:
                if (alliesPanel) alliesPanel->LoadData();
                break;
            case Tab::Equipment:
                if (equipmentPanel) equipmentPanel->LoadData(nullptr);
                break;
            case Tab::Vehicles:
                if (vehiclesPanel) vehiclesPanel->LoadData();
                break;
            case Tab::Consumables:
                if (consumablesPanel) consumablesPanel->LoadData();
                break;
            case Tab::Upgrades:
                if (upgradesPanel) upgradesPanel->LoadData(ZTConsts::EquipCategories::Weapon, false);
                break;
            default:
                break;
        }
    }
    SetText(txtTitle.get(), ZRes::GetString(std::string(TitleKeyOf(currentTab))));
    // Kept outside the switch above, so the main panel loads its data even when skipUpdateData
    // suppressed the rest.
    if (currentTab == Tab::Main && mainPanel) mainPanel->LoadData();
    ManageGameHelpOnTabChanged();
}

// First step of the companion help: points at the main panel's button, provided the help is
// running and the button can be used at that moment.
void ShopScene::CheckGameHighlightHelp() {
    if (!ZTContext::GameHelpShopCompanions || !mainPanel || !mainPanel->btnHollows) return;
    if (!mainPanel->btnHollows->gameObject().activeInHierarchy() || !mainPanel->btnHollows->IsEnabled) return;
    ShowHighlightHelp(&mainPanel->btnHollows->transform(), ZHelpRes::GetString("help_companions2"), false, nullptr,
                      0.1f);
}

void ShopScene::ManageGameHelpOnTabChanged() {
    if (!ZTContext::GameHelpShopCompanions || currentTab != Tab::Allies || isHelpAlliesShown || !alliesPanel) return;
    // Set before the highlight opens, so returning to the allies tab during the same shop visit
    // does not start the explanation again.
    isHelpAlliesShown = true;
    Ref<ShopScene> self(this);
    ShowHighlightHelp(
        alliesPanel->classesListPanel ? &alliesPanel->classesListPanel->transform() : nullptr,
        ZHelpRes::GetString("help_companions3"), true,
        [self] {
            if (self) self->ContinueShowHelp(true, false);
        },
        0.1f);
}

// Each step's callback calls this again with the flags for the next one: (true, false) explains
// the ally list, its callback passes (false, true) for the purchase button, and that step has no
// callback. Any other call, or a missing allies panel, hides the help. If both flags were true,
// the list would win.
void ShopScene::ContinueShowHelp(bool showAllyList, bool showPurchaseButton) {
    Ref<ShopScene> self(this);
    if (showAllyList && alliesPanel) {
        ShowHighlightHelp(
            alliesPanel->allyListPanel ? &alliesPanel->allyListPanel->transform() : nullptr,
            ZHelpRes::GetString("help_companions4"), true,
            [self] {
                if (self) self->ContinueShowHelp(false, true);
            },
            0.1f);
    } else if (showPurchaseButton && alliesPanel) {
        ShowHighlightHelp(alliesPanel->GetBtnPurchaseTransform(), ZHelpRes::GetString("help_companions5"), true,
                          nullptr, 0.1f);
    } else {
        HideHelp();
    }
}

void ShopScene::ShowIAPConfirmDialog() {
    try {
        // One offer at a time: a second purchase press while it shows asks nothing more.
        if (baseConfirmDlg) return;
        ConfirmDialog* box =
            CreateConfirmDialog(ZRes::GetString("stdDialogTitle"), ZRes::GetString("shopnotenoughresources"),
                                ConfirmDialogSizes::Medium, true);
        box->ConfirmDialogClosed += [this](ConfirmDialog&, bool result) {
            if (result) {
                try {
                    Ref<ShopScene> self(this);
                    // The store can report back long after this handler has returned, so its
                    // callback holds a checked reference instead of the bare pointer.
                    OpenIAPDialog([self] {
                        if (self) self->MarketplaceDlg_OnMarketplaceItemPurchased();
                    });
                } catch (const std::exception& e) {
                    HandleException(e, "", true);
                }
            }
            // Reached for either answer, and also when opening the store failed, because the inner
            // catch keeps the exception from passing this line.
            DestroyConfirmDialog();
        };
        box->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Runs after the counters have been updated. The other tabs have no list refreshed here.
void ShopScene::AfterPurchase() {
    if (currentTab == Tab::Equipment && equipmentPanel) equipmentPanel->RefreshList();
    if (currentTab == Tab::Allies && alliesPanel) alliesPanel->RefreshList();
}

// Steps back one level: EquipmentEnchant to Upgrades, the remaining tabs to Main, and Main out of
// the shop.
void ShopScene::ButtonBackClicked() {
    try {
        // An open dialog on the current panel swallows the press, so the tab does not change
        // underneath it.
        if (ScreenTabPanel* panel = PanelOf(currentTab); panel && panel->IsDialogOpen()) return;
        switch (currentTab) {
            case Tab::Main:
                ReturnToGame();
                break;
            case Tab::EquipmentEnchant:
                // The upgrades panel is refreshed by hand here, because the flag set below makes
                // the coming tab update skip its LoadData.
                if (upgradesPanel) {
                    upgradesPanel->LoadEquipmentDetails(false);
                    upgradesPanel->RefreshListItem();
                }
                // Must be set before SwitchTab: without a fader the tab is applied inside that
                // call.
                skipUpdateData = true;
                SwitchTab(Tab::Upgrades);
                break;
            case Tab::Upgrades:
                if (upgradesPanel) upgradesPanel->CloseDisassembleResultDialog();
                SwitchTab(Tab::Main);
                break;
            default:
                SwitchTab(Tab::Main);
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void ShopScene::HandBack() {
    // A shop opened without a location has nobody to notify.
    if (GameScene::Instance) GameScene::Instance->HandleShopClosed();
}

}  // namespace kvl
