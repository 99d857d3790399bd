#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "LoopbackHttpServer.h"
#include "ServicesTestSupport.h"
#include "core/context/ZTContext.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "scenes/framework/BaseUIWindow.h"
#include "services/coupons/VouClient.h"
#include "services/coupons/VouConsts.h"
#include "services/store/IAPConsumableItemPanel.h"
#include "services/store/IAPDialog.h"
#include "services/store/IAPEngine.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

// A coupon service on the loopback address: canned replies for the validation page, a status for the page that
// marks a code used, and a count of the requests each page received.
class StoreCouponServer {
public:
    StoreCouponServer() {
        http_.server().Get("/coupons/validate_coupon.php",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               ++validations;
                               std::string code = request.get_param_value("r");
                               if (code == "never") {
                                   http_.HoldUntilStopped();
                                   return;
                               }
                               if (code == "slow") {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                   response.set_content("77#SLOW#kvl2_consumables_std1#1#Slow", "text/plain");
                                   return;
                               }
                               std::lock_guard lock(mutex_);
                               auto reply = replies.find(code);
                               response.set_content(reply == replies.end() ? "10" : reply->second, "text/plain");
                               if (auto status = statuses.find(code); status != statuses.end()) {
                                   response.status = status->second;
                                   if (status->second / 100 == 3)
                                       response.set_header("Location", "/coupons/validate_coupon.php?r=x");
                               }
                           });
        http_.server().Get("/coupons/redeemcoupons.php", [this](const httplib::Request&, httplib::Response& response) {
            ++marks;
            response.status = redeemStatus.load();
            response.set_content("1", "text/plain");
        });
        http_.Start();
    }
    ~StoreCouponServer() { http_.Stop(); }
    std::string Address() const { return http_.Address("/coupons/"); }
    void Reply(const std::string& code, const std::string& reply, int status = 200) {
        std::lock_guard lock(mutex_);
        replies[code] = reply;
        if (status != 200) statuses[code] = status;
    }

    std::atomic<int> validations{0};
    std::atomic<int> marks{0};
    std::atomic<int> redeemStatus{200};

private:
    testing::LoopbackHttpServer http_;
    std::mutex mutex_;
    std::map<std::string, std::string> replies;
    std::map<std::string, int> statuses;
};

// A screen that counts what the store and the back key reach.
class StoreScreen : public BaseUIScene {
public:
    void ButtonBackClicked() override { ++backs; }
    void MarketplaceDlg_OnMarketplaceItemPurchased() override { ++purchased; }
    int backs = 0;
    int purchased = 0;
};

bool Active(const GameObject* object) { return object && object->activeInHierarchy(); }
bool Active(const Component* component) { return component && Active(&component->gameObject()); }

class StoreDialogTest : public testing::ServicesTest {
protected:
    StoreDialogTest() : previousAddress_(VouConsts::SERVER_ADDRESS()) {
        texts.Write("Lang/zres.txt",
                    "marketplaceIapFailed=The store could not start ({0})\nshopGold=gold\nshopKelvars=kelvars\n"
                    "shopGems=gems\ncouponRedeemOK=Redeemed!\nredeemCodeError=Cannot redeem\n"
                    "onlineconnectionerror=No connection");
        VouConsts::SetServerAddress(server.Address());
        screen = &GameObject::Create("Screen").AddComponent<StoreScreen>();
        engine.RunFrames(1);
    }
    ~StoreDialogTest() override {
        StorageEngine::BeforeReplace = nullptr;
        VouConsts::SetServerAddress(previousAddress_);
    }

    // Steps frames, letting real time pass for the coupon requests, until the condition holds.
    bool Until(const std::function<bool()>& condition, int frames = 3000) {
        return engine.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            frames);
    }
    // Opens the store and waits for the service's first answer.
    IAPDialog& OpenStore(PurchaseService::Settings settings = {}) {
        PurchaseService::Configure(settings);
        IAPDialog* dialog = screen->OpenIAPDialog();
        EXPECT_NE(dialog, nullptr);
        engine.RunFor(1.0f);
        return *dialog;
    }
    // Types a code and confirms it, then waits until the buttons come back.
    std::string Redeem(IAPDialog& dialog, const std::string& code) {
        if (!Active(dialog.pnlRedeem.get())) EXPECT_TRUE(UITest::Click(*dialog.btnRedeem));
        dialog.txtRedeemCode->set_text(code);
        EXPECT_TRUE(UITest::Click(*dialog.btnRedeemConfirm));
        EXPECT_TRUE(Until([&] { return Active(dialog.btnRedeemConfirm.get()); })) << code;
        return dialog.txtRedeemResult->text();
    }
    int Gold() const { return ZTContext::Slot ? ZTContext::Slot->PlayerGold : 0; }

    testing::TextAssetsFolder texts;
    StoreCouponServer server;
    StoreScreen* screen = nullptr;

