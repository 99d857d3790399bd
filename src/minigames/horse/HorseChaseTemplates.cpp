// The stand-in templates of the horse chase and of the riding mini-game: the distance panel, the four riding
// panels and the led rider, each as small as the logic that finds them allows. Positions are in canvas units of
// a 1280 x 720 reference screen.

#include "characters/looks/CharacterTemplates.h"
#include "characters/npc/NpcSimpleController.h"
#include "core/context/ZTContext.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchZone.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/panels/HudPanelParts.h"
#include "minigames/horse/HorseChaseInfoPanel.h"
#include "minigames/horse/HorseGameActionsPanel.h"
#include "minigames/horse/HorseGameIntroCanvas.h"
#include "minigames/horse/HorseGameOverPanel.h"
#include "minigames/horse/HorseGameScorePanel.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

Image& Picture(GameObject& parent, const char* name) { return Part(parent, name).AddComponent<Image>(); }

Button& PushButton(GameObject& parent, const char* name) {
    GameObject& object = Part(parent, name);
    object.AddComponent<Image>();
    Label(object, "Text");
    return object.AddComponent<Button>();
}

}  // namespace

KVL2_TEMPLATE("GameScene/UI/HorseChaseInfoPanel", [](GameObject& root) {
    Stretched(root);
    auto& distance = Label(root, "txtDistance");
    auto& warning = Label(root, "txtWarning");
    auto& panel = root.AddComponent<HorseChaseInfoPanel>();
    panel.txtDistance = &distance;
    panel.txtWarning = &warning;
});

// The controls bring the ride's UI event system with them; the panel comes last so that it finds the tree.
KVL2_TEMPLATE("GameScene/UI/HorseGameActionsPanel", [](GameObject& root) {
    GameObject& canvas = hud_parts::ControlsRig(root);
    Part(canvas, "TouchZone").AddComponent<TouchZone>();
    GameObject& pause = Part(canvas, "BtnPause");
    pause.AddComponent<Image>();
    pause.AddComponent<TouchButton>().inputName = "PauseGame";
    root.AddComponent<HorseGameActionsPanel>();
});

KVL2_TEMPLATE("GameScene/UI/HorseGameIntroCanvas", [](GameObject& root) {
    Canvased(root);
    Text& text = Label(root, "txtIntro");
    text.gameObject().AddComponent<CanvasGroup>();
    root.AddComponent<HorseGameIntroCanvas>().txtIntro = &text;
});

KVL2_TEMPLATE("GameScene/UI/HorseGameOverPanel", [](GameObject& root) {
    Canvased(root);
    GameObject& window = Part(root, "Win");
    Stretched(window);
    auto& win = window.AddComponent<BaseUIWindow>();
    win.startingState = UIWindow::VisualState::Hidden;
    auto& panel = root.AddComponent<HorseGameOverPanel>();
    panel.Win = &win;
    panel.bgSuccess = &Picture(window, "bgSuccess");
    panel.bgImageSuccess = &Picture(window, "bgImageSuccess");
    panel.bgFail = &Picture(window, "bgFail");
    panel.bgImageFail = &Picture(window, "bgImageFail");
    panel.txtScore = &Label(window, "txtScore");
    panel.txtBonusGold = &Label(window, "txtBonusGold");
    panel.btnAccept = &PushButton(window, "btnAccept");
    panel.btnRetry = &PushButton(window, "btnRetry");
});

KVL2_TEMPLATE("GameScene/UI/HorseGameScorePanel", [](GameObject& root) {
    Stretched(root);
    root.AddComponent<HorseGameScorePanel>().txtScore = &Label(root, "txtScore");
});

// The led rider: a generic figure whose animator the saddle takes over.
KVL2_TEMPLATE("Horse/TargetDriver", [](GameObject& root) {
    root.set_layer(ZTContext::Layers::Npc);
    CharacterTemplates::BuildGenericHumanoid(root.AddChild("Model"));
    root.AddComponent<NpcSimpleController>();
});

}  // namespace kvl
