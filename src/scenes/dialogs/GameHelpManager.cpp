/*
 * Builds and runs an overlay with two exclusive modes, each on its own canvas. In the panel mode,
 * Show stores the codes, opens the window and lets ShowCurrentHelp look up a panel by name; each
 * tap moves helpIdx on until Close hides the window and a routine destroys the object. In the
 * highlight mode, ShowHighlightUI swaps the canvases and hands the target to the highlight
 * overlay. The overlay is used up by closing, since its whole game object goes away.
 */
#include "scenes/dialogs/GameHelpManager.h"

#include "core/helpers/LogHelper.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/widgets/HighlightUIText.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameHelpManager);

namespace {

// Anchors from (0,0) to (1,1) with a zero size delta make the child fill its parent at any size.
GameObject& UIChild(GameObject& parent, const char* name) {
    GameObject& child = parent.AddChild(name);
    auto& rect = child.UseTransform<RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    return child;
}

// Finds a descendant by name, inactive ones included.
GameObject* FindDescendant(GameObject& root, const std::string& name) {
    GameObject* found = nullptr;
    root.VisitHierarchy([&](GameObject& each) {
        // The first match in visiting order wins, so a second object with the same name is never
        // returned. The root is left out, so a code equal to the overlay's own name cannot select
        // the overlay itself.
        if (!found && &each != &root && each.name() == name) found = &each;
    });
    return found;
}

}  // namespace

// The overlay: a highlight canvas and a help canvas whose window holds one panel per help code (the panels
// themselves are added by the screens' data).
KVL2_TEMPLATE("GameScene/GameHelpManager", [](GameObject& root) {
    root.set_name("GameHelpManager");
    root.UseTransform<RectTransform>();
    auto& manager = root.AddComponent<GameHelpManager>();
    GameObject& highlight = UIChild(root, "CanvasHighlight");
    manager.CanvasHighlight = &highlight.AddComponent<Canvas>();
    // Both canvases may share order 400 because Show and ShowHighlightUI each switch one on and
    // the other off.
    manager.CanvasHighlight->set_sortingOrder(400);
    manager.Highlight = &highlight.AddComponent<UIHighlightOverlay>();
    GameObject& help = UIChild(root, "CanvasHelpUI");
    manager.CanvasHelpUI = &help.AddComponent<Canvas>();
    manager.CanvasHelpUI->set_sortingOrder(400);
    GameObject& window = UIChild(help, "Win");
    window.AddComponent<CanvasGroup>();
    window.AddComponent<Image>();
    auto& win = window.AddComponent<BaseUIWindow>();
    // The window begins hidden and appears only through the Show call in GameHelpManager::Show.
    win.startingState = UIWindow::VisualState::Hidden;
    manager.Win = &win;
    // This button takes the taps; Show finds it on the window's object and attaches HelpClicked to
    // it.
    window.AddComponent<Button>();
});

KVL2_TEMPLATE("GameScene/UI/HelpHighlightText", [](GameObject& root) {
    root.set_name("HelpHighlightText");
    root.UseTransform<RectTransform>();
    auto& text = root.AddComponent<Text>();
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 20;
    text.resizeTextMaxSize = 60;
});

// With the codes {"a", "b"}, index 0 shows "a", the first tap shows "b", and the second tap makes
// the index 2, which equals the size and closes the overlay.
void GameHelpManager::Show(const std::vector<std::string>& codes) {
    helpCodes = codes;
    helpIdx = 0;
    if (CanvasHighlight) CanvasHighlight->gameObject().SetActive(false);
    if (CanvasHelpUI) CanvasHelpUI->gameObject().SetActive(true);
    gameObject().SetActive(true);
    if (Win) {
        Win->gameObject().SetActive(true);
        if (auto* tap = Win->GetComponent<Button>()) {
            // Clearing first keeps a repeated Show from stacking listeners, which would skip
            // panels by advancing several steps per tap.
            tap->onClick.RemoveAllListeners();
            tap->onClick.AddListener([this] { HelpClicked(); });
        }
        Win->Show();
    }
    ShowCurrentHelp();
}

void GameHelpManager::ShowCurrentHelp() {
    // An index outside the list gives an empty code, so an empty list takes the same closing path
    // as a code without a panel.
    const std::string code = helpIdx >= 0 && helpIdx < static_cast<int>(helpCodes.size())
                                 ? helpCodes[static_cast<std::size_t>(helpIdx)]
                                 : "";
    GameObject* panel = code.empty() ? nullptr : FindDescendant(gameObject(), code);
    if (!panel) {
        LogHelper::LogDebug("CANNOT FIND HELP PANEL: " + code);
        Close();
        return;
    }
    // Remembered so that the next tap can switch off exactly this panel.
    currentPanel = panel;
    panel->SetActive(true);
}

void GameHelpManager::HelpClicked() {
    try {
        // The old panel goes off before the index moves, so two panels of the sequence are not
        // shown together.
        DeactivateCurrentPanel();
        ++helpIdx;
        if (helpIdx < static_cast<int>(helpCodes.size()))
            ShowCurrentHelp();
        else
            Close();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("HELP ERROR: ") + e.what());
    }
}

void GameHelpManager::Close() {
    try {
        if (Win) Win->Hide();
        // The object must outlive this call, because the window on it is still hiding;
        // DestroyLater removes it after the wait.
        StartRoutine(DestroyLater());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("HELP ERROR: ") + e.what());
    }
}

Routine GameHelpManager::DestroyLater() {
    co_await WaitForSeconds{0.3f};
    // The qualification is needed: the member Destroy() hides the free function of that name
    // inside this class.
    kvl::Destroy(gameObject());
}

void GameHelpManager::DeactivateCurrentPanel() {
    if (currentPanel) currentPanel->SetActive(false);
}

void GameHelpManager::ShowHighlightUI(RectTransform* target, const std::string& text, bool dismissOnClick,
                                      std::function<void()> dismissAction) {
    try {
        // A missing overlay part or target is thrown on purpose, so that every failure ends in the
        // one handler below, which removes the overlay.
        if (!CanvasHighlight || !Highlight) throw std::runtime_error("the help overlay has no highlight");
        if (!target) throw std::invalid_argument("no element to highlight");
        CanvasHighlight->gameObject().SetActive(true);
        if (CanvasHelpUI) CanvasHelpUI->gameObject().SetActive(false);
        // Working on a copy keeps this call's dismiss flag and callback out of the stored options,
        // so they cannot leak into a later highlight.
        UIHighlightOptions options = HighlightOptions;
        options.dismissOnClick = dismissOnClick;
        options.onDismiss = std::move(dismissAction);
        Highlight->Highlight(*target, CanvasHighlight.get(), options);
        HighlightUIText::Show(*Highlight, Resources::Load(HighlightTextPrefab), text);
    } catch (const std::exception& e) {
        // No dimmed screen may be left behind.
        LogHelper::LogException(e, true, this);
        gameObject().SetActive(false);
        kvl::Destroy(gameObject());
    }
}

void GameHelpManager::Destroy() { DestroyImmediate(&gameObject()); }

// Only the help window is asked, so an element highlighted without that window does not count as
// open.
bool GameHelpManager::IsOpen() const { return Win && Win->IsOpen(); }

}  // namespace kvl
