/*
 * Models an image by its size and by a record of the render its pixels were read from. ReadPixels
 * takes that record from the active RenderTexture, so the target has to be made active first.
 */
#include "engine/render/materials/Texture2D.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/cameras/RenderTexture.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetKinds.h"

namespace kvl {

KVL2_ASSET_KIND(Texture2D, Texture2D::FromDescription)

Texture2D::Texture2D(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::shared_ptr<Texture2D> Texture2D::FromDescription(const nlohmann::json& node) {
    // Accepts [w, h] or {"x": w, "y": h}; a missing size or side throws.
    const nlohmann::json& size = node.at("size");
    if (size.is_array()) return std::make_shared<Texture2D>(size.at(0).get<int>(), size.at(1).get<int>());
    return std::make_shared<Texture2D>(size.at("x").get<int>(), size.at("y").get<int>());
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // Only the extent is checked: at width 64, destX 40 with a source 32 wide reaches 72 and is
    // refused, leaving the old record.
    if (destX < 0 || destY < 0 || destX + source.width > static_cast<float>(width_) ||
        destY + source.height > static_cast<float>(height_)) {
        Debug::LogError("Texture2D.ReadPixels: the rectangle does not fit into the texture");
        return;
    }
    RenderTexture* from = RenderTexture::active();
    contents_ = from ? from->contents() : std::string("screen");
    rendered_ = from ? from->lastRender() : RenderRecord{};
}

void Texture2D::Apply() { ++applyCount_; }

}  // namespace kvl
