/*
 * Puts a highlight's explanatory text in the roomier band beside the highlighted hole. Show finds
 * or makes the label, lets Place work out a rectangle from the screen size and the overlay's
 * distances to the edges, and writes that to the label's RectTransform. The only thing kept
 * between calls is the label object in the canvas, which later calls find by its name.
 */
#include "scenes/widgets/HighlightUIText.h"

#include <algorithm>
#include <cmath>

#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

HighlightUIText::Placement HighlightUIText::Place(float W, float H, float L, float R, float T, float B,
                                                  float safeAreaX) {
    const float w = W - L - R;
    const float h = H - T - B;
    // A band scores its depth times the hole's extent, widened on both sides by the nearer edge's
    // distance. On 1920 by 1080 with L 1200, R 400, T 500, B 300 the hole is 320 by 280; the side
    // scores 1200 * 880, the top 500 * 1120, so the text goes left, centred at (-360, -100). A tie
    // goes to the vertical band.
    const float sideBand = std::max(L, R) * (h + 2 * std::min(T, B));
    const float verticalBand = std::max(T, B) * (w + 2 * std::min(L, R));
    Placement p{};
    if (sideBand > verticalBand) {
        const bool left = L >= R;
        p.position = Vector2((W - std::max(L, R)) * (left ? -0.5f : 0.5f), (B - T) * 0.5f);
        p.size = Vector2(std::max(L, R), h + std::min(T, B));
        p.alignment = left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        return p;
    }
    const bool top = T >= B;
    p.position = Vector2((L - R) * 0.5f, top ? (H - T) * 0.5f : -(H - B) * 0.5f);
    p.size = Vector2(w + std::min(L, R), std::max(T, B));
    p.alignment = top ? TextAnchor::LowerCenter : TextAnchor::UpperCenter;
    // A notch on the left would cover a centred text that starts left of the hole.
    if (safeAreaX > 0 && L < safeAreaX) {
        p.alignment = top ? TextAnchor::LowerLeft : TextAnchor::UpperLeft;
        p.position.x += safeAreaX;
    }
    return p;
}

RectTransform* HighlightUIText::GetOrCreateText(UIHighlightOverlay& overlay, const GameObject* textTemplate) {
    Canvas* canvas = overlay.GetComponentInParent<Canvas>(true);
    if (!canvas) return nullptr;
    // The name given to a new label below is what lets later calls reuse it, so the font range is
    // scaled once, at creation.
    for (const auto& child : canvas->gameObject().children())
        if (child->name() == "text") return dynamic_cast<RectTransform*>(&child->transform());
    if (!textTemplate) return nullptr;
    GameObject& made = Instantiate(*textTemplate, &canvas->transform(), false);
    made.set_name("text");
    const int W = Screen::width();
    if (W > 0) {
        if (auto* label = made.GetComponent<Text>()) {
            // The template's font sizes apply at a width of 1920; at 960 a range of 10 to 40
            // becomes 5 to 20.
            const float factor = static_cast<float>(W) / 1920.0f;
            label->resizeTextMinSize =
                std::max(2, static_cast<int>(std::nearbyint(factor * static_cast<float>(label->resizeTextMinSize))));
            label->resizeTextMaxSize =
                static_cast<int>(std::nearbyint(factor * static_cast<float>(label->resizeTextMaxSize)));
        }
    }
    return dynamic_cast<RectTransform*>(&made.transform());
}

void HighlightUIText::Show(UIHighlightOverlay& overlay, const GameObject* textTemplate, const std::string& text) {
    RectTransform* rect = GetOrCreateText(overlay, textTemplate);
    if (!rect) return;
    auto* label = rect->GetComponent<Text>();
    if (label) label->set_text(text);
    const Placement p = Place(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), overlay.left,
                              overlay.right, overlay.top, overlay.bottom, Screen::safeArea().x);
    // With anchors and pivot at the centre, the position is an offset from the parent's centre and
    // sizeDelta is the full size, the form Place returns.
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_pivot({0.5f, 0.5f});
    rect->set_anchoredPosition(p.position);
    rect->set_sizeDelta(p.size);
    if (label) label->alignment = p.alignment;
}

}  // namespace kvl
