#pragma once

#include "engine/object/Event.h"
#include "engine/ui/RectTransform.h"
#include "scenes/framework/StdButton.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ManagePlayerHeroPanel : public ScreenTabPanel {
public:
    Event<> OnButtonHeroStatsClicked;
    Event<> OnButtonHeroEquipmentClicked;
    Event<> OnButtonHeroSpellsClicked;
    Event<> OnButtonHollowsClicked;
    Event<> OnButtonInventoryClicked;
    Event<> OnButtonQuestsClicked;
    /// The hero button, a help target.
    Ref<StdButton> btnHero;
    /// The hero entry of the left menu, a help target.
    Ref<RectTransform> leftMenuHero;
    /// Whether the last load played the level-up flourish.
    bool LastLoadPlayedLevelUp = false;

    /// Loads the hero's sheet, with the level-up flourish when asked.
    void LoadData(bool playLevelUp) {
        LastLoadPlayedLevelUp = playLevelUp;
        ScreenTabPanel::LoadData();
    }
    using ScreenTabPanel::LoadData;
};

}  // namespace kvl
