/*
 * Lays the panel out from two facts about the active task, whether it counts and whether it is
 * timed, then plays the title as a chain of coroutines. LoadActiveTask sets isTaskTimer and
 * isTaskBoth; Update reads them to know if the clock runs, and UpdateCount and TimeText use
 * isTaskBoth to pick the text to write. The task itself is fetched from ZTContext at each refresh,
 * while the remaining seconds live here in currentTime.
 */
#include "hud/panels/GameActiveTaskInfoPanel.h"

#include <exception>
#include <string>
#include <type_traits>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"
#include "rules/cards/GameCardItem.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActiveTaskInfoPanel);

KVL2_DESCRIBED_FIELDS(GameActiveTaskInfoPanel, fields) {
    using P = GameActiveTaskInfoPanel;
    fields.Field("pnlTextOnly", &P::pnlTextOnly)
        .Field("pnlCounter", &P::pnlCounter)
        .Field("pnlTimer", &P::pnlTimer)
        .Field("pnlBoth", &P::pnlBoth)
        .Field("txtTitle", &P::txtTitle)
        .Field("txtTitleStartPosition", &P::txtTitleStartPosition)
        .Field("textTxtTaskDesc", &P::textTxtTaskDesc)
        .Field("counterImgTask", &P::counterImgTask)
        .Field("counterTxtTaskDesc", &P::counterTxtTaskDesc)
        .Field("counterTxtCount", &P::counterTxtCount)
        .Field("timerTxtTaskDesc", &P::timerTxtTaskDesc)
        .Field("timerTxtTime", &P::timerTxtTime)
        .Field("timerTxtTimeInfo", &P::timerTxtTimeInfo)
        .Field("bothTxtTaskDesc", &P::bothTxtTaskDesc)
        .Field("bothTxtCount", &P::bothTxtCount)
        .Field("bothTxtTime", &P::bothTxtTime);
}

namespace {

// Durations in seconds. kTitleGone must stay longer than kTitleFade and kTitleSlide, because the
// title object is switched off when it ends and would otherwise vanish in mid-slide.
constexpr float kTitleFade = 0.6f;
constexpr float kTitleSlide = 0.7f;
constexpr float kTitleShown = 4.0f;
constexpr float kTitleGone = 2.0f;
constexpr float kTitleOutX = -500.0f;

// The active task's definition, or null without an active task or without one.
std::shared_ptr<QuestTaskStatus> ActiveTaskWithInfo() {
    auto task = ZTContext::ActiveTask();
    return task && task->Info ? task : nullptr;
}

}  // namespace

// The mask has bits 5, 8, 13 and 19 set, one for each counting type. Type 8 gives 0x82120 >> 8 =
// 0x821, whose lowest bit is 1, so it counts; type 6 gives 0x2084, lowest bit 0, so it does not.
// The range test comes first because shifting by a negative or too large amount is undefined.
bool GameActiveTaskInfoPanel::IsCountingType(int taskType) {
    return taskType >= 0 && taskType < 20 && ((0x82120 >> taskType) & 1) != 0;
}

void GameActiveTaskInfoPanel::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(pnlTextOnly, root, "pnlTextOnly");
    SceneObjectExtensions::FindOnce(pnlCounter, root, "pnlCounter");
    SceneObjectExtensions::FindOnce(pnlTimer, root, "pnlTimer");
    SceneObjectExtensions::FindOnce(pnlBoth, root, "pnlBoth");
    SceneObjectExtensions::FindOnce(txtTitle, root, "txtTitle");
    SceneObjectExtensions::FindOnce(txtTitleStartPosition, root, "txtTitleStartPosition");
    SceneObjectExtensions::FindOnce(textTxtTaskDesc, root, "textTxtTaskDesc");
    SceneObjectExtensions::FindOnce(counterImgTask, root, "counterImgTask");
    SceneObjectExtensions::FindOnce(counterTxtTaskDesc, root, "counterTxtTaskDesc");
    SceneObjectExtensions::FindOnce(counterTxtCount, root, "counterTxtCount");
    SceneObjectExtensions::FindOnce(timerTxtTaskDesc, root, "timerTxtTaskDesc");
    SceneObjectExtensions::FindOnce(timerTxtTime, root, "timerTxtTime");
    SceneObjectExtensions::FindOnce(timerTxtTimeInfo, root, "timerTxtTimeInfo");
    SceneObjectExtensions::FindOnce(bothTxtTaskDesc, root, "bothTxtTaskDesc");
    SceneObjectExtensions::FindOnce(bothTxtCount, root, "bothTxtCount");
    SceneObjectExtensions::FindOnce(bothTxtTime, root, "bothTxtTime");
}

