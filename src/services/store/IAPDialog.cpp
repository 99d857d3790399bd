/*
 * Runs the store window: it lists the consumable packs as tiles, sells them through the store
 * engine and redeems coupon codes over the web. Initialize makes the dialog the engine's handler,
 * and the engine's callbacks then fill the grid, credit a purchase or report a failure. Purchases
 * and coupons are both credited through IAPHelper::ApplyConsumableProduct, and each path takes
 * back its own bookkeeping when that call throws. A coupon needs two requests, one to validate it
 * and one to mark it as used; the pending list in the purchase record carries an unconfirmed mark
 * over to a later opening.
 */
#include "services/store/IAPDialog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIScene.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/framework/UIHelper.h"
#include "services/coupons/RedeemCouponParser.h"
#include "services/coupons/VouClient.h"
#include "services/coupons/VouConsts.h"
#include "services/online/AnalyticsHelper.h"
#include "services/store/IAPConsumableItemPanel.h"
#include "services/store/IAPEngine.h"
#include "services/store/IAPHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(IAPDialog);

KVL2_DESCRIBED_FIELDS(IAPDialog, fields) {
    using D = IAPDialog;
    fields.Field("Win", &D::Win)
        .Field("GridItems", &D::GridItems)
        .Field("ItemGridPrefab", &D::ItemGridPrefab)
        .Field("pnlPurchasing", &D::pnlPurchasing)
        .Field("txtNoProducts", &D::txtNoProducts)
        .Field("txtConnecting", &D::txtConnecting)
        .Field("pnlRedeem", &D::pnlRedeem)
        .Field("txtRedeemCode", &D::txtRedeemCode)
        .Field("txtRedeemResult", &D::txtRedeemResult)
        .Field("btnRedeem", &D::btnRedeem)
        .Field("btnRedeemConfirm", &D::btnRedeemConfirm)
        .Field("btnRedeemCancel", &D::btnRedeemCancel);
}

namespace {

// The casts keep bytes above 127 within the range std::isspace accepts; passing it a negative char
// is undefined behaviour.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// Spaces around a code and the case of its letters do not count, so " Ab12 " and "ab12" are the
// same coupon. Both the redeemed and the pending list are matched this way.
bool SameCode(std::string_view a, std::string_view b) {
    return std::ranges::equal(Trimmed(a), Trimmed(b),
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Listed(const std::vector<std::string>& codes, std::string_view code) {
    return std::ranges::any_of(codes, [&](const std::string& listed) { return SameCode(listed, code); });
}

// The store's record of the slot's bought packs, by value: the counts are shared objects a copy would alias.
std::vector<std::pair<std::string, int>> PurchaseCounts(const SlotStats& stats) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& product : stats.PurchasedIap)
        if (product) counts.emplace_back(product->ProductId, product->Quantity);
    return counts;
}

// Rebuilds the list from new objects, so a pointer taken to an earlier entry no longer belongs to
// it. Null entries were left out of the counts and do not come back.
void RestorePurchaseCounts(SlotStats& stats, const std::vector<std::pair<std::string, int>>& counts) {
    stats.PurchasedIap.clear();
    for (const auto& [id, quantity] : counts) {
        auto product = std::make_shared<SlotStatsIapProduct>();
        product->ProductId = id;
        product->Quantity = quantity;
        stats.PurchasedIap.push_back(std::move(product));
    }
}

}  // namespace

IAPDialog::IAPDialog() : requestOptions(VouClient::RequestOptions()) {}

// OnDestroy releases the store too; the second call finds the handler already cleared and changes
// nothing. Without the release the engine could keep a pointer to a destroyed dialog.
IAPDialog::~IAPDialog() { ReleaseStore(); }

