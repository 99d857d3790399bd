/*
 * Builds a scene's navigation settings from its JSON description. Parse starts from a
 * configuration holding the defaults and passes each setting through ReadSetting, which overwrites
 * a member only when its key is present. The minimap profile comes last and is handled apart,
 * because the description holds a path that has to be loaded. Bad input ends in an exception, so a
 * caller never receives a half-read configuration.
 */
#include "hud/navigation/HWFSceneConfiguration.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"
#include "hud/navigation/HWFMapProfile.h"

namespace kvl {

namespace {

// An absent key leaves the default in out. Enums go through their table of named entries and other
// types through the JSON library's own conversion, which throws on a value of the wrong type.
template <typename V>
void ReadSetting(const nlohmann::json& node, const char* key, V& out) {
    auto it = node.find(key);
    if (it == node.end()) return;
    // The choice must be made at compile time, since EnumEntries is only meaningful for enum
    // types.
    if constexpr (std::is_enum_v<V>)
        out = description::ReadEnum<V>(*it, EnumEntries<V>());
    else
        out = it->get<V>();
}

}  // namespace

std::shared_ptr<HWFSceneConfiguration> HWFSceneConfiguration::Parse(const nlohmann::json& node) {
    auto config = std::make_shared<HWFSceneConfiguration>();
    HWFSceneConfiguration& c = *config;
// The member's name is also its JSON key, so renaming a member changes the description format.
#define KVL2_SETTING(name) ReadSetting(node, #name, c.name)
    // The override flags do not gate the reading: a group's values are stored even while its flag
    // is false.
    KVL2_SETTING(overrideRadarSettings);
    KVL2_SETTING(overrideCompassBarSettings);
    KVL2_SETTING(overrideIndicatorSettings);
    KVL2_SETTING(overrideMinimapSettings);
    KVL2_SETTING(useRadar);
    KVL2_SETTING(radarMode);
    KVL2_SETTING(radarZoom);
    KVL2_SETTING(radarRadius);
    KVL2_SETTING(radarMaxRadius);
    KVL2_SETTING(useRadarHeightSystem);
    KVL2_SETTING(radarDistanceAbove);
    KVL2_SETTING(radarDistanceBelow);
    KVL2_SETTING(useCompassBar);
    KVL2_SETTING(compassBarRadius);
    KVL2_SETTING(useIndicators);
    KVL2_SETTING(indicatorRadius);
    KVL2_SETTING(indicatorHideDistance);
    KVL2_SETTING(useOffscreenIndicators);
    KVL2_SETTING(indicatorOffscreenBorder);
    KVL2_SETTING(useIndicatorScaling);
    KVL2_SETTING(indicatorScaleRadius);
    KVL2_SETTING(indicatorMinScale);
    KVL2_SETTING(useIndicatorFading);
    KVL2_SETTING(indicatorFadeRadius);
    KVL2_SETTING(indicatorMinFade);
    KVL2_SETTING(useMinimap);
    KVL2_SETTING(minimapMode);
    KVL2_SETTING(minimapScale);
    KVL2_SETTING(minimapRadius);
    KVL2_SETTING(showMinimapBounds);
    KVL2_SETTING(useMinimapHeightSystem);
    KVL2_SETTING(minimapDistanceAbove);
    KVL2_SETTING(minimapDistanceBelow);
#undef KVL2_SETTING
    // An absent key and an explicit null both mean no profile; a path that loads nothing throws.
    if (auto it = node.find("minimapProfile"); it != node.end() && !it->is_null()) {
        const std::string path = it->get<std::string>();
        c.minimapProfile = Resources::Load<HWFMapProfile>(path);
        if (!c.minimapProfile) throw std::invalid_argument("'minimapProfile' names no map profile: " + path);
    }
    return config;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::HWFSceneConfiguration, kvl::HWFSceneConfiguration::Parse)
