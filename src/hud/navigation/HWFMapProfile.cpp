/*
 * Builds a location's map profile, from JSON through Parse or from ready values through Init, and
 * answers questions about it. Parse starts from the class's defaults and overwrites only what the
 * description contains, so a missing key is no error. The registration at the end ties the asset
 * kind to Parse.
 */
#include "hud/navigation/HWFMapProfile.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

void HWFMapProfile::Init(std::shared_ptr<const Sprite> mapTexture, Bounds bounds, Vector2 textureSize,
                         Color background) {
    MapTexture = std::move(mapTexture);
    MapBounds = bounds;
    // Cuts toward zero: 1023.9 by 512.5 becomes 1023 by 512. Parse does no such cut and stores the
    // size as read.
    MapTextureSize = Vector2(std::trunc(textureSize.x), std::trunc(textureSize.y));
    MapBackground = background;
}

GameObject* HWFMapProfile::GetCustomLayer(std::string_view name) const {
    // The first match wins. A layer whose object has not been made yet gives null, just as an
    // unknown name does.
    for (const CustomLayer& layer : CustomLayers)
        if (layer.name == name) return layer.instance.get();
    return nullptr;
}

// Height plays no part: extents of (50, 0, 40) pass, (50, 10, 0) do not. The default extents of
// one pass too, so true does not prove that a description supplied bounds.
bool HWFMapProfile::HasMapArea() const { return MapBounds.extents.x > 0 && MapBounds.extents.z > 0; }

namespace {

std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& node) {
    // An explicit null in the description means no image and is not an error.
    if (node.is_null()) return nullptr;
    std::shared_ptr<Sprite> sprite = Sprite::Parse(node);
    if (node.is_object() && node.contains("name")) sprite->path = node.at("name").get<std::string>();
    return sprite;
}

}  // namespace

std::shared_ptr<HWFMapProfile> HWFMapProfile::Parse(const nlohmann::json& node) {
    auto profile = std::make_shared<HWFMapProfile>();
    if (auto it = node.find("MapTexture"); it != node.end()) profile->MapTexture = ReadSprite(*it);
    if (auto it = node.find("MapTextureSize"); it != node.end())
        profile->MapTextureSize = description::ReadVector2(*it);
    if (auto it = node.find("MapBackground"); it != node.end()) profile->MapBackground = description::ReadColor(*it);
    if (auto it = node.find("MapBounds"); it != node.end()) {
        // Needed because find on a JSON list just returns end, so wrongly shaped bounds would pass
        // unnoticed and leave the defaults. Center and extents are read separately, and either may
        // be omitted.
        if (!it->is_object()) throw std::invalid_argument("a map profile's 'MapBounds' must be an object");
        if (auto c = it->find("center"); c != it->end()) profile->MapBounds.center = description::ReadVector3(*c);
        if (auto e = it->find("extents"); e != it->end()) profile->MapBounds.extents = description::ReadVector3(*e);
    }
    if (auto it = node.find("CustomLayers"); it != node.end()) {
        if (!it->is_array()) throw std::invalid_argument("a map profile's 'CustomLayers' must be a list");
        for (const auto& entry : *it) {
            CustomLayer layer;
            // Missing keys give an unnamed, disabled layer, but value throws when the entry is not
            // an object, and that fails the whole profile.
            layer.name = entry.value("name", "");
            layer.enabled = entry.value("enabled", false);
            if (auto s = entry.find("sprite"); s != entry.end()) layer.sprite = ReadSprite(*s);
            profile->CustomLayers.push_back(std::move(layer));
        }
    }
    return profile;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::HWFMapProfile, kvl::HWFMapProfile::Parse)
