#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/TextAnchor.h"

namespace kvl {

/// How an immediate-mode label looks.
struct GUIStyle {
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white;
};

/// A label drawn in the last OnGUI pass.
struct GUILabel {
    Rect rect;
    std::string text;
    GUIStyle style;
};

/// A world-space line drawn in the last OnGUI pass (a scene aid: paths, ranges).
struct GUILine {
    Vector3 from;
    Vector3 to;
    Color color = Color::white;
};

// The immediate-mode GUI of developer overlays. Headless, labels drawn inside OnGUI are recorded; the pass
// runs after the late updates only while it is switched on (tests switch it on).
class GUI {
public:
    /// Draws a label in the current pass.
    static void Label(Rect rect, const std::string& text, const GUIStyle& style = {});
    /// The labels of the last pass, in drawing order.
    static const std::vector<GUILabel>& labels();
    /// Draws a world-space line in the current pass.
    static void DrawLine(Vector3 from, Vector3 to, Color color);
    /// The lines of the last pass, in drawing order.
    static const std::vector<GUILine>& lines();
    /// Switches the OnGUI pass on or off (off by default).
    static void SetPassEnabled(bool enabled);
    /// Whether the OnGUI pass runs.
    static bool passEnabled();
};

}  // namespace kvl
