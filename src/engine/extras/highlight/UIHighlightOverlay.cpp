/*
 * Shows a dimmed screen with one hole and decides which taps get through it. Highlight registers
 * the overlay for taps and with the highlight module, Refresh recomputes the hole from the target,
 * and Stop undoes both registrations. The active flag ties these together: it is true exactly
 * between registering and Stop.
 */
#include "engine/extras/highlight/UIHighlightOverlay.h"

#include "engine/extras/highlight/HighlightOverlayModule.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UIEventsModule.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(UIHighlightOverlay);

void UIHighlightOverlay::Highlight(RectTransform& target, Canvas* canvas, const UIHighlightOptions& options) {
    target_ = &target;
    canvas_ = canvas;
    options_ = options;
    // Highlighting again while shown only swaps target and options, so the overlay is not
    // registered twice. The earlier options' onDismiss is not called.
    if (!active_) {
        active_ = true;
        UIEventsModule::Current().AddInterceptor(*this, *this);
        HighlightOverlayModule::Current().Add(*this);
    }
    Refresh();
}

void UIHighlightOverlay::Refresh() {
    if (!active_) return;
    if (!target_) {
        // The widget went away: nothing is left to point at, so the overlay goes without a dismissal.
        Stop();
        return;
    }
    Rect hole = target_->worldRect();
    left = hole.xMin();
    bottom = hole.yMin();
    // Right and top are measured from the far edges: on a screen 1920 wide, a hole from x 100 to
    // 300 gives left 100 and right 1620.
    right = static_cast<float>(Screen::width()) - hole.xMax();
    top = static_cast<float>(Screen::height()) - hole.yMax();
}

bool UIHighlightOverlay::InterceptTap(Vector2 point) {
    if (!active_) return false;
    // Tests the tap against the target's present place. Refresh stops the overlay when the target
    // is gone, hence the second check, which lets the tap pass.
    Refresh();
    if (!active_) return false;
    float x0 = left, x1 = static_cast<float>(Screen::width()) - right;
    float y0 = bottom, y1 = static_cast<float>(Screen::height()) - top;
    bool inHole = point.x >= x0 && point.x <= x1 && point.y >= y0 && point.y <= y1;
    // The hole test is already done here, so whatever onDismiss changes cannot alter the answer
    // for this tap.
    if (options_.dismissOnClick) Dismiss();
    return !inHole;
}

void UIHighlightOverlay::Dismiss() {
    if (!active_) return;
    // The callback is copied and the overlay stopped before the call, since onDismiss may call
    // Highlight again and overwrite options_. A nested Dismiss finds the overlay inactive and
    // returns.
    std::function<void()> onDismiss = options_.onDismiss;
    Stop();
    if (onDismiss) Engine::Guard(this, onDismiss);
}

void UIHighlightOverlay::Stop() {
    active_ = false;
    UIEventsModule::Current().RemoveInterceptor(*this);
    HighlightOverlayModule::Current().Remove(*this);
}

void UIHighlightOverlay::OnDisable() {
    // Disabling hides the overlay without calling onDismiss.
    if (active_) Stop();
}

}  // namespace kvl
