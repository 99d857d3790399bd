#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace kvl {

class Canvas;
class RectTransform;

// Something a canvas shows (an image, a text). Taps hit the graphics that are raycast targets.
class Graphic : public Behaviour {
public:
    /// The tint.
    Color color() const { return color_; }
    /// Sets the tint.
    void set_color(Color value) { color_ = value; }
    /// Whether taps can hit this graphic.
    bool raycastTarget = true;

    /// The graphic's rectangle.
    RectTransform& rectTransform() const;
    /// The nearest enclosing canvas, or null.
    Canvas* canvas() const;
    /// Whether a screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 point) const;

    /// Takes "color" [r, g, b, a] and "raycastTarget".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::white;
};

}  // namespace kvl
