#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hud/windows/MercenaryQuestDetailsPanel.h"
#include "hud/windows/MercenaryQuestListPanel.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class MercenaryQuestInfo;

// The mercenary board: the mercenary quests on offer beside the chosen one's details. Kept ready; nothing in
// the game opens it, since no mercenary quest is ever on offer.
class GameMercenaryWindow : public BaseUIWindow {
public:
    /// Raised once after each showing, when the window has become hidden.
    Event<GameMercenaryWindow&> MercenaryBoardWindowClosed;
    std::vector<std::shared_ptr<MercenaryQuestInfo>> quests;
    Ref<MercenaryQuestListPanel> listPanel;
    Ref<MercenaryQuestDetailsPanel> detailsPanel;
    bool isWindowVisible = false;

    /// Reloads the quests, then opens the window.
    void Show(bool instant = false) override;
    void LoadItems();
    void InitGUI();
    void ListPanel_OnItemSelected(const std::shared_ptr<MercenaryQuestInfo>& item, int itemIdx);
    /// Accepting a mercenary quest does nothing.
    void DetailsPanel_ButtonAcceptClicked(const std::shared_ptr<MercenaryQuestInfo>&, int) {}
    void WindowTransitionCompleted(UIWindow& window, VisualState state);

    void Awake() override;
};

}  // namespace kvl
