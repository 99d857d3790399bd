/*
 * Runs the hero management screen as seven tabs, each with a panel, a title and a display stage
 * behind it. The hero tab serves as the menu: its button events lead to SwitchTab, and the back
 * key returns to it before it leaves the screen. ApplyTab stores the chosen tab, and
 * UpdateCurrentTab then brings panels, stages, data and title into line with it. Leaving ends in
 * HandBack, which tells the running GameScene, if there is one, that the screen has closed.
 */
#include "scenes/shells/HeroManagementScene.h"

#include <any>
#include <array>
#include <vector>

#include "core/context/ZTContext.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroManagementScene);

KVL2_DESCRIBED_FIELDS(HeroManagementScene, fields) {
    using S = HeroManagementScene;
    fields.Inherit<ShellScene>()
        .Field("playerHeroPanel", &S::playerHeroPanel)
        .Field("heroStatsPanel", &S::heroStatsPanel)
        .Field("heroEquipmentPanel", &S::heroEquipmentPanel)
        .Field("heroSpellsPanel", &S::heroSpellsPanel)
        .Field("hollowsPanel", &S::hollowsPanel)
        .Field("consumablesPanel", &S::consumablesPanel)
        .Field("questsPanel", &S::questsPanel)
        .Field("hollowDisplay", &S::hollowDisplay)
        .Field("bgOnlyDisplay", &S::bgOnlyDisplay)
        .Field("alliesDisplay", &S::alliesDisplay)
        .Field("consumableDisplay", &S::consumableDisplay)
        .Field("guiCamera", &S::guiCamera);
}

namespace {

using Tab = HeroesManagementTabs;

// The title key of each tab, in the order of their values.
constexpr std::array<std::string_view, 7> kTitleKeys = {"heroManageHero",   "heroManageStats",  "heroManageEquipment",
                                                        "heroManageSpells", "heroManageAllies", "heroManageConsumables",
                                                        "heroManageQuests"};

}  // namespace

// The value indexes the array directly, so it has to be one of the seven tabs. Value 3, for
// instance, gives "heroManageSpells".
std::string_view HeroManagementScene::TitleKeyOf(HeroesManagementTabs tab) {
    return kTitleKeys[static_cast<std::size_t>(tab)];
}

// Gives null for a panel that is not set as well as for a value outside the enum, so callers test
// the result. A new tab needs a case here, a key in kTitleKeys and a higher bound in Panels.
ScreenTabPanel* HeroManagementScene::PanelOf(HeroesManagementTabs tab) const {
    switch (tab) {
        case Tab::PlayerHero:
            return playerHeroPanel.get();
        case Tab::HeroStats:
            return heroStatsPanel.get();
        case Tab::HeroEquipment:
            return heroEquipmentPanel.get();
        case Tab::HeroSpells:
            return heroSpellsPanel.get();
        case Tab::Allies:
            return hollowsPanel.get();
        case Tab::Consumables:
            return consumablesPanel.get();
        case Tab::Quests:
            return questsPanel.get();
    }
    return nullptr;
}