void IAPDialog::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    if (!Win) Win = root.GetComponentInChildren<BaseUIWindow>(true);
    SceneObjectExtensions::FindOnce(GridItems, root, "GridItems");
    SceneObjectExtensions::FindOnce(ItemGridPrefab, root, "ItemGridPrefab");
    SceneObjectExtensions::FindOnce(pnlPurchasing, root, "pnlPurchasing");
    SceneObjectExtensions::FindOnce(txtNoProducts, root, "txtNoProducts");
    SceneObjectExtensions::FindOnce(txtConnecting, root, "txtConnecting");
    SceneObjectExtensions::FindOnce(pnlRedeem, root, "pnlRedeem");
    SceneObjectExtensions::FindOnce(txtRedeemCode, root, "txtRedeemCode");
    SceneObjectExtensions::FindOnce(txtRedeemResult, root, "txtRedeemResult");
    SceneObjectExtensions::FindOnce(btnRedeem, root, "btnRedeem");
    SceneObjectExtensions::FindOnce(btnRedeemConfirm, root, "btnRedeemConfirm");
    SceneObjectExtensions::FindOnce(btnRedeemCancel, root, "btnRedeemCancel");
    // The coupon service's messages are shown as they came: a tag in one is text, never markup.
    if (txtRedeemResult) txtRedeemResult->supportRichText = false;
    // The tile found here is the template the grid's tiles are copied from, so it stays hidden
    // itself; SetCurrentItem switches a copy on once it has a product.
    if (ItemGridPrefab) ItemGridPrefab->gameObject().SetActive(false);
    if (Win) {
        Win->startingState = UIWindow::VisualState::Shown;
        Ref<IAPDialog> self(this);
        // Hide merely starts the closing, so the close is reported from this callback, when the
        // transition has ended.
        Win->onTransitionComplete += [self](UIWindow& window, UIWindow::VisualState state) {
            if (self) self->WindowTransitionCompleted(window, state);
        };
    }
}

bool IAPDialog::HandleMessage(std::string_view message, const std::any& argument) {
    using Handler = void (IAPDialog::*)();
    // A further button message needs just a row here, provided its method takes no arguments and
    // returns nothing; the message's own argument is ignored for these.
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {"ButtonCloseClicked", &IAPDialog::ButtonCloseClicked},
        {"ButtonRedeemClicked", &IAPDialog::ButtonRedeemClicked},
        {"ButtonRedeemConfirmClicked", &IAPDialog::ButtonRedeemConfirmClicked},
        {"ButtonRedeemCancelClicked", &IAPDialog::ButtonRedeemCancelClicked},
    };
    for (const auto& [name, handler] : handlers)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    return BaseUI::HandleMessage(message, argument);
}

void IAPDialog::OnDestroy() {
    ReleaseStore();
    BaseUI::OnDestroy();
}

// Another screen's dialog may have taken the store since this one opened: only its own handler is cleared.
void IAPDialog::ReleaseStore() {
    // This also runs from the destructor, where an escaping exception would end the program, so a
    // failure to reach the engine is swallowed.
    try {
        IAPEngine& store = IAPEngine::Instance();
        if (store.IAPHandler == this) store.IAPHandler = nullptr;
    } catch (const std::exception&) {
    }
}

// ---- window ----

void IAPDialog::Initialize(BaseUIScene* parentScene) {
    // Stored before the store is started, because HandleException passes errors on to this scene.
    ParentScene = parentScene;
    // Has to come before InitIAP: if the engine answered at once, this view would otherwise cover
    // the products just listed.
    ShowConnecting();
    InitIAP();
    UIHelper::InitSceneSfx(std::vector<GameObject*>{&gameObject()});
    MarkPendingCoupons();
}

void IAPDialog::Show() {
    try {
        gameObject().SetActive(true);
        if (!Win) throw std::runtime_error("the store dialog has no window");
        Win->Show();
        isWindowVisible = true;
        AnalyticsHelper::LogEvent("IAPDialogOpened");
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error opening dialog: ") + e.what());
        // A window that could not be opened is reported as closed, so that a listener is not left
        // waiting for it.
        WindowClosed.Invoke(*this);
    }
}

void IAPDialog::Hide() {
    if (Win) Win->Hide();
}

void IAPDialog::ButtonCloseClicked() { Hide(); }

bool IAPDialog::IsOpen() const { return Win && Win->IsOpen(); }

void IAPDialog::WindowTransitionCompleted(UIWindow&, UIWindow::VisualState state) {
    if (state != UIWindow::VisualState::Hidden || !isWindowVisible) return;
    // Cleared first: the screen destroys the dialog from its handler, and the close is reported once.
    isWindowVisible = false;
    WindowClosed.Invoke(*this);
}

