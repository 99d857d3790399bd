/*
 * Loads and fills the settings asset that several elements can share. Parse reads the marker
 * templates through ReadPrefab and the plain options through ReadOption, leaving defaults where a
 * key is absent. CopySettings fills the same members from a live element instead.
 */
#include "hud/navigation/HudWayfinderElementSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/Resources.h"
#include "hud/navigation/HudWayfinderElement.h"

namespace kvl {

void HudWayfinderElementSettings::CopySettings(const HudWayfinderElement& element) {
    Prefabs = element.Prefabs;
    // Only the options base is assigned; the element's icon names, scales and links have no place
    // in the asset.
    static_cast<HudWayfinderElementOptions&>(*this) = element;
}

namespace {

// An absent or null entry leaves the reference empty, which drops that marker. A path that finds
// no object and one whose object lacks the wanted component both throw the same error, so a radar
// template named under MinimapPrefab is refused.
template <typename T>
void ReadPrefab(const nlohmann::json& node, const char* key, Ref<T>& out) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return;
    const std::string path = it->get<std::string>();
    GameObject* found = Resources::Load(path);
    T* prefab = found ? found->GetComponent<T>() : nullptr;
    if (!prefab) throw std::invalid_argument(std::string(key) + " '" + path + "' is no marker template of its kind");
    out = prefab;
}

// An absent key keeps the default, while a present value of the wrong JSON type throws. An
// explicit null counts as present.
template <typename V>
void ReadOption(const nlohmann::json& node, const char* key, V& out) {
    if (auto it = node.find(key); it != node.end()) out = it->get<V>();
}

}  // namespace

std::shared_ptr<HudWayfinderElementSettings> HudWayfinderElementSettings::Parse(const nlohmann::json& node) {
    auto settings = std::make_shared<HudWayfinderElementSettings>();
    if (auto it = node.find("Prefabs"); it != node.end()) {
        ReadPrefab(*it, "RadarPrefab", settings->Prefabs.RadarPrefab);
        ReadPrefab(*it, "CompassBarPrefab", settings->Prefabs.CompassBarPrefab);
        ReadPrefab(*it, "IndicatorPrefab", settings->Prefabs.IndicatorPrefab);
        ReadPrefab(*it, "MinimapPrefab", settings->Prefabs.MinimapPrefab);
    }
    // This refers to the options part inside the asset, so the reads below write straight into the
    // result.
    HudWayfinderElementOptions& o = *settings;
// The option's member name doubles as its JSON key, so the two cannot drift apart.
#define KVL2_OPTION(name) ReadOption(node, #name, o.name)
    KVL2_OPTION(hideInRadar);
    KVL2_OPTION(ignoreRadarRadius);
    KVL2_OPTION(rotateWithObject);
    KVL2_OPTION(useRadarHeightSystem);
    KVL2_OPTION(hideInCompassBar);
    KVL2_OPTION(ignoreCompassBarRadius);
    KVL2_OPTION(useCompassBarDistanceText);
    KVL2_OPTION(compassBarDistanceTextFormat);
    KVL2_OPTION(showIndicator);
    KVL2_OPTION(showOffscreenIndicator);
    KVL2_OPTION(ignoreIndicatorRadius);
    KVL2_OPTION(ignoreIndicatorHideDistance);
    KVL2_OPTION(ignoreIndicatorScaling);
    KVL2_OPTION(ignoreIndicatorFading);
    KVL2_OPTION(useIndicatorDistanceText);
    KVL2_OPTION(showOffscreenIndicatorDistance);
    KVL2_OPTION(indicatorOnscreenDistanceTextFormat);
    KVL2_OPTION(indicatorOffscreenDistanceTextFormat);
    KVL2_OPTION(hideInMinimap);
    KVL2_OPTION(ignoreMinimapRadius);
    KVL2_OPTION(rotateWithObjectMM);
    KVL2_OPTION(useMinimapHeightSystem);
#undef KVL2_OPTION
    return settings;
}

}  // namespace kvl

KVL2_ASSET_KIND(kvl::HudWayfinderElementSettings, kvl::HudWayfinderElementSettings::Parse)