void GameActiveTaskInfoPanel::LoadActiveTask() {
    InitUI();
    LoadTaskUI();
}

void GameActiveTaskInfoPanel::InitUI() { SetText(txtTitle.get(), ZRes::GetString("gameNewTask")); }

void GameActiveTaskInfoPanel::LoadTaskUI() {
    try {
        // Both flags are cleared before anything can return, so a count-down left from the
        // previous task stops even when the new one is untimed or there is none.
        isTaskTimer = false;
        isTaskBoth = false;
        const auto task = ActiveTaskWithInfo();
        if (!task) {
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        const QuestTaskInfo& info = *task->Info;
        // A goal of 1 gets no counter. A counting task with quantity 5 and a limit of 60 uses
        // pnlBoth; with quantity 1 and the same limit it uses pnlTimer. Exactly one of the four
        // panels ends up active.
        const bool hasCount = IsCountingType(static_cast<int>(info.TaskType)) && info.ValueQuantity > 1;
        const bool hasTime = info.TimeLimit > 0;
        SetActive(pnlTextOnly.get(), !hasCount && !hasTime);
        SetActive(pnlCounter.get(), hasCount && !hasTime);
        SetActive(pnlTimer.get(), !hasCount && hasTime);
        SetActive(pnlBoth.get(), hasCount && hasTime);
        const std::string description = info.GetTaskDescription();
        if (!hasCount && !hasTime) {
            SetText(textTxtTaskDesc.get(), description);
        } else if (hasCount && !hasTime) {
            SetText(counterTxtTaskDesc.get(), description);
            ShowItemIcon(info);
            UpdateCount(true);
        } else if (!hasCount) {
            SetText(timerTxtTaskDesc.get(), description);
            SetActive(timerTxtTimeInfo.get(), false);
            isTaskTimer = true;
            currentTime = info.TimeLimit;
        } else {
            SetText(bothTxtTaskDesc.get(), description);
            // Must be set before UpdateCount below, which chooses between bothTxtCount and
            // counterTxtCount by this flag.
            isTaskBoth = true;
            currentTime = info.TimeLimit;
            UpdateCount(true);
        }
        StartRoutine(FadeInTitle());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameActiveTaskInfoPanel::ShowItemIcon(const QuestTaskInfo& info) {
    if (!counterImgTask) return;
    // 0 is what the catalogue leaves in tasks that count no item: as None, no card is made for it.
    const auto type = info.ValueItemType;
    if (type == ZTConsts::ItemCardTypes::None || static_cast<int>(type) == 0) {
        counterImgTask->gameObject().SetActive(false);
        return;
    }
    auto icon = LevelPrefabs::GetItemIcon(GameCardItem(type));
    counterImgTask->sprite = icon;
    // An item without an icon hides the image, so no empty picture stands beside the counter.
    counterImgTask->gameObject().SetActive(icon != nullptr);
}

void GameActiveTaskInfoPanel::UpdateCount(bool skipEffect) {
    const auto task = ActiveTaskWithInfo();
    if (!task) return;
    Text* count = isTaskBoth ? bothTxtCount.get() : counterTxtCount.get();
    SetText(count, std::to_string(task->CurrentQuantity) + "/" + std::to_string(task->Info->ValueQuantity));
    if (!skipEffect && count) StartPausableCoroutine(ScaleCounter(count));
}

void GameActiveTaskInfoPanel::ResetTimer() {
    const auto task = ActiveTaskWithInfo();
    if (!task || !(task->Info->TimeLimit > 0)) return;
    currentTime = task->Info->TimeLimit;
    isTaskTimer = true;
}

// Ends the count-down silently: with both flags down Update no longer reaches the code that raises
// TimerExpired.
void GameActiveTaskInfoPanel::HideTimer() {
    isTaskBoth = false;
    isTaskTimer = false;
    currentTime = 0;
    currentTimeDisplay = 0;
    SetText(timerTxtTime.get(), "");
    SetText(bothTxtTime.get(), "");
}

void GameActiveTaskInfoPanel::SetTimerInfoEnabled(bool enabled, const std::string& text) {
    if (!timerTxtTimeInfo) return;
    timerTxtTimeInfo->gameObject().SetActive(enabled);
    timerTxtTimeInfo->set_text(text);
}

void GameActiveTaskInfoPanel::Update() {
    if (isTaskTimer || isTaskBoth) UpdateTimer();
}

void GameActiveTaskInfoPanel::UpdateTimer() {
    // Once the time has been set to 0 this returns at once, so TimerExpired is raised one time for
    // each count-down, though the flags stay set.
    if (!(currentTime > 0)) return;
    currentTime -= Time::deltaTime();
    // Adding 0.49 before rounding makes this nearly a round-up: 59.98 shows 60, 59.0 shows 59 and
    // 0.3 still shows 1. The 0 therefore appears only when about a hundredth of a second is left.
    const int shown = Mathf::RoundToInt(currentTime + 0.49f);
    // The text is rewritten and pulsed when the whole second changes, not on each frame.
    if (shown != currentTimeDisplay) {
        currentTimeDisplay = shown;
        SetText(TimeText(), std::to_string(shown));
        if (TimeText()) StartPausableCoroutine(ScaleTimer(TimeText()));
    }
    if (currentTime <= 0) {
        // The last frame usually overshoots, say from 0.010 to -0.006, so the time is brought back
        // to exactly 0 before the event.
        currentTime = 0;
        currentTimeDisplay = 0;
        SetText(TimeText(), "0");
        // Last: the handler may end the location.
        TimerExpired();
    }
}

Routine GameActiveTaskInfoPanel::FadeInTitle() {
    if (!txtTitle) co_return;
    // Hidden until the end of the frame, so the title is not seen at its old place before it is
    // moved. The Ref is tested again after the wait because the title may have been destroyed
    // meanwhile.
    txtTitle->gameObject().SetActive(false);
    co_await WaitForEndOfFrame{};
    if (!txtTitle) co_return;
    Text& title = *txtTitle;
    RectTransform& rect = title.rectTransform();
    title.gameObject().SetActive(true);
    FadeIn(&title, kTitleFade);
    // Rectangles are placed by their anchored position, which the layout keeps; moves go through it.
    Vector2 position = rect.anchoredPosition();
    // Recorded once, since FadeOutTitle leaves the title at x -500. If the first title stood at x
    // 40, the second would otherwise take -500 as its home and stay out of place.
    if (!titleHomeKnown_) {
        titleHomeX_ = position.x;
        titleHomeKnown_ = true;
    }
    // The resting point is taken before position.y is replaced. With the title at y 0 and the
    // start marker at y -60, it begins at -60 and slides to 0 at the same x.
    const Vector2 rest(titleHomeX_, position.y);
    if (txtTitleStartPosition) position.y = txtTitleStartPosition->anchoredPosition().y;
    position.x = titleHomeX_;
    // A slide still running from the previous title would keep moving the rectangle and fight the
    // new one.
    Tween::Kill(rect);
    rect.set_anchoredPosition(position);
    Tween::AnchoredMove(rect, rest, kTitleSlide).SetEase(Ease::OutBack);
    // A pulse under way stops where it is; an earlier title's slide-out gives way to this one's.
    StopAllRoutines();
    Clear();
    // Started after the two calls above, so that clearing the older routines cannot end this
    // title's own slide-out.
    StartPausableCoroutine(FadeOutTitle());
}

// The four seconds run from the start of the slide-in, so the title rests for about 3.3 of them.
// It is switched off about six seconds after it appeared, with a fresh test of the Ref after each
// wait.
Routine GameActiveTaskInfoPanel::FadeOutTitle() {
    co_await WaitForSeconds{kTitleShown};
    if (!txtTitle) co_return;
    FadeOut(txtTitle.get(), kTitleFade);
    RectTransform& rect = txtTitle->rectTransform();
    Tween::AnchoredMove(rect, Vector2(kTitleOutX, rect.anchoredPosition().y), kTitleSlide);
    co_await WaitForSeconds{kTitleGone};
    if (txtTitle) txtTitle->gameObject().SetActive(false);
}

// The text comes as a Ref by value, kept in the coroutine for its whole life, and is tested again
// after the wait. Growing takes 0.3 seconds and shrinking 0.2.
Routine GameActiveTaskInfoPanel::ScaleCounter(Ref<Text> text) {
    if (text) Tween::Scale(text->rectTransform(), 1.4f, 0.3f);
    co_await WaitForSeconds{0.3f};
    if (text) Tween::Scale(text->rectTransform(), 1.0f, 0.2f);
}

// A pulse lasts 0.4 seconds in all, so on a steady clock it is over before the next second starts
// another.
Routine GameActiveTaskInfoPanel::ScaleTimer(Ref<Text> text) {
    if (text) Tween::Scale(text->rectTransform(), 1.2f, 0.2f);
    co_await WaitForSeconds{0.2f};
    if (text) Tween::Scale(text->rectTransform(), 1.0f, 0.2f);
}

}  // namespace kvl
