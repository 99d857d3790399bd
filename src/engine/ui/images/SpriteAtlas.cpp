/*
 * Parses a JSON object of named sprites into a map and hands out shared pointers to them by name.
 */
#include "engine/ui/images/SpriteAtlas.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"

namespace kvl {

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const nlohmann::json& node) {
    auto atlas = std::make_shared<SpriteAtlas>();
    const auto& sprites = node.at("sprites");
    if (!sprites.is_object()) throw std::invalid_argument("an atlas's 'sprites' must be an object");
    for (const auto& [name, description] : sprites.items()) {
        std::shared_ptr<Sprite> sprite = Sprite::Parse(description);
        // The path must be set before the move below, since the map holds the sprite as const.
        sprite->path = name;
        atlas->sprites_.emplace(name, std::move(sprite));
    }
    return atlas;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::SpriteAtlas, kvl::SpriteAtlas::Parse)
