#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"
#include "hud/navigation/HWFPrefabs.h"

namespace kvl {

class HudWayfinderElement;

// The 22 display settings an element shares with its settings asset, from hideInRadar to useMinimapHeightSystem.
struct HudWayfinderElementOptions {
    bool hideInRadar = false;
    bool ignoreRadarRadius = false;
    bool rotateWithObject = true;
    bool useRadarHeightSystem = true;
    bool hideInCompassBar = false;
    bool ignoreCompassBarRadius = false;
    bool useCompassBarDistanceText = true;
    std::string compassBarDistanceTextFormat = "{0}m";
    bool showIndicator = true;
    bool showOffscreenIndicator = true;
    bool ignoreIndicatorRadius = true;
    bool ignoreIndicatorHideDistance = false;
    bool ignoreIndicatorScaling = false;
    bool ignoreIndicatorFading = false;
    bool useIndicatorDistanceText = true;
    bool showOffscreenIndicatorDistance = false;
    std::string indicatorOnscreenDistanceTextFormat = "{0}m";
    std::string indicatorOffscreenDistanceTextFormat = "{0}";
    bool hideInMinimap = false;
    bool ignoreMinimapRadius = false;
    bool rotateWithObjectMM = true;
    bool useMinimapHeightSystem = true;
};

// Settings shared by many elements, copied over an element's own when it is initialised. Described as
// {"kind": "HudWayfinderElementSettings", "Prefabs": {"RadarPrefab": template path, ...}, <settings by name>}.
class HudWayfinderElementSettings : public Asset, public HudWayfinderElementOptions {
public:
    static constexpr const char* Kind = "HudWayfinderElementSettings";

    HWFPrefabs Prefabs;

    /// Takes the element's templates and settings into this asset (the reverse of an element's initialisation).
    void CopySettings(const HudWayfinderElement& element);
    /// Reads the description; throws on bad input (an unknown setting or a template path that names nothing).
    static std::shared_ptr<HudWayfinderElementSettings> Parse(const nlohmann::json& node);
};

}  // namespace kvl
