#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

// Named sprites packed together ("Databases/minimap_atlas"). Described as
// {"kind": "SpriteAtlas", "sprites": {name: {size, pivot}}}.
class SpriteAtlas : public Asset {
public:
    static constexpr const char* Kind = "SpriteAtlas";

    /// The sprite of that name, the same object on every call; null when the atlas lacks it.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    /// Number of sprites.
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    /// Reads the description; throws on bad input.
    static std::shared_ptr<SpriteAtlas> Parse(const nlohmann::json& node);

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace kvl