// ---- views ----

void IAPDialog::SetRedeemButtonsActive(bool active) {
    SetActive(btnRedeemCancel.get(), active);
    SetActive(btnRedeemConfirm.get(), active);
}

// Sets all six objects at every change of view, so nothing of the previous view lingers. The
// purchasing panel belongs to no view and is put away each time.
void IAPDialog::ShowView(bool grid, bool redeemPanel, bool redeemButton, bool noProducts, bool connecting) {
    SetActive(GridItems.get(), grid);
    SetActive(pnlRedeem.get(), redeemPanel);
    SetActive(btnRedeem.get(), redeemButton);
    SetActive(txtNoProducts.get(), noProducts);
    SetActive(txtConnecting.get(), connecting);
    SetActive(pnlPurchasing.get(), false);
}

void IAPDialog::ShowConnecting() { ShowView(false, false, false, false, true); }

void IAPDialog::ShowProducts() { ShowView(true, false, true, false, false); }

// The redeem button stays on, since a coupon can be redeemed even when the store offers nothing to
// buy.
void IAPDialog::ShowNoProducts() { ShowView(false, false, true, true, false); }

void IAPDialog::ShowRedeem() {
    ShowView(false, true, false, false, false);
    SetRedeemButtonsActive(true);
    if (txtRedeemCode) txtRedeemCode->set_text("");
    SetText(txtRedeemResult.get(), "");
}

// ---- store ----

