#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/images/Sprite.h"
#include "scenes/shells/ShellScene.h"
#include "screens/manage/ManageAlliesPanel.h"
#include "screens/manage/ManageConsumablesPanel.h"
#include "screens/manage/ManageHeroEquipmentPanel.h"
#include "screens/manage/ManageHeroSpellsPanel.h"
#include "screens/manage/ManageHeroStatsPanel.h"
#include "screens/manage/ManagePlayerHeroPanel.h"
#include "screens/manage/ManageQuestsPanel.h"

namespace kvl {

/// The tabs of the hero-management shell.
enum class HeroesManagementTabs : int {
    PlayerHero = 0,
    HeroStats = 1,
    HeroEquipment = 2,
    HeroSpells = 3,
    Allies = 4,
    Consumables = 5,
    Quests = 6
};

// The hero-management shell a location loads over itself: seven tab panels, each with its preview stage.
class HeroManagementScene : public ShellScene {
public:
    Ref<ManagePlayerHeroPanel> playerHeroPanel;
    Ref<ManageHeroStatsPanel> heroStatsPanel;
    Ref<ManageHeroEquipmentPanel> heroEquipmentPanel;
    Ref<ManageHeroSpellsPanel> heroSpellsPanel;
    Ref<ManageAlliesPanel> hollowsPanel;
    Ref<ManageConsumablesPanel> consumablesPanel;
    Ref<ManageQuestsPanel> questsPanel;
    Ref<GameObject> hollowDisplay;
    Ref<GameObject> bgOnlyDisplay;
    Ref<GameObject> alliesDisplay;
    Ref<GameObject> consumableDisplay;
    Ref<GameObject> guiCamera;

    HeroesManagementTabs currentTab = HeroesManagementTabs::PlayerHero;
    /// Icons the panels reuse, by name.
    std::map<std::string, std::shared_ptr<const Sprite>> hollowIconsCache;
    bool hasShownHeroHelp = false;

    /// The panel of a tab.
    ScreenTabPanel* PanelOf(HeroesManagementTabs tab) const;
    /// The title key of a tab.
    static std::string_view TitleKeyOf(HeroesManagementTabs tab);

    void Start() override;
    void ButtonBackClicked() override;

    /// Once per visit, while the level-up help runs, highlights the hero entry of the left menu.
    void ShowHelpLevelUpPlayerHero();
    /// Switches to a tab behind the tab fade.
    void SwitchTab(HeroesManagementTabs tab) { SwitchToTab(static_cast<int>(tab)); }

protected:
    std::vector<ScreenTabPanel*> Panels() const override;
    void ApplyTab(int tab) override;
    std::string ShellSceneName() const override { return "HeroManagementScene"; }
    void BeforeLeaving() override { HideHelp(); }
    void HandBack() override;

private:
    void UpdateCurrentTab();
    void CheckGameHighlightHelp();
};

}  // namespace kvl
