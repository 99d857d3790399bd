#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"

namespace kvl {

class Texture2D;

// A picture for images: its rectangle in pixels and its pivot; headless there are no pixels. Described as
// {"kind": "Sprite", "size": [w, h], "pivot": [x, y]} (pivot normalised, the centre by default), and many at
// once in a catalogue {"kind": "SpriteTable", "sprites": {path: {size, pivot}}}.
class Sprite : public Asset {
public:
    static constexpr const char* Kind = "Sprite";

    /// The rectangle in the texture, in pixels.
    Rect rect;
    /// The pivot, normalised in the rectangle (0, 0 is the lower-left corner).
    Vector2 pivot{0.5f, 0.5f};
    /// The texture the sprite was cut from (none for a described sprite).
    std::shared_ptr<const Texture2D> texture;

    /// The size in pixels.
    Vector2 size() const { return rect.size(); }
    /// A sprite over a texture's rectangle with a normalised pivot (a rendered portrait, say).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot);
    /// Reads {size, pivot} or [w, h]; throws on bad input.
    static std::shared_ptr<Sprite> Parse(const nlohmann::json& node);
};

}  // namespace kvl