void IAPDialog::InitIAP() {
    try {
        // Registered before the start, so that the engine's answer finds this dialog as its
        // handler.
        IAPEngine::Instance().IAPHandler = this;
        IAPEngine::Instance().InitIAP();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// For errors after which the dialog cannot go on: the window closes and the parent scene gets the
// exception. Milder failures, such as a declined purchase, do not come through here.
void IAPDialog::HandleException(const std::exception& exception) {
    Hide();
    if (ParentScene) ParentScene->HandleException(exception);
}

void IAPDialog::IAPGenericError(const std::exception& exception) { HandleException(exception); }

void IAPDialog::OnInitialized() { LoadProductsList(); }

void IAPDialog::LoadProductsList() {
    try {
        // The old tiles go first, so a second OnInitialized rebuilds the grid instead of adding to
        // it.
        UIHelper::HideAndDestroyChildren(GridItems.get());
        items.clear();
        // A missing controller leaves the list empty and so ends in the no-products view, not in
        // an error.
        if (IStoreController* controller = IAPEngine::Instance().StoreController)
            for (const auto& product : controller->products())
                if (product && IAPHelper::IsProductConsumable(product->definition.id)) items.push_back(product);
        // Cleared before the empty check because ButtonRedeemCancelClicked reads this list to
        // choose between the grid and the no-products view.
        itemsPanels.clear();
        if (items.empty()) {
            ShowNoProducts();
            return;
        }
        if (!ItemGridPrefab || !GridItems) throw std::runtime_error("the store dialog has no product grid");
        Ref<IAPDialog> self(this);
        for (std::size_t i = 0; i < items.size(); ++i) {
            IAPConsumableItemPanel& tile = Instantiate(*ItemGridPrefab, &GridItems->transform());
            tile.SetCurrentItem(items[i], static_cast<int>(i));
            tile.transform().set_localScale(Vector3::one);
            // The tile reports its own product and index, so one handler serves the whole grid;
            // the Ref guards against a press that outlives the dialog.
            tile.OnPurchaseButtonClicked += [self](std::shared_ptr<Product> product, int index) {
                if (self) self->ItemPanel_OnPurchaseButtonClicked(product, index);
            };
            itemsPanels.emplace_back(&tile);
        }
        UIHelper::RefreshLayout(GridItems.get());
        ShowProducts();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Unlike HandleException, this leaves the window open: the player is told the reason and can still
// redeem a coupon from the no-products view.
void IAPDialog::OnInitializeFailed(InitializationFailureReason reason) {
    try {
        if (ParentScene)
            ParentScene->ShowAlertDialog(
                ZRes::GetString("stdErrorTitle"),
                ZTHelper::FormatString(ZRes::GetString("marketplaceIapFailed"), {std::string(ToString(reason))}), 700,
                550);
        ShowNoProducts();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void IAPDialog::ItemPanel_OnPurchaseButtonClicked(const std::shared_ptr<Product>& product, int index) {
    PurchaseItem(product, index);
}

void IAPDialog::PurchaseItem(const std::shared_ptr<Product>& product, int) {
    try {
        // Raised before the purchase starts: if the answer came from within InitiatePurchase,
        // raising it afterwards would leave the panel up. ProcessPurchase or OnPurchaseFailed
        // takes it down.
        SetActive(pnlPurchasing.get(), true);
        IStoreController* controller = IAPEngine::Instance().StoreController;
        if (!product || !controller) throw std::runtime_error("the store is not ready to sell");
        // The purchase is started with the id the store itself uses, while tiles and credits go by
        // definition.id; the two may differ.
        controller->InitiatePurchase(product->definition.storeSpecificId);
    } catch (const std::exception& e) {
        SetActive(pnlPurchasing.get(), false);
        HandleException(e);
    }
}

// Complete only once the pack is credited and written: a Pending answer has the service deliver the purchase
// again, so whatever this attempt added is taken back first, and the next delivery credits it once.
PurchaseProcessingResult IAPDialog::ProcessPurchase(const PurchaseEventArgs& purchase) {
    // Pending is the starting value, so a failure before the credit is complete returns it without
    // further steps.
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    try {
        if (!purchase.purchasedProduct) throw std::runtime_error("a purchase without its product");
        const std::string productId = purchase.purchasedProduct->definition.id;
        const std::shared_ptr<SaveSlotStatus> slot = ZTContext::Slot;
        const std::shared_ptr<SlotStats> stats = slot ? slot->Stats : nullptr;
        // Taken before anything changes. Without a slot there are no counts to keep, and the list
        // stays empty.
        const auto countsBefore = stats ? PurchaseCounts(*stats) : std::vector<std::pair<std::string, int>>{};
        try {
            // Counted before the crediting save, so that the one write holds the pack and its count.
            if (stats) stats->AddPurchasedIap(productId);
            IAPHelper::ApplyConsumableProduct(productId);
        } catch (...) {
            // A pack counted twice before this attempt is counted twice again, so the next
            // delivery raises the count once. The rethrow then leads to the outer catch, which
            // closes the dialog with the result still Pending.
            if (stats) RestorePurchaseCounts(*stats, countsBefore);
            throw;
        }
        // Set before the analytics call and the event: an error in either is still reported, but
        // it can no longer turn a credited purchase back into Pending and have it delivered and
        // credited again.
        result = PurchaseProcessingResult::Complete;
        AnalyticsHelper::LogIAPPurchase(productId);
        OnMarketplaceItemPurchased.Invoke();
        Hide();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    SetActive(pnlPurchasing.get(), false);
    return result;
}

// The dialog stays open with its tiles. Nothing has to be taken back, since a pack is credited in
// ProcessPurchase alone; the overload below differs just in logging a message as well.
void IAPDialog::OnPurchaseFailed(const std::shared_ptr<Product>&, PurchaseFailureReason reason) {
    SetActive(pnlPurchasing.get(), false);
    LogHelper::LogDebug("Purchase failed: " + std::string(ToString(reason)));
}

void IAPDialog::OnPurchaseFailed(const std::shared_ptr<Product>&, const PurchaseFailureDescription& description) {
    SetActive(pnlPurchasing.get(), false);
    LogHelper::LogDebug("Purchase failed: " + std::string(ToString(description.reason)) + " - " + description.message);
}

// ---- coupons ----

void IAPDialog::ButtonRedeemClicked() { ShowRedeem(); }

void IAPDialog::ButtonRedeemCancelClicked() {
    if (!itemsPanels.empty())
        ShowProducts();
    else
        ShowNoProducts();
}

void IAPDialog::ButtonRedeemConfirmClicked() {
    const std::string code = txtRedeemCode ? txtRedeemCode->text() : std::string();
    // Blank input is ignored without a message or a request.
    if (Trimmed(code).empty()) return;
    try {
        // Both buttons stay hidden until RedeemCoupon ends, which keeps a second confirmation from
        // starting a request beside the first.
        SetRedeemButtonsActive(false);
        SetText(txtRedeemResult.get(), ZUIRes::GetString("iapDialogTxtConnecting"));
        StartRoutine(RedeemCoupon(code));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
        SetText(txtRedeemResult.get(), ZRes::GetString("redeemCodeError"));
        // If the routine could not start, nothing else would bring the buttons back.
        SetRedeemButtonsActive(true);
    }
}

// The code is taken by value because the routine outlives the call that started it: its frame
// needs its own copy once it has been suspended.
Routine IAPDialog::RedeemCoupon(std::string code) {
    std::unique_ptr<HttpGetRequest> request;
    try {
        request = HttpGetRequest::Get(VouClient::GetValidateCoupons(code), requestOptions);
    } catch (const std::exception& e) {
        // Logged here without a word to the player; the null request then skips the wait and
        // reaches the throw below, whose handler shows the error text.
        LogHelper::LogException(e, this);
    }
    if (request) co_await WaitUntil{[&request] { return request->isDone(); }};
    try {
        if (!request) throw std::runtime_error("the coupon request could not start");
        // A reply that lands once the window is closing credits nothing: the player no longer sees the store.
        if (IsOpen()) HandleValidateCompleted(RedeemCouponParser::ParseValidateReply(*request, code));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
        SetText(txtRedeemResult.get(), ZRes::GetString("redeemCodeError"));
    }
    // Reached after a credit, a refusal and a logged error alike, so the player can try again or
    // cancel.
    SetRedeemButtonsActive(true);
    request.reset();
}

void IAPDialog::HandleValidateCompleted(const std::shared_ptr<RedeemCouponResult>& result) {
    // A cancelled check changes nothing on the screen.
    if (!result || result->IsCancelled) return;
    if (result->IsOk) {
        ApplyCoupon(result);
        return;
    }
    std::string message;
    // The first flag that holds picks the text, so a reply marked both used and expired reads as
    // already used. The reply's own message is the last choice.
    if (result->IsAlreadyUsed)
        message = ZRes::GetString("couponAlreadyUsed");
    else if (result->IsExpired)
        message = ZRes::GetString("couponExpired");
    else if (result->IsMinAppVersionOld)
        message = ZRes::GetString("couponAppVersionOld");
    else if (result->IsNotFound)
        message = ZRes::GetString("couponNotFound");
    else
        message = result->ErrorMessage;
    if (!message.empty()) SetText(txtRedeemResult.get(), message);
}

// The pack is written together with the code, both as redeemed and as still to be marked, before the player
// sees the credit: a code the service never heard marked is marked at a later opening, and is never credited
// twice on this device.
void IAPDialog::ApplyCoupon(const std::shared_ptr<RedeemCouponResult>& result) {
    const std::string productId = result->PerkCode;
    const std::vector<std::string> products = IAPHelper::GetAllProducts();
    // An unknown product is refused before the code is recorded, so the same coupon can still be
    // redeemed later on this device.
    if (std::ranges::find(products, productId) == products.end()) {
        if (txtRedeemCode) txtRedeemCode->set_text("");
        SetText(txtRedeemResult.get(), ZRes::GetString("onlineDataError") + " (PRD)");
        return;
    }
    const std::shared_ptr<GamePurchasedItems> record = ZTContext::PurchasedItems;
    // Thrown before any credit; RedeemCoupon catches it and shows the general error.
    if (!record) throw std::runtime_error("no purchase record to keep the coupon in");
    const std::string code = Trimmed(result->CouponCode);
    // Checked even though the service accepted the code: its mark may never have arrived there,
    // and this list is then what stops a second credit.
    if (Listed(record->RedeemedCoupons, code)) {
        if (txtRedeemCode) txtRedeemCode->set_text("");
        SetText(txtRedeemResult.get(), ZRes::GetString("couponAlreadyUsed"));
        return;
    }
    // Whole copies are kept because the trimming below may drop the oldest pending mark, which
    // removing the last entry again would not bring back.
    const auto redeemedBefore = record->RedeemedCoupons;
    const auto pendingBefore = record->PendingCouponMarks;
    const bool markedBefore = record->IsMarkedForSaving;
    try {
        record->RedeemedCoupons.push_back(code);
        record->PendingCouponMarks.push_back(code);
        // One code was added, so dropping one is enough: a full list grows to one over the limit
        // and loses its oldest entry.
        if (record->PendingCouponMarks.size() > VouConsts::MAX_PENDING_MARKS)
            record->PendingCouponMarks.erase(record->PendingCouponMarks.begin());
        // SlotSaved passes over an unmarked record, and AddPlayerGems sets no mark for an amount
        // of zero, so the codes raise the mark themselves before the pack is credited.
        record->IsMarkedForSaving = true;
        // One pack per coupon, whatever its quantity.
        IAPHelper::ApplyConsumableProduct(productId);
    } catch (...) {
        // After a failed credit the code must not stay listed as redeemed, or the next attempt
        // would be refused as already used.
        record->RedeemedCoupons = redeemedBefore;
        record->PendingCouponMarks = pendingBefore;
        record->IsMarkedForSaving = markedBefore;
        throw;
    }
    OnMarketplaceItemPurchased.Invoke();
    const auto amount = [](int value) { return ZTHelper::FormatValue(value); };
    const std::string summary = amount(IAPHelper::GetGoldByProduct(productId)) + " " + ZRes::GetString("shopGold") +
                                ", " + amount(IAPHelper::GetKelvarsByProduct(productId)) + " " +
                                ZRes::GetString("shopKelvars") + ", " + amount(IAPHelper::GetGemsByProduct(productId)) +
                                " " + ZRes::GetString("shopGems");
    // The set holds the codes whose marking is under way, so a code that MarkPendingCoupons has
    // already sent is not sent twice. The pack is credited by now, and a failed marking does not
    // undo it.
    if (markingCodes_.insert(code).second) StartRoutine(SetCouponRedeemed(code));
    AnalyticsHelper::LogEvent("CouponRedeemed", {{"Code", result->CouponCode}, {"Product", productId}});
    if (txtRedeemCode) txtRedeemCode->set_text("");
    SetText(txtRedeemResult.get(), ZRes::GetString("couponRedeemOK") + "\n" + summary);
}

void IAPDialog::MarkPendingCoupons() {
    try {
        const std::shared_ptr<GamePurchasedItems> record = ZTContext::PurchasedItems;
        if (!record) return;
        // The loop walks a copy because SetCouponRedeemed erases from the record's list, which
        // could invalidate the iterator if a routine finished early.
        for (const std::string& code : std::vector<std::string>(record->PendingCouponMarks))
            if (markingCodes_.insert(code).second) StartRoutine(SetCouponRedeemed(code));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

Routine IAPDialog::SetCouponRedeemed(std::string code) {
    std::unique_ptr<HttpGetRequest> request = HttpGetRequest::Get(VouClient::GetRedeemCoupons(code), requestOptions);
    co_await WaitUntil{[&request] { return request->isDone(); }};
    try {
        // Both are required, a completed transfer and status 200; any other answer leaves the code
        // pending.
        const bool marked = request->result() == HttpGetRequest::Result::Success && request->responseCode() == 200;
        if (marked) {
            // Fetched after the wait, not before it, so the change goes to the record in use at
            // that moment.
            if (const std::shared_ptr<GamePurchasedItems> record = ZTContext::PurchasedItems) {
                // Takes out every spelling of the code that SameCode treats as equal. The entry in
                // RedeemedCoupons stays, so the coupon remains spent on this device.
                std::erase_if(record->PendingCouponMarks,
                              [&](const std::string& pending) { return SameCode(pending, code); });
                record->Save();
            }
        } else {
            LogHelper::LogDebug("Coupon not yet marked as used; it is marked again at the next store opening");
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    // Released after success and failure alike; a code left in the set would be skipped by later
    // marking attempts of this dialog.
    markingCodes_.erase(code);
    request.reset();
}

}  // namespace kvl
