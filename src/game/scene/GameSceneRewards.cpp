// The two bonus offers of a location: the social-page bonus (once per installation) and the rewarded video
// (once per quest and once per visit).

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/VideoRewardStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Application.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneConfirmBoxes.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/framework/UIHelper.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

namespace {

// Both amounts feed the text of the confirm box and the grant in its close handler, so what the
// player agrees to is what the slot receives.
constexpr int kFacebookGold = 2500;
constexpr int kFacebookKelvars = 10;
// The ad request and the analytics event share this id, so a completed view is logged under the
// placement that was asked for.
constexpr const char* kVideoPlacement = "rewarded_video_ingame";

// Yields an empty id when there is no slot or no active quest, which spares the callers their own
// null checks. The click check and the stored reward record both take the id from here.
std::string ActiveQuestId() {
    return ZTContext::Slot && ZTContext::Slot->ActiveQuest ? ZTContext::Slot->ActiveQuest->QuestId : std::string();
}

}  // namespace

// ---- the social page ----

void GameScene::FacebookRewardPanel_ButtonFacebookRewardClicked() {
    try {
        if (ZTContext::PurchasedItems && ZTContext::PurchasedItems->HasLikedFacebook) return;
        // A dialog that is still held means the question is already on screen, so a second click
        // does not stack another box over it.
        if (facebookRewardConfirmDlg) return;
        const std::string body = UIHelper::FormatString(ZRes::GetString("gameFbConfirm"),
                                                        {ZTHelper::FormatValue(kFacebookGold), kFacebookKelvars});
        if (!OpenConfirmBox(*this, facebookRewardConfirmDlg, body, ConfirmDialogSizes::Small,
                            &GameScene::FacebookRewardConfirmDlg_ConfirmDialogClosed))
            return;
        // Interaction is locked only once the box is open. The matching unlock sits in the box's
        // close handler, so locking before a failed OpenConfirmBox would leave the player without
        // input.
        EnableUserIteraction(false, true, true);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Runs for both answers. The unlock comes before the try and the closing of the box after the
// catch, so an exception while the bonus is paid leaves neither the lock nor the box behind.
void GameScene::FacebookRewardConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    EnableUserIteraction(true, true, true);
    try {
        if (yes) {
            OpenedUrls.push_back(FacebookPageUrl);
            Application::OpenURL(FacebookPageUrl);
            ZTContext::Slot->AddPlayerGold(kFacebookGold);
            ZTContext::Slot->AddPlayerKelvars(kFacebookKelvars);
            // The bonus is saved before the once-only flag, so that a crash between the two never leaves the
            // flag set and the bonus lost.
            ZTContext::SaveCurrentSlot(ZTContext::Slot->SaveType, false);
            if (ZTContext::PurchasedItems) ZTContext::PurchasedItems->SetHasLikedFacebook();
            if (facebookRewardPanel) {
                facebookRewardPanel->gameObject().SetActive(false);
                Destroy(&facebookRewardPanel->gameObject());
                facebookRewardPanel = nullptr;
            }
            AnalyticsHelper::LogFacebookLikeReward();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    CloseConfirmBox(*this, facebookRewardConfirmDlg, box);
}

// ---- the rewarded video ----

void GameScene::VideoRewardPanel_ButtonVideoRewardClicked() {
    try {
        // isRewardAssigned holds for the life of this scene object, even if the active quest
        // changes, while HasVideoReward asks the slot about the current quest. Without a slot
        // there is nothing to pay into, so the offer is refused.
        if (isRewardAssigned || !ZTContext::Slot || ZTContext::Slot->HasVideoReward(ActiveQuestId())) return;
        if (videoRewardConfirmDlg) return;
        // These figures only fill the question. HandleRewardVideoResult asks the helper for the
        // amounts again when it pays.
        const int gold = QuestsHelper::GetInGameVideoRewardGold();
        const int kelvars = QuestsHelper::GetInGameVideoRewardKelvars();
        const std::string body =
            UIHelper::FormatString(ZRes::GetString("gameRewardConfirm"), {ZTHelper::FormatValue(gold), kelvars});
        if (!OpenConfirmBox(*this, videoRewardConfirmDlg, body, ConfirmDialogSizes::Small,
                            &GameScene::VideoRewardConfirmDlg_ConfirmDialogClosed))
            return;
        EnableUserIteraction(false, true, true);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::VideoRewardConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool yes) {
    EnableUserIteraction(true, true, true);
    // The box is closed and the lock lifted before the ad is requested, so a result that comes
    // back at once can show its alert unhindered.
    CloseConfirmBox(*this, videoRewardConfirmDlg, box);
    // The result may arrive after the scene has gone, so the callback holds a Ref and tests it
    // instead of keeping a bare this pointer.
    if (yes)
        AdShowRewardedVideo(kVideoPlacement, [self = Ref<GameScene>(this)](ZTConsts::AdsShowResult result) {
            if (self) self->HandleRewardVideoResult(result);
        });
}

void GameScene::HandleRewardVideoResult(ZTConsts::AdsShowResult result) {
    LogHelper::LogDebug("GameScene received video result: " + EnumName(result));
    // A second result after a paid one stops here. Without this check a repeated Finished would
    // add the gold and kelvars twice.
    if (isRewardAssigned) return;
    try {
        switch (result) {
            case ZTConsts::AdsShowResult::Finished: {
                const int gold = QuestsHelper::GetInGameVideoRewardGold();
                const int kelvars = QuestsHelper::GetInGameVideoRewardKelvars();
                auto& slot = *ZTContext::Slot;
                slot.AddPlayerGold(gold);
                slot.AddPlayerKelvars(kelvars);
                auto reward = std::make_shared<VideoRewardStatus>();
                reward->QuestId = ActiveQuestId();
                reward->LocationId = SceneLocationId();
                reward->BonusGold = gold;
                reward->BonusKelvars = kelvars;
                slot.VideoRewards.push_back(reward);
                // The save follows the gold, the kelvars and the reward record, so all three go
                // into the same save. Saving before the record was pushed would store the payment
                // without the trace that it was made.
                SaveGameCustomPosition();
                isRewardAssigned = true;
                if (videoRewardPanel) {
                    videoRewardPanel->gameObject().SetActive(false);
                    Destroy(&videoRewardPanel->gameObject());
                    videoRewardPanel = nullptr;
                }
                AnalyticsHelper::LogVideoRewardCompleted(kVideoPlacement, "GAME", reward->QuestId, gold, kelvars);
                if (slot.Stats) ++slot.Stats->WatchedInGameCompletedAds;
                ShowAlertDialog("", ZRes::GetString("rewardAssigned"), 600, 400);
                break;
            }
            case ZTConsts::AdsShowResult::Failed:
                ShowAlertDialog("", ZRes::GetString("rewardVideoFailed"), 600, 400);
                break;
            case ZTConsts::AdsShowResult::Skipped:
                break;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
