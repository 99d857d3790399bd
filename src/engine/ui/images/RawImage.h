#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"
#include "engine/ui/canvas/Graphic.h"

namespace kvl {

// A graphic showing a texture directly (a rendered portrait, a minimap target).
class RawImage : public Graphic {
public:
    /// The texture shown.
    std::shared_ptr<const Asset> texture;
    /// The part of the texture shown, normalised.
    Rect uvRect{0, 0, 1, 1};

    /// Takes the base's keys and "uvRect" [x, y, w, h].
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
