#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "hud/windows/EnvironmentListItemPanel.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class GameEnvironmentInfo;

// The travel window of the time portal: one card per era world in a row that snaps to one card at a time,
// opened on the world of the active task. Its cards are rebuilt at each showing, so locks follow progress.
class GameEnvironmentSelectionWindow : public BaseUIWindow {
public:
    /// Raised once after each showing, when the window has become hidden.
    Event<GameEnvironmentSelectionWindow&> EnvironmentSelectionWindowClosed;
    std::vector<std::shared_ptr<GameEnvironmentInfo>> envs;
    Ref<PagedScrollView> scrollSnap;
    Ref<GameObject> listContainer;
    Ref<EnvironmentListItemPanel> listItemPrefab;
    bool isWindowVisible = false;

    /// Rebuilds the cards, then opens the window.
    void Show(bool instant = false) override;
    /// Rebuilds the cards and goes to the page of the active task's world.
    void LoadItems();
    void envItem_OnTravelButtonClicked(const std::shared_ptr<GameEnvironmentInfo>& env);
    void WindowTransitionCompleted(UIWindow& window, VisualState state);
    /// Nothing of its own to set up.
    void InitGUI() {}

    void Awake() override;

private:
    void GoToPageOfActiveTask();
};

}  // namespace kvl
