#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"
#include "hud/navigation/HWFNavigationSettings.h"

namespace kvl {

class HWFMapProfile;

// The navigation settings of one scene, applied by group over the manager's when the scene loads. Described as
// {"kind": "HWFSceneConfiguration", <settings by the manager's names>, "minimapProfile": profile path}.
class HWFSceneConfiguration : public Asset,
                              public HWFRadarSettings,
                              public HWFCompassBarSettings,
                              public HWFIndicatorSettings,
                              public HWFMinimapSettings {
public:
    static constexpr const char* Kind = "HWFSceneConfiguration";

    bool overrideRadarSettings = false;
    bool overrideCompassBarSettings = false;
    bool overrideIndicatorSettings = false;
    bool overrideMinimapSettings = false;

    std::shared_ptr<const HWFMapProfile> minimapProfile;

    /// Reads the description; throws on bad input (a minimap profile path that names none).
    static std::shared_ptr<HWFSceneConfiguration> Parse(const nlohmann::json& node);
};

// A scene named by its path; usable wherever a path is expected.
struct HWFSceneAsset {
    std::string _path;

    /// The scene's path.
    const std::string& path() const { return _path; }
    operator const std::string&() const { return _path; }
};

// The configuration of one scene.
struct Configuration {
    HWFSceneAsset _Scene;
    std::shared_ptr<const HWFSceneConfiguration> _Config;
};

}  // namespace kvl
