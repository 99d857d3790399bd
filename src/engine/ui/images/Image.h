#pragma once

#include <memory>

#include "engine/ui/canvas/Graphic.h"

namespace kvl {

class Sprite;

// A graphic showing a sprite, whole, sliced, tiled or partly filled (a bar or a cooldown dial).
class Image : public Graphic {
public:
    /// How the sprite fills the rectangle.
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// How a filled image grows.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// The sprite shown (none: a plain rectangle of the colour).
    std::shared_ptr<const Sprite> sprite;
    /// How the sprite fills the rectangle.
    Type type = Type::Simple;
    /// How a filled image grows.
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts (0 = left or bottom or the first corner).
    int fillOrigin = 0;
    /// Whether a radial fill runs clockwise.
    bool fillClockwise = true;
    /// Whether the sprite keeps its proportions.
    bool preserveAspect = false;

    /// The filled part, 0..1.
    float fillAmount() const { return fillAmount_; }
    /// Sets the filled part, clamped to 0..1.
    void set_fillAmount(float value);
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    /// The sprite's width for layouts (0 without one, or when sliced or tiled).
    float preferredWidth() const;
    /// The sprite's height for layouts.
    float preferredHeight() const;

    /// Takes the base's keys and "sprite" (a path), "imageType" ("type" names the class), "fillMethod", "fillOrigin",
    /// "fillAmount", "preserveAspect".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace kvl
