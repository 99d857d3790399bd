/*
 * Shows what a completed quest paid and can raise it once by a video bonus. ShowQuestCompleted
 * keeps the shared Result, fills the reward lines and opens Win; when Win has hidden,
 * WindowTransitionCompleted hands that Result to WindowClosed. The video button asks for an ad and
 * the answer arrives later in HandleRewardVideoResult, which credits the slot, saves it and adds
 * the bonus to Result. Two flags keep this in order: isWindowVisible limits the closing report to
 * one per showing, isRewardAssigned limits the bonus to one.
 */
#include "hud/windows/GameQuestCompleted.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/device/SlotStats.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameQuestCompleted);

// The widget names here are the strings Awake searches for, so the two lists must agree.
KVL2_DESCRIBED_FIELDS(GameQuestCompleted, fields) {
    using W = GameQuestCompleted;
    fields.Field("Win", &W::Win)
        .Field("GoldPanel", &W::GoldPanel)
        .Field("KelvarsPanel", &W::KelvarsPanel)
        .Field("XPPanel", &W::XPPanel)
        .Field("txtRewardGoldValue", &W::txtRewardGoldValue)
        .Field("txtRewardKelvarsValue", &W::txtRewardKelvarsValue)
        .Field("txtRewardXpValue", &W::txtRewardXpValue)
        .Field("RewardVideoPanel", &W::RewardVideoPanel)
        .Field("txtRewardVideo", &W::txtRewardVideo)
        .Field("btnRewardVideo", &W::btnRewardVideo)
        .Field("btnClose", &W::btnClose);
}

namespace {

// Used for the offer log, the ad request and the completion log, so that all three name the same
// placement.
constexpr const char* kPlacement = "rewarded_video_questcomplete";
// Floor for the kelvars bonus: a reward of 40 would give 4 and is raised to 10, as is a reward of
// 0. Gold has no such floor.
constexpr int kLeastBonusKelvars = 10;

}  // namespace

// With the default rounding mode nearbyint sends halves to the even neighbour: 25 gives 2.5 and
// becomes 2, 35 gives 3.5 and becomes 4. A reward of 5 or less gives 0.
int GameQuestCompleted::VideoBonus(int reward) { return static_cast<int>(std::nearbyint(reward * 0.1)); }

void GameQuestCompleted::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    // A window assigned beforehand is kept; otherwise one is searched for below the panel.
    if (!Win) Win = root.GetComponentInChildren<BaseUIWindow>(true);
    SceneObjectExtensions::FindOnce(GoldPanel, root, "GoldPanel");
    SceneObjectExtensions::FindOnce(KelvarsPanel, root, "KelvarsPanel");
    SceneObjectExtensions::FindOnce(XPPanel, root, "XPPanel");
    SceneObjectExtensions::FindOnce(txtRewardGoldValue, root, "txtRewardGoldValue");
    SceneObjectExtensions::FindOnce(txtRewardKelvarsValue, root, "txtRewardKelvarsValue");
    SceneObjectExtensions::FindOnce(txtRewardXpValue, root, "txtRewardXpValue");
    SceneObjectExtensions::FindOnce(RewardVideoPanel, root, "RewardVideoPanel");
    SceneObjectExtensions::FindOnce(txtRewardVideo, root, "txtRewardVideo");
    SceneObjectExtensions::FindOnce(btnRewardVideo, root, "btnRewardVideo");
    SceneObjectExtensions::FindOnce(btnClose, root, "btnClose");
    Ref<GameQuestCompleted> self(this);
    AddButtonOnClickListener(btnClose.get(), [self] {
        if (self) self->ButtonCloseClicked();
    });
    AddButtonOnClickListener(btnRewardVideo.get(), [self] {
        if (self) self->ButtonRewardVideoClicked();
    });
    // Closing is noticed through this event alone, and without Win there is nothing to subscribe
    // to.
    if (Win)
        Win->onTransitionComplete += [self](UIWindow& window, UIWindow::VisualState state) {
            if (self) self->WindowTransitionCompleted(window, state);
        };
}

