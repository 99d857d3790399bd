#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/widgets/StdButton.h"
#include "screens/hero/HeroDetailsPanel.h"
#include "screens/stages/HeroDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// The first tab of hero management: a two-level left menu (main: hero, allies, inventory, quests; hero:
// stats, equipment, spells, back), the hero on the preview stage and the unspent-points warnings. Each menu
// button raises its event; the shell answers by switching tabs.
class ManagePlayerHeroPanel : public ScreenTabPanel {
public:
    Event<> OnButtonHeroStatsClicked;
    Event<> OnButtonHeroEquipmentClicked;
    Event<> OnButtonHeroSpellsClicked;
    Event<> OnButtonHollowsClicked;
    Event<> OnButtonInventoryClicked;
    Event<> OnButtonQuestsClicked;

    /// Whether the hero sub-menu is slid in.
    bool isShowingHeroMenu = false;
    /// The two menu columns: local x 0 is on screen, −450 off screen to the left.
    Ref<RectTransform> leftMenuMain;
    Ref<RectTransform> leftMenuHero;
    Ref<HeroDisplayEnv> heroDisplayEnv;
    /// The hero sheet beside the menu.
    Ref<HeroDetailsPanel> playerHeroDetailsPanel;
    Ref<StdButton> btnHero;
    Ref<StdButton> btnHollows;
    Ref<StdButton> btnInventory;
    Ref<StdButton> btnQuests;
    Ref<StdButton> btnHeroStats;
    Ref<StdButton> btnHeroEquipment;
    Ref<StdButton> btnHeroSpells;
    /// The hero column's way back to the main column.
    Ref<StdButton> btnHeroBack;
    Ref<Text> txtWarnAvailablePoints;
    Ref<Text> txtWarnAvailableStatsPoints;
    Ref<Text> txtWarnAvailableSpellPoints;

    void Awake() override;
    void OnDestroy() override;
    /// Shows the slot's hero on the stage (with its spawn effect after stat points were spent), the
    /// warnings and the button states.
    void LoadData(bool playLevelUp);
    void LoadData() override { LoadData(false); }
    /// Open while the sheet's rename dialog is.
    bool IsDialogOpen() const override;

    void ButtonHeroClick();
    void ButtonHeroBackClick();
    void ButtonHeroStatsClick() { OnButtonHeroStatsClicked.Invoke(); }
    void ButtonHeroEquipmentClick() { OnButtonHeroEquipmentClicked.Invoke(); }
    void ButtonHeroSpellsClick() { OnButtonHeroSpellsClicked.Invoke(); }
    void ButtonHollowsClick() { OnButtonHollowsClicked.Invoke(); }
    void ButtonInventoryClick() { OnButtonInventoryClicked.Invoke(); }
    void ButtonQuestsClick() { OnButtonQuestsClicked.Invoke(); }

    Routine ShowHeroMenu();
    Routine ShowMainMenu();

private:
    // A slide still running is ended before the other one starts, so the two columns never both end on screen.
    void StopSlide();
    std::vector<std::pair<Ref<StdButton>, std::function<void()>>> ButtonHandlers();
    std::vector<EventToken> buttonSubscriptions_;
    RoutineHandle slideRoutine_;
    TweenHandle slideMain_;
    TweenHandle slideHero_;
};

}  // namespace kvl
