// The templates of the HUD panels of a location: the names and components the panels look up, each as small
// as the panel's logic allows.

#include <string>

#include "engine/extras/floatingtext/DamageIndicator.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/input/GamepadManager.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/alerts/AlertCanvas.h"
#include "hud/alerts/AlertStar.h"
#include "hud/alerts/AutoReturnToBasePanel.h"
#include "hud/alerts/AutoReturnToRealWorldPanel.h"
#include "hud/alerts/DamageHudCanvas.h"
#include "hud/panels/FacebookRewardPanel.h"
#include "hud/panels/GameActiveTaskInfoPanel.h"
#include "hud/panels/GameCharacterInfoPanel.h"
#include "hud/panels/GameEnemyInfoPanel.h"
#include "hud/panels/GameFillableBar.h"
#include "hud/panels/GameLevelUpPanel.h"
#include "hud/panels/GameLocationPanel.h"
#include "hud/panels/GamePickupPanel.h"
#include "hud/panels/HudPanelParts.h"
#include "hud/panels/VideoRewardPanel.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

// The names given to parts are the keys the panels search for in Awake; a part under another name
// leaves that panel's reference empty.
Image& Picture(GameObject& parent, const std::string& name) { return Part(parent, name).AddComponent<Image>(); }

// A text that fades: the title and notice lines fade through a group of their own.
Text& FadingLabel(GameObject& parent, const std::string& name) {
    Text& text = Label(parent, name);
    // The group sits on the text's own object, so its alpha can change without touching the rest
    // of the panel.
    text.gameObject().AddComponent<CanvasGroup>();
    return text;
}

// Builds a full-size panel with a single timer text. T is the panel component, and it is added
// last, when the text it works with already exists.
template <typename T>
void CountdownPanel(GameObject& root) {
    Stretched(root);
    Label(root, "txtTimer");
    root.AddComponent<T>();
}

// Builds a full-size panel around one named button. The name is a parameter because each reward
// panel has its own, which is why the templates below wrap this call in a lambda.
template <typename T>
void RewardButton(GameObject& root, const char* button) {
    Stretched(root);
    GameObject& tap = Part(root, button);
    tap.AddComponent<Image>();
    tap.AddComponent<Button>();
    root.AddComponent<T>();
}

}  // namespace

namespace hud_parts {

// Lays out the parts that GameFillableBar::Awake searches for. The three images are found by name,
// the value text by its type, as the first text below the bar.
GameObject& Bar(GameObject& parent, const char* name) {
    GameObject& bar = Part(parent, name);
    Picture(bar, "Bg");
    // Starts hidden so that one background shows at a time; SetAlternateBg swaps the two.
    Picture(bar, "Bg2").gameObject().SetActive(false);
    Image& fill = Picture(bar, "Fill");
    // The filled type makes the image follow its fill amount: SetValue(30, 120) draws a quarter of
    // the width.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    Label(bar, "txtValue");
    bar.AddComponent<GameFillableBar>();
    return bar;
}

void CharacterInfo(GameObject& panel, bool isAlly) {
    panel.AddComponent<CanvasGroup>();
    Bar(panel, "HpBar");
    Bar(panel, "MpBar");
    if (isAlly) {
        Picture(panel, "CharImage");
        // Inactive from the start, so that a new ally does not appear dead.
        Part(panel, "DeathPanel").SetActive(false);
    }
    // IsAlly is set once AddComponent has returned, so code that runs inside that call cannot rely
    // on it.
    panel.AddComponent<GameCharacterInfoPanel>().IsAlly = isAlly;
}

AlertCanvas& AlertStars(GameObject& parent) {
    GameObject& canvas = Part(parent, "AlertCanvas");
    Canvased(canvas);
    GameObject& stars = Part(canvas, "AlertPanel");
    // Names run from "Star1" to "Star5", counted from 1. Each star carries one image for each of
    // its three looks, all created here, before its AlertStar component.
    for (int n = 1; n <= 5; ++n) {
        GameObject& star = Part(stars, "Star" + std::to_string(n));
        for (const char* look : {"ImgActive", "ImgEmpty", "ImgInactive"}) Picture(star, look);
        star.AddComponent<AlertStar>();
    }
    return canvas.AddComponent<AlertCanvas>();
}

GameObject& ControlsRig(GameObject& root) {
    Stretched(root);
    root.AddChild("EventSystem").AddComponent<EventSystem>();
    GameObject& rigObject = root.AddChild("TouchInputRig");
    auto& rig = rigObject.AddComponent<TouchInputRig>();
    GameObject& canvasObject = Part(rigObject, "Canvas");
    Stretched(canvasObject);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // At 1 the scale follows the height alone: 1920 x 1080 and 2400 x 1080 both scale by 1.5, and
    // the wider screen gets 1600 canvas units across instead of 1280.
    scaler.matchWidthOrHeight = 1;
    canvasObject.AddComponent<GraphicRaycaster>();
    // The rig holds a plain pointer to the canvas, which lives on a child of the rig's own object.
    rig.canvas = &canvas;
    root.AddChild("GamepadManager").AddComponent<GamepadManager>();
    // The canvas object is returned, not the root, as controls must be added below the canvas to
    // be drawn and scaled by it.
    return canvasObject;
}

}  // namespace hud_parts

KVL2_TEMPLATE("GameScene/UI/GameHeroInfoPanel", [](GameObject& root) {
    Stretched(root);
    hud_parts::CharacterInfo(root, false);
});