private:
    std::string previousAddress_;
};

// Guards the views: a ready store lists the six packs in catalogue order with their amounts, a store that
// cannot start says why and still offers coupons (whose cancel returns to the view it left), and the back key
// never reaches the screen while the store is open.
TEST_F(StoreDialogTest, TheViewsOfReadyAndFailedStores) {
    PurchaseService::Configure({});
    IAPDialog* dialog = screen->OpenIAPDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Active(dialog->txtConnecting.get()));
    EXPECT_FALSE(Active(dialog->GridItems.get()));
    EXPECT_FALSE(Active(dialog->btnRedeem.get()));
    engine.RunFor(1.0f);
    ASSERT_EQ(dialog->itemsPanels.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(dialog->itemsPanels[i]->Item->definition.id, "kvl2_consumables_std" + std::to_string(i + 1));
        EXPECT_EQ(dialog->itemsPanels[i]->ItemIdx, static_cast<int>(i));
    }
    IAPConsumableItemPanel& third = *dialog->itemsPanels[2];
    EXPECT_EQ(third.txtGoldAmount->text(), "+250,000");
    EXPECT_EQ(third.txtKelvarsAmount->text(), "+500");
    EXPECT_EQ(third.txtGemsAmount->text(), "+10");
    EXPECT_EQ(third.txtPrice->text(), "3.99 EUR");
    EXPECT_TRUE(Active(dialog->GridItems.get()));
    EXPECT_TRUE(Active(dialog->btnRedeem.get()));
    EXPECT_FALSE(Active(dialog->txtConnecting.get()));
    EXPECT_FALSE(Active(dialog->pnlPurchasing.get()));
    EXPECT_EQ(AnalyticsEvents().front()["event"], "IAPDialogOpened");
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_EQ(screen->backs, 0);
    ASSERT_TRUE(UITest::Click("Screen/Canvas_WindowIAPConsumables/Win/btnClose"));
    ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_EQ(screen->backs, 1);

    struct Row {
        const char* what;
        PurchaseService::Settings settings;
        const char* reason;
    };
    const Row failures[] = {
        {"no products", {.hasProducts = false}, "NoProductsAvailable"},
        {"unavailable", {.available = false}, "PurchasingUnavailable"},
    };
    for (const Row& row : failures) {
        SCOPED_TRACE(row.what);
        // A new process whose service answers as the row says.
        PurchaseService::Reset();
        IAPEngine::Instance().Reset();
        IAPDialog& failed = OpenStore(row.settings);
        EXPECT_TRUE(Active(failed.txtNoProducts.get()));
        EXPECT_TRUE(Active(failed.btnRedeem.get()));
        EXPECT_FALSE(Active(failed.GridItems.get()));
        ASSERT_TRUE(screen->baseAlertDlg);
        EXPECT_EQ(screen->baseAlertDlg->txtTitle->text(), ZRes::GetString("stdErrorTitle"));
        EXPECT_EQ(screen->baseAlertDlg->txtBody->text(), std::string("The store could not start (") + row.reason + ")");
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(screen->baseAlertDlg->transform()).sizeDelta().y, 550);
        screen->baseAlertDlg->ButtonConfirmClicked();
        engine.RunFor(0.5f);
        ASSERT_TRUE(UITest::Click(*failed.btnRedeem));
        EXPECT_TRUE(Active(failed.pnlRedeem.get()));
        EXPECT_FALSE(Active(failed.btnRedeem.get()));
        ASSERT_TRUE(UITest::Click(*failed.btnRedeemCancel));
        EXPECT_TRUE(Active(failed.txtNoProducts.get()));
        EXPECT_FALSE(Active(failed.pnlRedeem.get()));
        failed.ButtonCloseClicked();
        ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));
    }
}

