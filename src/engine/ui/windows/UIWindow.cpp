/*
 * Moves a window between shown and hidden by driving one number, progress_, from 0 to 1 or back.
 * Show and Hide both go through GoTo, which sets the target, input flags and show order, then
 * either starts a tween or ends at once. Each tween step goes to ApplyProgress, and every ending
 * goes through Finish, which settles the state before raising the event. Awake has to run first,
 * because scale and slide are computed from the rest values it stores.
 */
#include "engine/ui/windows/UIWindow.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(UIWindow);

namespace {
// Shared by all windows. The first window shown gets 1, so an order of 0 means GoTo has never
// shown it, as with a window that merely started Shown.
std::uint64_t lastShownOrder = 0;
}  // namespace

// Only windows of one engine are ever compared; each engine counts from the start.
KVL2_RESET_WITH_ENGINE([] { lastShownOrder = 0; })

CanvasGroup& UIWindow::group() {
    if (auto* g = GetComponent<CanvasGroup>()) return *g;
    return gameObject().AddComponent<CanvasGroup>();
}

void UIWindow::Awake() {
    auto& rect = gameObject().UseTransform<RectTransform>();
    restPosition_ = rect.anchoredPosition();
    restScale_ = rect.localScale();
    group();
}

void UIWindow::Start() { TakeStartingState(); }

// Runs once, from Start or an earlier GoTo. Without the flag, a window starting Hidden that was
// shown before its Start would be hidden again by it. Starting Shown needs no work, as target_ and
// progress_ already begin there.
void UIWindow::TakeStartingState() {
    if (startStateTaken_) return;
    startStateTaken_ = true;
    if (startingState == VisualState::Hidden) {
        target_ = VisualState::Hidden;
        Finish(false);
    }
}

void UIWindow::Show(bool instant) { GoTo(VisualState::Shown, instant); }
void UIWindow::Hide(bool instant) { GoTo(VisualState::Hidden, instant); }

void UIWindow::GoTo(VisualState target, bool instant) {
    // A window shown or hidden before its first frame starts from its starting state, as one shown later
    // does: a window created and shown in one call still plays its opening transition.
    TakeStartingState();
    // Repeating the current target restarts nothing and leaves the show order alone; with instant
    // it ends a running transition now, event included.
    if (target == target_) {
        if (instant && tween_.IsActive()) Finish(true);
        return;
    }
    target_ = target;
    CanvasGroup& g = group();
    g.interactable = target == VisualState::Shown;
    g.blocksRaycasts = target == VisualState::Shown;
    if (target == VisualState::Shown) shownOrder_ = ++lastShownOrder;
    // A reversal drops the running transition without its event; only the new target reports.
    ownKill_ = true;
    tween_.Kill();
    ownKill_ = false;
    float end = target == VisualState::Shown ? 1.0f : 0.0f;
    // Time shrinks with the distance left: with duration 0.2, a hide reversed at progress 0.25
    // takes 0.2 * 0.75 = 0.15 seconds to show again.
    float remaining = duration * (end > progress_ ? end - progress_ : progress_ - end);
    if (instant || transition == Transition::None || remaining <= 0 || !isActiveAndEnabled()) {
        Finish(true);
        return;
    }
    float from = progress_;
    tween_ = Tween::Float(from, end, remaining,
                          [this](float v) {
                              progress_ = v;
                              ApplyProgress();
                          })
                 .SetEase(Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(this)
                 .OnComplete([this] { Finish(true); })
                 .OnKill([this] {
                     // Killed from outside (by target or scene): the window still reaches its target.
                     if (!ownKill_ && progress_ != (target_ == VisualState::Shown ? 1.0f : 0.0f)) Finish(true);
                 });
}

void UIWindow::Finish(bool raise) {
    // ownKill_ keeps the OnKill callback from calling Finish a second time while the tween is
    // dropped here.
    ownKill_ = true;
    tween_.Kill();
    ownKill_ = false;
    tween_ = TweenHandle();
    progress_ = target_ == VisualState::Shown ? 1.0f : 0.0f;
    CanvasGroup& g = group();
    g.interactable = target_ == VisualState::Shown;
    g.blocksRaycasts = target_ == VisualState::Shown;
    ApplyProgress();
    // Comes last, so listeners see the final progress and no running transition.
    if (raise) onTransitionComplete.Invoke(*this, target_);
}

void UIWindow::ApplyProgress() {
    auto& rect = gameObject().UseTransform<RectTransform>();
    switch (transition) {
        case Transition::Fade:
            group().set_alpha(progress_);
            break;
        case Transition::Scale:
            rect.set_localScale(restScale_ * progress_);
            break;
        case Transition::Slide:
            // Works from the rest position, so repeated steps don't add up: at progress 0.25 a
            // window 400 high sits 300 below it.
            rect.set_anchoredPosition(restPosition_ - Vector2(0, rect.rect().height * (1.0f - progress_)));
            rect.SyncLocalPosition();
            break;
        case Transition::None:
            group().set_alpha(progress_ > 0 ? 1.0f : 0.0f);
            break;
    }
    // Scale and Slide stay fully opaque until progress reaches 0, then go transparent.
    if (transition != Transition::Fade && transition != Transition::None)
        group().set_alpha(progress_ > 0 ? 1.0f : 0.0f);
}

void UIWindow::OnDestroy() {
    // Left set, so the kill raises no event on a window being destroyed; the tween's callbacks
    // hold a bare this and must not outlive it.
    ownKill_ = true;
    tween_.Kill();
}

void UIWindow::ApplyDescription(const nlohmann::json& properties) {
    // A missing key leaves the field as it was; an unlisted name throws, but fields read before it
    // keep their new values.
    auto read = [&](const char* key, auto& field,
                    std::initializer_list<std::pair<const char*, std::decay_t<decltype(field)>>> names) {
        if (!description::Has(properties, key)) return;
        std::string name = description::At(properties, key).get<std::string>();
        for (auto& [n, v] : names)
            if (name == n) {
                field = v;
                return;
            }
        throw std::invalid_argument(std::string("unknown ") + key + " '" + name + "'");
    };
    read("startingState", startingState, {{"Shown", VisualState::Shown}, {"Hidden", VisualState::Hidden}});
    read("transition", transition,
         {{"None", Transition::None},
          {"Fade", Transition::Fade},
          {"Scale", Transition::Scale},
          {"Slide", Transition::Slide}});
    read("escapeKeyAction", escapeKeyAction, {{"None", EscapeKeyAction::None}, {"Hide", EscapeKeyAction::Hide}});
    duration = description::Value(properties, "duration", duration);
}

}  // namespace kvl