KVL2_TEMPLATE("GameScene/UI/GameEnemyInfoPanel", [](GameObject& root) {
    Stretched(root);
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        // The slot number goes into each name, giving "Enemy2Panel" with "TxtCharName2" and
        // "HpBar2", so a search from the root can tell the three slots apart.
        GameObject& group = Part(root, "Enemy" + slot + "Panel");
        Label(group, "TxtCharName" + slot);
        // The joined string is a temporary that lives until this call ends; Bar may read the
        // pointer but must not keep it.
        hud_parts::Bar(group, ("HpBar" + slot).c_str());
    }
    root.AddComponent<GameEnemyInfoPanel>();
});

KVL2_TEMPLATE("GameScene/UI/GameActiveTaskInfoPanel", [](GameObject& root) {
    Stretched(root);
    FadingLabel(root, "txtTitle");
    // This part has no text or image; it serves as a position, 120 units below its anchor.
    Part(root, "txtTitleStartPosition").GetComponent<RectTransform>()->set_anchoredPosition({0, -120});
    // Four groups follow, for text alone, a counter, a timer and both together. Each has its own
    // description text, and the prefix keeps the names distinct.
    Label(Part(root, "pnlTextOnly"), "textTxtTaskDesc");
    GameObject& counter = Part(root, "pnlCounter");
    Picture(counter, "counterImgTask");
    Label(counter, "counterTxtTaskDesc");
    Label(counter, "counterTxtCount");
    GameObject& timer = Part(root, "pnlTimer");
    for (const char* name : {"timerTxtTaskDesc", "timerTxtTime", "timerTxtTimeInfo"}) Label(timer, name);
    GameObject& both = Part(root, "pnlBoth");
    for (const char* name : {"bothTxtTaskDesc", "bothTxtCount", "bothTxtTime"}) Label(both, name);
    root.AddComponent<GameActiveTaskInfoPanel>();
});

KVL2_TEMPLATE("GameScene/UI/GameLocationPanel", [](GameObject& root) {
    Stretched(root);
    // On the root, the group's alpha fades both images and both texts together.
    root.AddComponent<CanvasGroup>();
    Picture(root, "bgImage");
    Picture(root, "bgContent");
    Label(root, "txtLocationTitle");
    Label(root, "txtLocationName");
    root.AddComponent<GameLocationPanel>();
});

KVL2_TEMPLATE("GameScene/UI/Canvas_LevelUp", [](GameObject& root) {
    Canvased(root);
    // The banner is a child of the canvas, so the slide moves it while the canvas and the panel
    // component stay in place.
    GameObject& banner = Part(root, "MainContainer");
    auto& rect = *banner.GetComponent<RectTransform>();
    rect.set_sizeDelta({420, 120});
    // The resting place must not be zero, which Expand reads as not yet taken. At scale 1 the
    // slide starts from 260 - 420 = -160.
    rect.set_anchoredPosition({260, -200});
    Picture(banner, "bgImage");
    for (const char* name : {"txtLevelUp", "txtCurrentLevel", "txtNewLevel"}) Label(banner, name);
    root.AddComponent<GameLevelUpPanel>();
});

KVL2_TEMPLATE("GameScene/UI/GamePickupPanel", [](GameObject& root) {
    auto& rect = root.UseTransform<RectTransform>();
    // Anchors and pivot at the bottom centre make the anchored y the distance from the screen's
    // bottom edge to the toast's lower edge. The start at minus the height and RestHeight both
    // count on this.
    rect.set_anchorMin({0.5f, 0});
    rect.set_anchorMax({0.5f, 0});
    rect.set_pivot({0.5f, 0});
    rect.set_sizeDelta({420, 90});
    // The group has to be on the root itself, where GamePickupPanel::Init looks without searching
    // the children.
    root.AddComponent<CanvasGroup>();
    for (const char* name : {"bgImage", "bgOverlay", "iconDefaultBg", "iconRarity", "icon", "iconFrame",
                             "iconUnidentified", "iconBetterEquip"})
        Picture(root, name);
    for (const char* name : {"txtEquipName", "txtEquipDesc", "txtItemName"}) Label(root, name);
    root.AddComponent<GamePickupPanel>();
});

KVL2_TEMPLATE("GameScene/UI/Canvas_DamageHUD", [](GameObject& root) {
    Canvased(root);
    Part(root, "DamageIndicators").AddComponent<DamageIndicator>();
    Part(root, "DamageTexts").AddComponent<FloatingTextPopup>();
    GameObject& overlay = Part(root, "DamageOverlay");
    Stretched(overlay);
    // Red with zero alpha: the overlay covers the whole screen but stays invisible until its alpha
    // is raised.
    overlay.AddComponent<Image>().set_color(Color(0.8f, 0, 0, 0));
    root.AddComponent<DamageHudCanvas>();
});

KVL2_TEMPLATE("GameScene/UI/AutoReturnToBasePanel", CountdownPanel<AutoReturnToBasePanel>);
KVL2_TEMPLATE("GameScene/UI/AutoReturnToRealWorldPanel", CountdownPanel<AutoReturnToRealWorldPanel>);
KVL2_TEMPLATE("GameScene/UI/VideoRewardPanel",
              [](GameObject& root) { RewardButton<VideoRewardPanel>(root, "btnVideoReward"); });
KVL2_TEMPLATE("GameScene/UI/FacebookRewardPanel",
              [](GameObject& root) { RewardButton<FacebookRewardPanel>(root, "btnFacebookReward"); });

}  // namespace kvl
