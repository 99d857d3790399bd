#pragma once

#include <any>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/windows/UIWindow.h"
#include "platform/libraries/HttpGetRequest.h"
#include "platform/services/PurchaseService.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/BaseUIScene.h"
#include "services/coupons/RedeemCouponResult.h"
#include "services/store/IIAPHandler.h"

namespace kvl {

class BaseUIWindow;
class Button;
class GameObject;
class IAPConsumableItemPanel;
class InputField;
class Text;

// The store window: the currency packs the purchase service sells, one tile each, and the coupon area where
// a code is checked with the coupon service and its pack credited. While open it is the store engine's
// handler, so the service's answers (a paid purchase among them) arrive here.
class IAPDialog : public BaseUI, public IIAPHandler {
public:
    /// The window has finished hiding (or showing it failed); the opening screen then destroys the dialog.
    Event<IAPDialog&> WindowClosed;
    /// A pack was credited, by a purchase or by a coupon.
    Event<> OnMarketplaceItemPurchased;

    /// The screen that opened the dialog, for error boxes and alerts.
    Ref<BaseUIScene> ParentScene;
    /// The dialog's window; it starts shown.
    Ref<BaseUIWindow> Win;

    // ---- products ----
    Ref<GameObject> GridItems;
    Ref<IAPConsumableItemPanel> ItemGridPrefab;
    std::vector<std::shared_ptr<Product>> items;
    std::vector<Ref<IAPConsumableItemPanel>> itemsPanels;
    /// Busy overlay while a purchase runs.
    Ref<GameObject> pnlPurchasing;
    Ref<Text> txtNoProducts;
    Ref<Text> txtConnecting;

    // ---- coupons ----
    Ref<GameObject> pnlRedeem;
    Ref<InputField> txtRedeemCode;
    Ref<Text> txtRedeemResult;
    Ref<Button> btnRedeem;
    Ref<Button> btnRedeemConfirm;
    Ref<Button> btnRedeemCancel;
    /// The limits the coupon requests run with (the coupon client's; tests shorten the time).
    HttpGetRequest::Options requestOptions;

    /// True between a successful Show and the raising of WindowClosed.
    bool isWindowVisible = false;

    IAPDialog();
    ~IAPDialog() override;

    /// Keeps the screen, shows the connecting view, starts the store and marks the coupons still unmarked.
    void Initialize(BaseUIScene* parentScene);
    /// Activates and shows the window.
    void Show();
    /// Hides the window.
    void Hide();
    void ButtonCloseClicked();
    /// Whether the window exists and is open.
    bool IsOpen() const;

    void ShowConnecting();
    void ShowProducts();
    void ShowNoProducts();
    void ShowRedeem();

    /// Makes the dialog the store engine's handler and starts the store.
    void InitIAP();
    /// Hides the window and hands the error to the screen's error box.
    void HandleException(const std::exception& exception);
    /// Lists the consumable packs the store knows, one tile each.
    void LoadProductsList();
    /// Starts buying a tile's product.
    void PurchaseItem(const std::shared_ptr<Product>& product, int index);

    // ---- IIAPHandler ----
    void IAPGenericError(const std::exception& exception) override;
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const std::shared_ptr<Product>& product,
                          const PurchaseFailureDescription& description) override;

    // ---- coupon flow ----
    void ButtonRedeemClicked();
    void ButtonRedeemConfirmClicked();
    void ButtonRedeemCancelClicked();
    /// Asks the coupon service about the code and shows or applies its answer.
    Routine RedeemCoupon(std::string code);
    void HandleValidateCompleted(const std::shared_ptr<RedeemCouponResult>& result);
    /// Credits the coupon's pack (once per code on this device) and shows what it brought.
    void ApplyCoupon(const std::shared_ptr<RedeemCouponResult>& result);
    /// Tells the coupon service the code is used; the code stays pending until the page answers 200.
    Routine SetCouponRedeemed(std::string code);

    void WindowTransitionCompleted(UIWindow& window, UIWindow::VisualState state);

    void Awake() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void ItemPanel_OnPurchaseButtonClicked(const std::shared_ptr<Product>& product, int index);
    void SetRedeemButtonsActive(bool active);
    /// Shows the parts a view shows and hides the others (the busy overlay always).
    void ShowView(bool grid, bool redeemPanel, bool redeemButton, bool noProducts, bool connecting);
    void MarkPendingCoupons();
    void ReleaseStore();
    /// Codes whose marking request runs now, so that an opening and a redemption never send it twice.
    std::set<std::string> markingCodes_;
};

}  // namespace kvl