// Guards the paid purchase: credited, counted and written once, announced once, and the window closed and
// destroyed; a failed or cancelled one only hides the busy overlay.
TEST_F(StoreDialogTest, APurchaseIsCreditedOnceAndClosesTheStore) {
    // At the auto-play speed: the window and the service keep their own clocks.
    Time::set_timeScale(12);
    NewGame();
    const int gold = Gold();
    const int gems = ZTContext::PlayerGems();
    for (auto outcome : {PurchaseService::PurchaseOutcome::Fail, PurchaseService::PurchaseOutcome::Cancel}) {
        IAPDialog& dialog = OpenStore({.purchases = outcome});
        ASSERT_TRUE(UITest::Click(*dialog.itemsPanels[2]->btnPurchase));
        EXPECT_TRUE(Active(dialog.pnlPurchasing.get()));
        engine.RunFor(1.0f);
        EXPECT_FALSE(Active(dialog.pnlPurchasing.get()));
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_TRUE(Active(dialog.GridItems.get()));
        EXPECT_FALSE(screen->baseAlertDlg);
        EXPECT_EQ(Gold(), gold);
        dialog.ButtonCloseClicked();
        ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));
    }

    IAPDialog& dialog = OpenStore();
    Ref<IAPDialog> alive(dialog);
    int closes = 0;
    dialog.WindowClosed += [&](IAPDialog&) { ++closes; };
    ASSERT_TRUE(UITest::Click(*dialog.itemsPanels[2]->btnPurchase));
    engine.RunFor(1.0f);
    EXPECT_EQ(Gold(), gold + 250'000);
    EXPECT_EQ(ZTContext::PlayerGems(), gems + 10);
    EXPECT_EQ(screen->purchased, 1);
    EXPECT_EQ(ZTContext::Slot->GetStatsPurchasedIAPs(), 1);
    EXPECT_EQ(PurchaseService::PendingTransactions(), 0u);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(screen->iapDlg);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->baseAlertDlg);
    bool purchaseLogged = false;
    for (const auto& event : AnalyticsEvents()) purchaseLogged |= event["event"] == "purchase";
    EXPECT_TRUE(purchaseLogged);
    // What was written is what the player holds: the pack and its count, once.
    EXPECT_EQ(GamePurchasedItems::Load()->IAPGems, gems + 10);
    ZTContext::LoadSavedSlot(ZTContext::Slots->SavedSlotsInfos.front());
    EXPECT_EQ(Gold(), gold + 250'000);
    EXPECT_EQ(ZTContext::Slot->GetStatsPurchasedIAPs(), 1);
}

