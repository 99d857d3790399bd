#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "core/consts/ZTConsts.h"
#include "core/context/TaskCompletedResult.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// The window of a completed quest: the gold, kelvars and experience gained, and one bonus of a tenth of the
// gold and kelvars (at least 10 kelvars) for a rewarded video, which it credits and saves itself. It reports
// its closing once per showing, so the scene resumes once.
class GameQuestCompleted : public BaseUI {
public:
    Event<std::shared_ptr<ZTConsts::TaskCompletedResult>> WindowClosed;

    Ref<BaseUIWindow> Win;
    Ref<RectTransform> GoldPanel;
    Ref<RectTransform> KelvarsPanel;
    Ref<RectTransform> XPPanel;
    Ref<Text> txtRewardGoldValue;
    Ref<Text> txtRewardKelvarsValue;
    Ref<Text> txtRewardXpValue;
    Ref<RectTransform> RewardVideoPanel;
    Ref<Text> txtRewardVideo;
    Ref<Button> btnRewardVideo;
    Ref<Button> btnClose;
    /// Set once the video bonus has been granted; never cleared, so a later quest in the scene offers none.
    bool isRewardAssigned = false;
    std::shared_ptr<ZTConsts::TaskCompletedResult> Result;
    /// The window was opened and its closing not yet reported.
    bool isWindowVisible = false;
    /// How many results were shown.
    int Shows = 0;

    /// Fills the rewards and opens the window; on a failure reports the closing at once.
    virtual void ShowQuestCompleted(std::shared_ptr<ZTConsts::TaskCompletedResult> result);
    /// Opens the window as it stands.
    void Show();
    /// Starts the hide transition.
    void Hide();
    /// Whether the window exists and is open.
    bool IsOpen() const { return Win && Win->IsOpen(); }
    /// Shows each reward line above zero, as "+" and the grouped value.
    void LoadRewards();
    /// Raises WindowClosed with the result when subscribed.
    void NotifyWindowClosed(std::shared_ptr<ZTConsts::TaskCompletedResult> result);

    void ButtonCloseClicked() { Hide(); }
    void ButtonRewardVideoClicked();
    /// How the video ended: the bonus on Finished, once.
    void HandleRewardVideoResult(ZTConsts::AdsShowResult showResult);
    /// Reports the closing once the window has hidden.
    void WindowTransitionCompleted(UIWindow& window, UIWindow::VisualState state);

    /// The video bonus on a reward: a tenth, rounded half to even.
    static int VideoBonus(int reward);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
