// The templates of the game-over, pause and quest-completed windows: the names the windows look up, each
// window starting hidden.

#include <initializer_list>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/windows/GameOverPanel.h"
#include "hud/windows/GamePauseWindow.h"
#include "hud/windows/GameQuestCompleted.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/widgets/PlayerGoldKelvarsPanel.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

// Each name becomes a child with a Button and its own label child called "Text", so a label is
// reached through its button, not by a unique name.
void Buttons(GameObject& parent, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        GameObject& button = Part(parent, name);
        button.AddComponent<Button>();
        Label(button, "Text");
    }
}

// The dialog window every canvased panel holds, hidden until the panel opens it.
GameObject& HiddenWindow(GameObject& root) {
    GameObject& window = Part(root, "Win");
    Stretched(window);
    // The hidden state sits on the Win child, not on the root that carries the panel component.
    window.AddComponent<BaseUIWindow>().startingState = UIWindow::VisualState::Hidden;
    return window;
}

}  // namespace

KVL2_TEMPLATE("GameScene/UI/Canvas_GameOver", [](GameObject& root) {
    Canvased(root);
    GameObject& window = HiddenWindow(root);
    for (const char* name : {"txtTitle", "txtSubtitle", "txtReviveGemsCost"}) Label(window, name);
    GameObject& counters = Part(window, "PlayerGoldKelvarsPanel");
    auto& panel = counters.AddComponent<PlayerGoldKelvarsPanel>();
    // The counters are wired by pointer as they are made, so this panel gets its three texts
    // without a search by name.
    panel.txtGold = &Label(counters, "txtGold");
    panel.txtKelvars = &Label(counters, "txtKelvars");
    panel.txtGems = &Label(counters, "txtGems");
    Buttons(window, {"btnReviveHero", "btnReloadLastSave", "btnRestartQuest", "btnAbandonQuest", "btnExitGame",
                     "btnMarketplace"});
    // Added once the whole tree stands, so the names this component may look up already exist.
    root.AddComponent<GameOverPanel>();
});

KVL2_TEMPLATE("GameScene/UI/Canvas_QuestCompleted", [](GameObject& root) {
    Canvased(root);
    GameObject& window = HiddenWindow(root);
    Label(Part(window, "GoldPanel"), "txtRewardGoldValue");
    Label(Part(window, "KelvarsPanel"), "txtRewardKelvarsValue");
    Label(Part(window, "XPPanel"), "txtRewardXpValue");
    // The video text and its button share this sub-panel, which makes btnRewardVideo a grandchild
    // of Win while btnClose is a direct child.
    GameObject& video = Part(window, "RewardVideoPanel");
    Label(video, "txtRewardVideo");
    Buttons(video, {"btnRewardVideo"});
    Buttons(window, {"btnClose"});
    root.AddComponent<GameQuestCompleted>();
});

KVL2_TEMPLATE("GameScene/UI/GamePauseWindow", [](GameObject& root) {
    // Unlike the two canvases above, this window has no Win child: its parts hang directly under
    // the root.
    Stretched(root);
    Buttons(root, {"btnResume", "btnSettings", "btnAbandonQuest", "btnRestartQuest"});
    // Built by hand because its label is named "txtButtonExitGame", where Buttons would call it
    // "Text".
    GameObject& exit = Part(root, "btnExitGame");
    exit.AddComponent<Button>();
    Label(exit, "txtButtonExitGame");
    // The window component is on the root here, so the root itself takes the hidden starting
    // state.
    root.AddComponent<GamePauseWindow>().startingState = UIWindow::VisualState::Hidden;
});

}  // namespace kvl