// Guards the purchase the game could not keep: without a slot or with a save folder that takes nothing, the
// answer is Pending, nothing stays in memory, the error box shows and the store closes; a later store credits
// the service's new delivery once.
TEST_F(StoreDialogTest, APurchaseNotWrittenStaysPendingAndIsCreditedOnceLater) {
    IAPDialog& first = OpenStore();
    ASSERT_TRUE(UITest::Click(*first.itemsPanels[0]->btnPurchase));
    engine.RunFor(1.0f);
    EXPECT_EQ(PurchaseService::PendingTransactions(), 1u);
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    ASSERT_TRUE(screen->baseAlertDlg);
    EXPECT_EQ(screen->baseAlertDlg->txtBody->text(), ZRes::GetString("stdErrorMessage"));
    EXPECT_TRUE(Until([&] { return !screen->iapDlg; }));
    screen->baseAlertDlg->ButtonConfirmClicked();
    engine.RunFor(0.5f);

    NewGame();
    const int gold = Gold();
    const int gems = ZTContext::PlayerGems();
    StorageEngine::BeforeReplace = [](const std::string&) { throw std::runtime_error("the disk is full"); };
    // The service delivers the pending purchase again to the new store, whose save folder takes nothing.
    OpenStore();
    EXPECT_EQ(PurchaseService::PendingTransactions(), 1u);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(ZTContext::PlayerGems(), gems);
    EXPECT_EQ(ZTContext::Slot->GetStatsPurchasedIAPs(), 0);
    EXPECT_FALSE(ZTContext::PurchasedItems->IsMarkedForSaving);
    ASSERT_TRUE(screen->baseAlertDlg);
    EXPECT_TRUE(Until([&] { return !screen->iapDlg; }));
    screen->baseAlertDlg->ButtonConfirmClicked();
    engine.RunFor(0.5f);

    StorageEngine::BeforeReplace = nullptr;
    OpenStore();
    EXPECT_EQ(PurchaseService::PendingTransactions(), 0u);
    EXPECT_EQ(Gold(), gold + 50'000);
    EXPECT_EQ(ZTContext::PlayerGems(), gems + 3);
    EXPECT_EQ(ZTContext::Slot->GetStatsPurchasedIAPs(), 1);
    EXPECT_TRUE(Until([&] { return !screen->iapDlg; }));
    engine.RunFor(2.0f);
    EXPECT_EQ(Gold(), gold + 50'000);
}

// Guards the coupon replies: blank codes send nothing, a valid coupon credits its pack once whatever its
// quantity and says what it brought, every refusal shows its own text (a server's markup as plain text, an
// empty server message as the connection error), and transport failures and a redirect credit nothing.
TEST_F(StoreDialogTest, EveryCouponReplyShowsItsResult) {
    NewGame();
    IAPDialog& dialog = OpenStore();
    dialog.requestOptions.timeoutSeconds = 0.5f;
    for (const char* blank : {"", "   ", " \t "}) {
        ASSERT_TRUE(UITest::Click(*dialog.btnRedeem));
        dialog.txtRedeemCode->set_text(blank);
        ASSERT_TRUE(UITest::Click(*dialog.btnRedeemConfirm));
        engine.RunFrames(5);
        EXPECT_TRUE(Active(dialog.btnRedeemConfirm.get()));
        EXPECT_EQ(dialog.txtRedeemResult->text(), "");
    }
    EXPECT_EQ(server.validations, 0);

    const int gold = Gold(), kelvars = ZTContext::Slot->PlayerKelvars, gems = ZTContext::PlayerGems();
    server.Reply("spring", "77#SPRING#kvl2_consumables_std3#5#Spring pack");
    EXPECT_EQ(Redeem(dialog, "spring"), "Redeemed!\n250,000 gold, 500 kelvars, 10 gems");
    EXPECT_EQ(Gold(), gold + 250'000);
    EXPECT_EQ(ZTContext::Slot->PlayerKelvars, kelvars + 500);
    EXPECT_EQ(ZTContext::PlayerGems(), gems + 10);
    EXPECT_EQ(screen->purchased, 1);
    EXPECT_EQ(dialog.txtRedeemCode->text(), "");
    ASSERT_TRUE(Until([&] { return server.marks == 1 && ZTContext::PurchasedItems->PendingCouponMarks.empty(); }));
    const auto redeemed = AnalyticsEvents().back();
    EXPECT_EQ(redeemed["event"], "CouponRedeemed");
    EXPECT_EQ(redeemed["params"]["Code"], "SPRING");
    EXPECT_EQ(redeemed["params"]["Product"], "kvl2_consumables_std3");

    server.Reply("perk", "77#PERK#kvl2_unknown#1#?");
    server.Reply("expired", "11");
    server.Reply("used", "12");
    server.Reply("old", "13");
    server.Reply("message", "XXX#Come back <b>tomorrow</b>");
    server.Reply("bare", "XXX#");
    server.Reply("moved", "77#MOVED#kvl2_consumables_std3#1#Moved", 302);
    struct Row {
        std::string code;
        std::string text;
    };
    const Row rows[] = {
        {"perk", ZRes::GetString("onlineDataError") + " (PRD)"},
        {"unknown", ZRes::GetString("couponNotFound")},
        {"expired", ZRes::GetString("couponExpired")},
        {"used", ZRes::GetString("couponAlreadyUsed")},
        {"old", ZRes::GetString("couponAppVersionOld")},
        {"message", "Come back <b>tomorrow</b>"},
        {"bare", ZRes::GetString("onlineconnectionerror") + "(!777!)"},
        {"moved", ZRes::GetString("redeemCodeError") + " HTTP/1.1 302"},
        {"never", ZRes::GetString("redeemCodeError") + " Request timeout"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Redeem(dialog, row.code), row.text);
        EXPECT_TRUE(Active(dialog.btnRedeemCancel.get()));
    }
    EXPECT_FALSE(dialog.txtRedeemResult->supportRichText);

    VouConsts::SetServerAddress("http://127.0.0.1:1/coupons/");
    const std::string unreachable = Redeem(dialog, "spring");
    EXPECT_TRUE(unreachable.starts_with(ZRes::GetString("redeemCodeError") + " ")) << unreachable;
    EXPECT_GT(unreachable.size(), ZRes::GetString("redeemCodeError").size() + 1);
    EXPECT_NE(unreachable, ZUIRes::GetString("iapDialogTxtConnecting"));

    // A plain address off the loopback is never asked: whoever answered it could grant any pack.
    const int asked = server.validations;
    VouConsts::SetServerAddress("http://coupons.invalid/coupons/");
    EXPECT_TRUE(Redeem(dialog, "spring").starts_with(ZRes::GetString("redeemCodeError")));
    EXPECT_EQ(server.validations, asked);
    EXPECT_EQ(Gold(), gold + 250'000);
    EXPECT_EQ(screen->purchased, 1);
}

// Guards the code that stays valid after a failed mark: the redemption is written before the credit shows,
// marked again at the next opening until the page answers 200, and the same code never credits twice here.
TEST_F(StoreDialogTest, AnUnmarkedCouponIsMarkedLaterAndNeverCreditedTwice) {
    NewGame();
    server.redeemStatus = 500;
    server.Reply("spring", "77#SPRING#kvl2_consumables_std2#1#Spring pack");
    IAPDialog& first = OpenStore();
    const int gold = Gold();
    Redeem(first, "spring");
    ASSERT_TRUE(Until([&] { return server.marks == 1; }));
    engine.RunFrames(10);
    EXPECT_EQ(Gold(), gold + 125'000);
    EXPECT_EQ(GamePurchasedItems::Load()->PendingCouponMarks, std::vector<std::string>{"SPRING"});
    first.ButtonCloseClicked();
    ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));

    // The game starts again from its files: the pending mark is read back with the record.
    ZTContext::PurchasedItems = GamePurchasedItems::Load();
    server.redeemStatus = 200;
    IAPDialog& second = OpenStore();
    ASSERT_TRUE(Until([&] { return server.marks == 2 && ZTContext::PurchasedItems->PendingCouponMarks.empty(); }));
    EXPECT_TRUE(GamePurchasedItems::Load()->PendingCouponMarks.empty());
    // The service would still accept the code; this device has redeemed it.
    server.Reply(" Spring ", "77#SPRING#kvl2_consumables_std2#1#Spring pack");
    EXPECT_EQ(Redeem(second, " Spring "), ZRes::GetString("couponAlreadyUsed"));
    EXPECT_EQ(Gold(), gold + 125'000);
    EXPECT_EQ(screen->purchased, 1);
    engine.RunFrames(30);
    EXPECT_EQ(server.marks, 2);
}

// Guards the dialog closed while a validation waits: the reply that lands afterwards credits nothing.
TEST_F(StoreDialogTest, AValidationAnsweredAfterTheCloseCreditsNothing) {
    NewGame();
    const int gold = Gold();
    IAPDialog& dialog = OpenStore();
    ASSERT_TRUE(UITest::Click(*dialog.btnRedeem));
    dialog.txtRedeemCode->set_text("slow");
    ASSERT_TRUE(UITest::Click(*dialog.btnRedeemConfirm));
    dialog.ButtonCloseClicked();
    ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    engine.RunFrames(30);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(screen->purchased, 0);
    EXPECT_TRUE(ZTContext::PurchasedItems->RedeemedCoupons.empty());
}

// Guards the store handler: a second opening returns the open dialog, and a screen's dialog destroyed after
// another screen's took the store leaves the store with that other dialog.
TEST_F(StoreDialogTest, OneDialogPerScreenAndTheStoreStaysWithTheLatest) {
    IAPDialog& location = OpenStore();
    EXPECT_EQ(screen->OpenIAPDialog(), &location);
    EXPECT_EQ(screen->gameObject().GetComponentsInChildren<IAPDialog>(true).size(), 1u);
    EXPECT_EQ(IAPEngine::Instance().IAPHandler, &location);

    auto& shop = GameObject::Create("Shop").AddComponent<StoreScreen>();
    engine.RunFrames(1);
    IAPDialog* shopDialog = shop.OpenIAPDialog();
    ASSERT_NE(shopDialog, nullptr);
    engine.RunFor(1.0f);
    EXPECT_EQ(IAPEngine::Instance().IAPHandler, shopDialog);
    location.ButtonCloseClicked();
    ASSERT_TRUE(Until([&] { return !screen->iapDlg; }));
    EXPECT_EQ(IAPEngine::Instance().IAPHandler, shopDialog);
    shopDialog->ButtonCloseClicked();
    ASSERT_TRUE(Until([&] { return !shop.iapDlg; }));
    EXPECT_EQ(IAPEngine::Instance().IAPHandler, nullptr);
}

// Guards the coupon server rule: https anywhere, plain http only on the loopback address, nothing else.
TEST(VouClientAddressTest, OnlySecureOrLoopbackServersAreAsked) {
    const std::pair<const char*, bool> rows[] = {
        {"https://coupons.example/", true},
        {"https://coupons.example:8443/api/", true},
        {"http://127.0.0.1:8080/coupons/", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/", true},
        {"http://coupons.example/", false},
        {"http://127.0.0.1.example/", false},
        {"http://localhost.example:80/", false},
        {"http://127.0.0.1@coupons.example/", false},
        {"https://user:secret@coupons.example/", false},
        {"http://127.0.0.1:80x/", false},
        {"http://127.0.0.1:/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
    };
    for (const auto& [address, allowed] : rows)
        EXPECT_EQ(VouClient::IsServerAddressAllowed(address), allowed) << address;
}

}  // namespace
}  // namespace kvl
