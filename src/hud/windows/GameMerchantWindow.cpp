/*
 * Runs a choice dialog on top of a separate window component, Win, which does the opening, hiding
 * and transition reports. This class keeps the choice in Result and the state of the showing in
 * isWindowVisible. Show resets both, a choice button stores its value and hides Win, and the
 * Hidden transition then raises WindowClosed with Result. Buttons and text messages lead to the
 * same handlers.
 */
#include "hud/windows/GameMerchantWindow.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameMerchantWindow);

namespace {

using Handler = void (GameMerchantWindow::*)();
// Message names mapped to member functions; HandleMessage walks this table, so a further message
// needs only a row here. The button object names in Awake are a separate set.
constexpr std::pair<std::string_view, Handler> kHandlers[] = {
    {"ButtonCloseClicked", &GameMerchantWindow::ButtonCloseClicked},
    {"ButtonShopClicked", &GameMerchantWindow::ButtonShopClicked},
    {"ButtonIdentifyClick", &GameMerchantWindow::ButtonIdentifyClick},
    {"ButtonSocketsClicked", &GameMerchantWindow::ButtonSocketsClicked},
};

}  // namespace

void GameMerchantWindow::Awake() {
    GameObject& root = gameObject();
    if (!Win) Win = root.GetComponentInChildren<BaseUIWindow>(true);
    if (!imgMerchant) imgMerchant = SceneObjectExtensions::FindByName<Image>(&root, "imgMerchant", true);
    if (!imgMerchantGhost) imgMerchantGhost = SceneObjectExtensions::FindByName<Image>(&root, "imgMerchantGhost", true);
    Ref<GameMerchantWindow> self(this);
    const std::pair<const char*, Handler> buttons[] = {{"btnClose", &GameMerchantWindow::ButtonCloseClicked},
                                                       {"btnShop", &GameMerchantWindow::ButtonShopClicked},
                                                       {"btnIdentify", &GameMerchantWindow::ButtonIdentifyClick},
                                                       {"btnSockets", &GameMerchantWindow::ButtonSocketsClicked}};
    for (const auto& [name, handler] : buttons)
        AddButtonOnClickListener(SceneObjectExtensions::FindByName<Button>(&root, name, true), [self, call = handler] {
            if (self) (self.get()->*call)();
        });
    // The transitions are those of Win, not of this object, so without Win no close is reported
    // from here.
    if (Win)
        Win->onTransitionComplete += [self](UIWindow& window, UIWindow::VisualState state) {
            if (self) self->WindowTransitionCompleted(window, state);
        };
}

bool GameMerchantWindow::HandleMessage(std::string_view message, const std::any& argument) {
    for (const auto& [name, handler] : kHandlers)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    return BaseUI::HandleMessage(message, argument);
}

void GameMerchantWindow::Show() {
    try {
        // Without this reset, closing by the close button would report the choice of the previous
        // showing.
        Result = ZTConsts::GameMerchantResults::None;
        isWindowVisible = true;
        gameObject().SetActive(true);
        // Thrown so that a missing window takes the same path as any other failure to open: log,
        // clear the flag, report.
        if (!Win) throw std::runtime_error("the merchant window has no window");
        Win->Show();
        InitMerchantImage();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error opening dialog: ") + e.what());
        // Reported at once: nobody waits for a window that never opened.
        isWindowVisible = false;
        // With the flag already cleared, a later Hidden transition cannot report this showing a
        // second time.
        if (!WindowClosed.empty()) WindowClosed.Invoke(*this, Result);
    }
}

void GameMerchantWindow::InitMerchantImage() {
    try {
        // Guarded by its own try block: a failure here costs only the picture, whereas in Show it
        // would report the window as closed.
        const bool ghost = ZTContext::IsPlayingAct5Quest();
        SetActive(imgMerchant.get(), !ghost);
        SetActive(imgMerchantGhost.get(), ghost);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void GameMerchantWindow::Hide() {
    if (Win) Win->Hide();
}

void GameMerchantWindow::Choose(ZTConsts::GameMerchantResults result) {
    // A press during the hide changes nothing: the first choice is the one reported.
    if (!IsOpen()) return;
    // Stored before hiding, since the end of the hide is what delivers Result to the listeners.
    Result = result;
    Hide();
}

void GameMerchantWindow::WindowTransitionCompleted(UIWindow&, UIWindow::VisualState state) {
    // Other states, and Hidden reports outside a showing, are passed over.
    if (state != UIWindow::VisualState::Hidden || !isWindowVisible || WindowClosed.empty()) return;
    isWindowVisible = false;
    WindowClosed.Invoke(*this, Result);
}

}  // namespace kvl
