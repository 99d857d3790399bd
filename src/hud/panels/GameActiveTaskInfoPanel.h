#pragma once

#include <string>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class QuestTaskInfo;

// The panel of the task the player is on: one of four layouts (text only, counter, timer, counter and timer),
// an animated title for each newly loaded task, the count of counting tasks and the count-down of timed
// ones on scaled time. It keeps no quest state: it reads the active task whenever it is asked to refresh.
class GameActiveTaskInfoPanel : public BaseUI {
public:
    /// Raised once when the count-down reaches zero.
    Event<> TimerExpired;
    Ref<GameObject> pnlTextOnly;
    Ref<GameObject> pnlCounter;
    Ref<GameObject> pnlTimer;
    Ref<GameObject> pnlBoth;
    Ref<Text> txtTitle;
    Ref<RectTransform> txtTitleStartPosition;
    Ref<Text> textTxtTaskDesc;
    Ref<Image> counterImgTask;
    Ref<Text> counterTxtTaskDesc;
    Ref<Text> counterTxtCount;
    Ref<Text> timerTxtTaskDesc;
    Ref<Text> timerTxtTime;
    Ref<Text> timerTxtTimeInfo;
    float currentTime = 0;
    int currentTimeDisplay = 0;
    bool isTaskTimer = false;
    Ref<Text> bothTxtTaskDesc;
    Ref<Text> bothTxtCount;
    Ref<Text> bothTxtTime;
    bool isTaskBoth = false;

    /// Announces the active task and lays the panel out for it.
    void LoadActiveTask();
    /// Rewrites the active task's count; pulses it unless skipEffect.
    void UpdateCount(bool skipEffect);
    /// Restarts the count-down from the active task's time limit, when it has one.
    void ResetTimer();
    /// Stops the count-down and empties both time texts; the layout stays.
    void HideTimer();
    /// Shows or hides the line under the timer with the text.
    void SetTimerInfoEnabled(bool enabled, const std::string& text);

    /// Whether a task type counts (kills, items, destroyed objects, rescues).
    static bool IsCountingType(int taskType);

    void Awake() override;
    void Update() override;

private:
    void InitUI();
    void LoadTaskUI();
    void ShowItemIcon(const QuestTaskInfo& info);
    void UpdateTimer();
    Text* TimeText() const { return isTaskBoth ? bothTxtTime.get() : timerTxtTime.get(); }
    Routine FadeInTitle();
    Routine FadeOutTitle();
    Routine ScaleCounter(Ref<Text> text);
    Routine ScaleTimer(Ref<Text> text);

    // Where the first title stood: every later title starts from there, not from where the last slid out.
    float titleHomeX_ = 0;
    bool titleHomeKnown_ = false;
};

}  // namespace kvl
