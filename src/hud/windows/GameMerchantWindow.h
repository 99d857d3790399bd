#pragma once

#include <any>
#include <string_view>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The merchant's choice between the shop, identifying and sockets, under the merchant's picture. Kept ready;
// merchants in a level open the shop screen directly. The choice travels with the closed event.
class GameMerchantWindow : public BaseUI {
public:
    /// Raised once the window has closed, with the choice (None when closed without one).
    Event<GameMerchantWindow&, ZTConsts::GameMerchantResults> WindowClosed;
    ZTConsts::GameMerchantResults Result = ZTConsts::GameMerchantResults::None;
    Ref<BaseUIWindow> Win;
    bool isWindowVisible = false;
    Ref<Image> imgMerchant;
    Ref<Image> imgMerchantGhost;

    /// Whether the window is open; false without one.
    bool IsOpen() const { return Win && Win->IsOpen(); }
    /// Opens the window with no choice made.
    void Show();
    void Hide();
    /// The merchant's picture, or its ghost during the fifth act.
    void InitMerchantImage();
    void WindowTransitionCompleted(UIWindow& window, UIWindow::VisualState state);
    void ButtonCloseClicked() { Hide(); }
    void ButtonShopClicked() { Choose(ZTConsts::GameMerchantResults::Shop); }
    void ButtonIdentifyClick() { Choose(ZTConsts::GameMerchantResults::Identify); }
    void ButtonSocketsClicked() { Choose(ZTConsts::GameMerchantResults::Sockets); }

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Choose(ZTConsts::GameMerchantResults result);
};

}  // namespace kvl
