#pragma once

#include "engine/extras/highlight/UIHighlightOptions.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ComponentRoster.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

class Canvas;
class RectTransform;

// Dims the screen around one widget, the tutorial's way of pointing at it. The hole follows the widget
// every frame; left, right, top and bottom are the pixel distances from the widget's screen rectangle to
// the screen's edges. Taps outside the hole are swallowed and taps inside reach the widget; with
// dismissOnClick any tap also dismisses the overlay.
class UIHighlightOverlay : public Behaviour, public ITapInterceptor, public ComponentRoster<UIHighlightOverlay> {
public:
    /// Shows the overlay around a target on a canvas, with a copy of the options.
    void Highlight(RectTransform& target, Canvas* canvas, const UIHighlightOptions& options);
    /// Whether the overlay is shown.
    bool IsActive() const { return active_; }
    /// Hides the overlay, calling onDismiss once.
    void Dismiss();
    /// Re-reads the hole from the target (called by the engine each frame).
    void Refresh();

    /// Pixels from the screen's left edge to the hole.
    float left = 0;
    /// Pixels from the hole to the screen's right edge.
    float right = 0;
    /// Pixels from the hole to the screen's top edge.
    float top = 0;
    /// Pixels from the screen's bottom edge to the hole.
    float bottom = 0;
    /// The options of the current use.
    const UIHighlightOptions& options() const { return options_; }

    bool InterceptTap(Vector2 point) override;
    void OnDisable() override;

private:
    void Stop();
    bool active_ = false;
    Ref<RectTransform> target_;
    Ref<Canvas> canvas_;
    UIHighlightOptions options_;
};

}  // namespace kvl
