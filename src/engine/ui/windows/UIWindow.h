#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class CanvasGroup;

// A window of the game's screens: shown and hidden, at once or with a short transition that always runs
// on unscaled time (windows open while the game is paused). Each change of the target state raises one
// onTransitionComplete when it ends; a call that changes nothing does nothing. Hidden or hiding, the
// window's canvas group takes no input and blocks nothing, but its object stays active.
class UIWindow : public Behaviour {
public:
    /// The state a window shows or heads for.
    enum class VisualState { Shown = 0, Hidden = 1 };
    /// How the window comes and goes.
    enum class Transition { None, Fade, Scale, Slide };
    /// What the back key does to the window.
    enum class EscapeKeyAction { None, Hide };

    /// The state applied at Start (Hidden: without an event).
    VisualState startingState = VisualState::Shown;
    /// How the window comes and goes.
    Transition transition = Transition::Fade;
    /// Unscaled seconds of a whole transition.
    float duration = 0.2f;
    /// What the window manager does on the back key (the game handles the key itself by default).
    EscapeKeyAction escapeKeyAction = EscapeKeyAction::None;
    /// Raised once when a transition to a new state ends.
    Event<UIWindow&, VisualState> onTransitionComplete;

    /// Shows the window; instant ends the transition inside the call.
    virtual void Show(bool instant = false);
    /// Hides the window; instant ends the transition inside the call.
    virtual void Hide(bool instant = false);
    /// True from Show until a Hide starts; before its Start, a window starting hidden is not open.
    bool IsOpen() const { return CurrentVisualState() == VisualState::Shown; }
    /// Whether any of the window shows (shown, or in a transition).
    bool IsVisible() const { return progress_ > 0; }
    /// The state shown or headed for.
    VisualState CurrentVisualState() const { return startStateTaken_ ? target_ : startingState; }
    /// Whether a transition runs.
    bool IsTransitioning() const { return tween_.IsActive(); }
    /// When the window was last shown (a counter: later shows are greater), for the manager's order.
    std::uint64_t shownOrder() const { return shownOrder_; }

    /// Takes "startingState", "transition", "duration", "escapeKeyAction" by name.
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeStartingState();
    void GoTo(VisualState target, bool instant);
    void Finish(bool raise);
    void ApplyProgress();
    CanvasGroup& group();

    VisualState target_ = VisualState::Shown;
    float progress_ = 1;  // 1 shown, 0 hidden
    TweenHandle tween_;
    bool startStateTaken_ = false;
    bool ownKill_ = false;
    std::uint64_t shownOrder_ = 0;
    Vector2 restPosition_;
    Vector3 restScale_ = Vector3::one;
};

}  // namespace kvl
