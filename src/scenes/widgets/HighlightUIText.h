#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/widgets/TextAnchor.h"

namespace kvl {

class GameObject;
class RectTransform;
class UIHighlightOverlay;

// Places the explanatory text of a highlight in the largest free band beside the highlighted element.
class HighlightUIText {
public:
    HighlightUIText() = delete;

    // Where the text goes: centre-anchored position, size and alignment.
    struct Placement {
        Vector2 position;
        Vector2 size;
        TextAnchor alignment;
    };

    /// The placement on a W by H screen with the hole's distances to the edges and the safe area's left x.
    static Placement Place(float W, float H, float L, float R, float T, float B, float safeAreaX);
    /// The "text" child of the overlay's canvas, made from the template (font range scaled to the screen).
    static RectTransform* GetOrCreateText(UIHighlightOverlay& overlay, const GameObject* textTemplate);
    /// Sets the text and places it beside the highlighted element.
    static void Show(UIHighlightOverlay& overlay, const GameObject* textTemplate, const std::string& text);
};

}  // namespace kvl