// Runs the two button handlers by exact name and returns true for them; other messages go to
// BaseUI.
bool GameQuestCompleted::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "ButtonCloseClicked") {
        ButtonCloseClicked();
        return true;
    }
    if (message == "ButtonRewardVideoClicked") {
        ButtonRewardVideoClicked();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

// Opens one showing. Result must be in place before LoadRewards reads it, and isWindowVisible is
// set before Show so that the later Hidden transition counts as this showing's close.
void GameQuestCompleted::ShowQuestCompleted(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
    try {
        Result = std::move(result);
        ++Shows;
        isWindowVisible = true;
        LoadRewards();
        Show();
        AnalyticsHelper::LogVideoRewardOffered(kPlacement, true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error opening quest complted: ") + e.what());
        // The game goes on without the window.
        isWindowVisible = false;
        // Takes the place of the normal closing report. The flag is cleared first, so a later
        // Hidden transition does not report a second time.
        WindowClosed.Invoke(Result);
    }
}

void GameQuestCompleted::Show() {
    gameObject().SetActive(true);
    if (!Win) return;
    Win->gameObject().SetActive(true);
    Win->Show();
}

void GameQuestCompleted::Hide() {
    if (Win) Win->Hide();
}

// Called on opening and again after the bonus, so it must give the right picture from Result and
// isRewardAssigned alone.
void GameQuestCompleted::LoadRewards() {
    const auto line = [this](RectTransform* panel, Text* value, std::int64_t amount) {
        // The whole panel goes when the amount is zero or negative; its old text is left as it
        // was, out of sight.
        SetActive(panel, amount > 0);
        if (amount <= 0) return;
        SetTextAndActive(value, "+" + ZTHelper::FormatValue(static_cast<int>(amount)));
    };
    // Takes the place of a null Result so that the lines below can read their amounts without
    // testing the pointer.
    const ZTConsts::TaskCompletedResult empty;
    const ZTConsts::TaskCompletedResult& r = Result ? *Result : empty;
    line(GoldPanel.get(), txtRewardGoldValue.get(), r.RewardGold);
    line(KelvarsPanel.get(), txtRewardKelvarsValue.get(), r.RewardKelvars);
    line(XPPanel.get(), txtRewardXpValue.get(), r.RewardXP);
    // In a later showing after the bonus was granted, the button is hidden again and the text says
    // the bonus was received.
    if (isRewardAssigned) {
        SetActive(btnRewardVideo.get(), false);
        SetText(txtRewardVideo.get(), ZRes::GetString("gameBonusReceived"));
    }
}

void GameQuestCompleted::NotifyWindowClosed(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
    if (!WindowClosed.empty()) WindowClosed.Invoke(std::move(result));
}

void GameQuestCompleted::ButtonRewardVideoClicked() {
    if (isRewardAssigned) return;
    try {
        // Set before the request, so a result that comes back during the call is not overwritten
        // by the loading text.
        SetText(txtRewardVideo.get(), ZRes::GetString("gameLoadingVideo"));
        Ref<GameQuestCompleted> self(this);
        AdShowRewardedVideo(kPlacement, [self](ZTConsts::AdsShowResult showResult) {
            // A result arriving after the window is gone touches nothing.
            if (self) self->HandleRewardVideoResult(showResult);
        });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Grants the bonus for a finished video. The check at the top drops a second result after the
// grant, and a failure changes just the text, leaving the button for another try.
void GameQuestCompleted::HandleRewardVideoResult(ZTConsts::AdsShowResult showResult) {
    LogHelper::LogDebug("QuestCompleted received video result: " + EnumName(showResult));
    if (isRewardAssigned) return;
    try {
        if (showResult == ZTConsts::AdsShowResult::Failed) {
            SetText(txtRewardVideo.get(), ZRes::GetString("gameNoVideo"));
            return;
        }
        if (showResult != ZTConsts::AdsShowResult::Finished || !Result || !ZTContext::Slot) return;
        // Both bonuses are worked out from the amounts before they are raised below. With 250 gold
        // and 40 kelvars they are 25 and 10, and the window then shows +275 and +50.
        const int gold = VideoBonus(Result->RewardGold);
        const int kelvars = std::max(VideoBonus(Result->RewardKelvars), kLeastBonusKelvars);
        SaveSlotStatus& slot = *ZTContext::Slot;
        slot.AddPlayerGold(gold);
        slot.AddPlayerKelvars(kelvars);
        LogHelper::LogDebug("VIDEO REWARD - ADDED GOLD: " + std::to_string(gold) +
                            "  ADDED KELVARS: " + std::to_string(kelvars));
        // Set before the save: a save that throws leaves the bonus in the slot in memory, never to be granted twice.
        isRewardAssigned = true;
        // Counted before the save so that the new count is in the slot when it is saved. Slots
        // without Stats skip it.
        if (slot.Stats) ++slot.Stats->WatchedQuestCompletedAds;
        ZTContext::SaveCurrentSlot(slot.SaveType, true);
        SetActive(btnRewardVideo.get(), false);
        SetText(txtRewardVideo.get(), ZRes::GetString("gameBonusReceived"));
        // Result is shared, so whoever else holds it, and the WindowClosed subscribers later, see
        // the totals with the bonus included.
        Result->RewardGold += gold;
        Result->RewardKelvars += kelvars;
        LoadRewards();
        AnalyticsHelper::LogVideoRewardCompleted(kPlacement, "QUESTCOMPLETE", Result->CompletedQuestId, gold, kelvars);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Ignores other transitions and a Hidden that belongs to no open showing, such as one after the
// failure path has already reported.
void GameQuestCompleted::WindowTransitionCompleted(UIWindow&, UIWindow::VisualState state) {
    if (state != UIWindow::VisualState::Hidden || !isWindowVisible || WindowClosed.empty()) return;
    // Cleared before the event: a subscriber that opens the next result from its handler sets the
    // flag again, and clearing it afterwards would lose that showing's report.
    isWindowVisible = false;
    WindowClosed.Invoke(Result);
}

}  // namespace kvl
