#pragma once

#include <functional>

#include "engine/math/Color.h"

namespace kvl {

/// How one use of the highlight overlay behaves; the overlay keeps its own copy.
struct UIHighlightOptions {
    bool dismissOnClick = false;      // any tap dismisses the overlay
    std::function<void()> onDismiss;  // called once when the overlay is dismissed
    Color dimColor{0, 0, 0, 0.7f};    // the colour laid over everything but the hole
};

}  // namespace kvl
