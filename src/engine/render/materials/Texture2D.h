#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"
#include "engine/render/cameras/RenderRecord.h"
#include "engine/scene/Asset.h"

namespace kvl {

// An image. Headless it has a size and a record of where its pixels came from: read back from a render
// target (a portrait of a character) or loaded as an asset. Described as {"kind": "Texture", "size": [w, h]}.
class Texture2D : public Asset {
public:
    static constexpr const char* Kind = "Texture";

    /// An empty texture of a size in pixels.
    Texture2D(int width = 1, int height = 1);

    /// Builds a texture from its description; throws on bad input.
    static std::shared_ptr<Texture2D> FromDescription(const nlohmann::json& node);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Copies a rectangle of the active render target (or the screen) into the texture at (x, y).
    void ReadPixels(const Rect& source, int destX, int destY);
    /// Uploads the pixels written so far (counted; nothing is uploaded headless).
    void Apply();
    /// Where the pixels came from: the active target's contents when they were read, else empty.
    const std::string& contents() const { return contents_; }
    /// What the render read back into the texture drew (empty when read from the screen or never read).
    const RenderRecord& rendered() const { return rendered_; }
    /// Number of Apply calls.
    int applyCount() const { return applyCount_; }

private:
    int width_;
    int height_;
    int applyCount_ = 0;
    std::string contents_;
    RenderRecord rendered_;
};

}  // namespace kvl