void HeroManagementScene::Start() {
    ShellScene::Start();
    try {
        hollowIconsCache.clear();
        UpdateCurrentGold(false, false, false);
        if (playerHeroPanel) {
            playerHeroPanel->OnButtonHeroStatsClicked += [this] { SwitchTab(Tab::HeroStats); };
            playerHeroPanel->OnButtonHeroEquipmentClicked += [this] { SwitchTab(Tab::HeroEquipment); };
            playerHeroPanel->OnButtonHeroSpellsClicked += [this] { SwitchTab(Tab::HeroSpells); };
            playerHeroPanel->OnButtonHollowsClicked += [this] { SwitchTab(Tab::Allies); };
            playerHeroPanel->OnButtonInventoryClicked += [this] { SwitchTab(Tab::Consumables); };
            playerHeroPanel->OnButtonQuestsClicked += [this] { SwitchTab(Tab::Quests); };
        }
        WarmUpPanels();
        // The first tab is set directly and shown through UpdateCurrentTab, after the menu
        // handlers are attached and the panels warmed up.
        currentTab = Tab::PlayerHero;
        UpdateCurrentTab();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    // Stands outside the try block, so the hint is considered even when the setup above failed
    // part way.
    CheckGameHighlightHelp();
}

// Unset panels stay in the list as null, which keeps each index equal to the value of its tab.
std::vector<ScreenTabPanel*> HeroManagementScene::Panels() const {
    std::vector<ScreenTabPanel*> panels;
    for (int i = 0; i < 7; ++i) panels.push_back(PanelOf(static_cast<Tab>(i)));
    return panels;
}

void HeroManagementScene::ApplyTab(int tab) {
    currentTab = static_cast<Tab>(tab);
    UpdateCurrentTab();
}

void HeroManagementScene::UpdateCurrentTab() {
    bool committed = false;
    // The stats panel is told it is closed on every update to another tab, including the first one
    // from Start, whether or not it was showing. This comes before any data is loaded, and its
    // result matters only to the hero panel, which receives it in LoadData.
    if (currentTab != Tab::HeroStats && heroStatsPanel) committed = heroStatsPanel->StatsPanelClosed();
    ShowPanelOf(static_cast<int>(currentTab));
    // Every tab turns on exactly one of the four stages: hero, stats and equipment share one,
    // spells and quests share the plain background, and allies and consumables have their own. The
    // GUI camera is on for quests alone.
    const bool heroStage =
        currentTab == Tab::PlayerHero || currentTab == Tab::HeroStats || currentTab == Tab::HeroEquipment;
    const bool backgroundStage = currentTab == Tab::HeroSpells || currentTab == Tab::Quests;
    SetActive(hollowDisplay.get(), heroStage);
    SetActive(bgOnlyDisplay.get(), backgroundStage);
    SetActive(alliesDisplay.get(), currentTab == Tab::Allies);
    SetActive(consumableDisplay.get(), currentTab == Tab::Consumables);
    SetActive(guiCamera.get(), currentTab == Tab::Quests);
    switch (currentTab) {
        case Tab::PlayerHero:
            if (playerHeroPanel) playerHeroPanel->LoadData(committed);
            break;
        case Tab::HeroEquipment:
            // Equipment opens on the weapon category each time, whatever was viewed there before.
            if (heroEquipmentPanel) heroEquipmentPanel->LoadData(ZTConsts::EquipCategories::Weapon, false, false);
            break;
        default:
            if (ScreenTabPanel* panel = PanelOf(currentTab)) panel->LoadData();
    }
    SetText(txtTitle.get(), ZRes::GetString(std::string(TitleKeyOf(currentTab))));
}

// The hint needs the level-up help flag and a hero button that exists and is enabled; otherwise
// nothing is shown.
void HeroManagementScene::CheckGameHighlightHelp() {
    if (!ZTContext::GameHelpLevelUp || !playerHeroPanel || !playerHeroPanel->btnHero ||
        !playerHeroPanel->btnHero->IsEnabled)
        return;
    ShowHighlightHelp(&playerHeroPanel->btnHero->transform(), ZHelpRes::GetString("help_levelup2"), false, nullptr,
                      0.1f);
}

// Shown at most once per scene object. The flag is set only after the other conditions hold, so a
// call that comes too early does not use up the hint.
void HeroManagementScene::ShowHelpLevelUpPlayerHero() {
    if (hasShownHeroHelp || !ZTContext::GameHelpLevelUp || !playerHeroPanel || !playerHeroPanel->leftMenuHero) return;
    hasShownHeroHelp = true;
    ShowHighlightHelp(&*playerHeroPanel->leftMenuHero, ZHelpRes::GetString("help_levelup3"), true, nullptr, 0.1f);
}

void HeroManagementScene::ButtonBackClicked() {
    try {
        // An open dialog in the current panel blocks the step back. Without one, leaving from
        // Quests takes two presses: the first goes to the hero tab, the second to the game.
        if (ScreenTabPanel* panel = PanelOf(currentTab); panel && panel->IsDialogOpen()) return;
        if (currentTab == Tab::PlayerHero)
            ReturnToGame();
        else
            SwitchTab(Tab::PlayerHero);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroManagementScene::HandBack() {
    if (GameScene::Instance) GameScene::Instance->HandleHeroesManagementClosed();
}

}  // namespace kvl
