/*
 * Builds sprites either from a texture region in code or from a JSON description, and registers
 * the parser for the asset loader. A described sprite has no texture, and its rectangle starts at
 * the origin with just a size.
 */
#include "engine/ui/images/Sprite.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

namespace {
Vector2 ReadPair(const nlohmann::json& node, const char* what) {
    // Checked here so that the error names the field at fault.
    if (!node.is_array()) throw std::invalid_argument(std::string("a sprite's ") + what + " must be two numbers");
    return description::ReadVector2(node);
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Parse(const nlohmann::json& node) {
    auto sprite = std::make_shared<Sprite>();
    // The short form [w, h] carries no pivot, so the centred default stays.
    if (node.is_array()) {
        sprite->rect = Rect(Vector2(0, 0), ReadPair(node, "size"));
        return sprite;
    }
    if (!node.is_object()) throw std::invalid_argument("a sprite is {size, pivot} or [w, h]");
    // An object without a size is accepted and gives a sprite of 0 by 0 pixels.
    Vector2 size = node.contains("size") ? ReadPair(node.at("size"), "size") : Vector2(0, 0);
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("a sprite's size can't be negative");
    sprite->rect = Rect(Vector2(0, 0), size);
    if (node.contains("pivot")) sprite->pivot = ReadPair(node.at("pivot"), "pivot");
    return sprite;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::Sprite, kvl::Sprite::Parse)
KVL2_ASSET_TABLE("SpriteTable", "sprites", "Sprite")
