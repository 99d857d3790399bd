#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Asset.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

// An extra image the minimap draws over the map.
struct CustomLayer {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    bool enabled = false;  // whether the layer object starts active
    // The layer object the minimap made last. The profile is shared read-only data, and this is the one thing
    // the running minimap writes back into it.
    mutable Ref<GameObject> instance;
};

// A location's map: the image with its pixel size and the world box it covers (x and z). Described as
// {"kind": "HWFMapProfile", "MapTexture": {"name", "size"}, "MapTextureSize": [w, h], "MapBackground": [r, g, b, a],
//  "MapBounds": {"center": [x, y, z], "extents": [x, y, z]}, "CustomLayers": [{"name", "sprite", "enabled"}]}.
class HWFMapProfile : public Asset {
public:
    static constexpr const char* Kind = "HWFMapProfile";

    std::shared_ptr<const Sprite> MapTexture;
    Vector2 MapTextureSize;
    Color MapBackground{0, 0, 0, 0};
    Bounds MapBounds{Vector3::zero, Vector3::one};
    std::vector<CustomLayer> CustomLayers;

    /// Sets the map image, its world box, its size (each side truncated to a whole number) and background.
    void Init(std::shared_ptr<const Sprite> mapTexture, Bounds bounds, Vector2 textureSize, Color background);
    /// The layer object the minimap made for the first layer of that name, or null.
    GameObject* GetCustomLayer(std::string_view name) const;
    /// Whether the world box covers an area (extents above 0 in x and z), so that map scales can be worked out.
    bool HasMapArea() const;
    /// Reads the description; throws on bad input.
    static std::shared_ptr<HWFMapProfile> Parse(const nlohmann::json& node);
};

}  // namespace kvl
