#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/NavigationKitFixture.h"
#include "hud/navigation/HWFSceneConfiguration.h"
#include "hud/navigation/HudWayfinderElementSettings.h"
#include "hud/navigation/HudWayfinderExtensions.h"
#include "hud/navigation/HudWayfinderSceneManager.h"

namespace kvl::testing {
namespace {

using T = NavigationElementType;

bool Listed(const KVLNavigationSystem& kit, const HudWayfinderElement& element) {
    for (const auto& listed : kit.NavigationElements)
        if (listed == &element) return true;
    return false;
}

bool HasAllMarkers(const HudWayfinderElement& e) { return e.Radar && e.CompassBar && e.Indicator && e.Minimap; }

// Guards markers made for an object that is not there yet: none while inactive, made and registered once it is.
TEST_F(NavigationKitTest, AnElementOnAnInactiveObjectGetsItsMarkersWhenItWakes) {
    Start();
    int ready = 0;
    auto& element = Mark(
        {0, 0, 10}, [&](HudWayfinderElement& e) { e.OnElementReady += [&](auto&) { ++ready; }; }, false);
    EXPECT_TRUE(element.IsInitialized());
    EXPECT_FALSE(element.Radar);
    EXPECT_FALSE(Listed(*kit, element));
    element.transform().parent()->gameObject().SetActive(true);
    EXPECT_TRUE(HasAllMarkers(element));
    EXPECT_TRUE(Listed(*kit, element));
    EXPECT_EQ(ready, 1);
    engine.RunFrames(1);
    EXPECT_TRUE(element.Indicator->gameObject().activeSelf());
}

// Guards the two set-up failures: without a manager the element stays off and uninitialised; without the canvas
// it makes no markers and registers nowhere (one log), then makes them at the next switch-on once the canvas is
// there.
TEST_F(NavigationKitTest, ElementsWithoutManagerOrCanvas) {
    Start();
    Ref<KVLNavigationSystem> kept = kit;
    KVLNavigationSystem::Instance = nullptr;
    auto& orphan = Mark({0, 0, 10});
    EXPECT_FALSE(orphan.enabled());
    EXPECT_FALSE(orphan.IsInitialized());
    orphan.set_enabled(true);
    EXPECT_FALSE(orphan.Radar);
    EXPECT_EQ(Logged("KVLNavigationSystem not found in scene!"), 1);
    KVLNavigationSystem::Instance = kept;

    KVLNavigationCanvas::Instance = nullptr;
    auto& early = Mark({0, 0, 10});
    EXPECT_TRUE(early.IsInitialized());
    EXPECT_FALSE(early.Radar);
    EXPECT_FALSE(Listed(*kit, early));
    EXPECT_EQ(Logged("HudWayfinderCanvas not found in scene!"), 1);
    KVLNavigationCanvas::Instance = canvas;
    early.set_enabled(false);
    early.set_enabled(true);
    EXPECT_TRUE(HasAllMarkers(early));
    EXPECT_TRUE(Listed(*kit, early));
}

// Guards switching off and on: the markers go, fresh ones come, OnElementReady is raised again and the minimap
// state is applied afresh.
TEST_F(NavigationKitTest, SwitchingOffAndOnMakesFreshMarkers) {
    Start();
    int ready = 0;
    auto& element = Mark({10, 0, 10}, [&](HudWayfinderElement& e) { e.OnElementReady += [&](auto&) { ++ready; }; });
    engine.RunFrames(1);
    ASSERT_TRUE(element.FirstUpdateHasRun);
    Ref<HWFMinimapPrefab> old = element.Minimap;
    element.set_enabled(false);
    EXPECT_FALSE(Listed(*kit, element));
    EXPECT_FALSE(element.Minimap);
    engine.RunFrames(1);
    EXPECT_FALSE(old);
    element.set_enabled(true);
    EXPECT_EQ(ready, 2);
    EXPECT_FALSE(element.FirstUpdateHasRun);
    ASSERT_TRUE(element.Minimap);
    EXPECT_FALSE(element.Minimap->gameObject().activeSelf());
    engine.RunFrames(1);
    EXPECT_TRUE(element.FirstUpdateHasRun);
    EXPECT_TRUE(element.Minimap->gameObject().activeSelf());
    EXPECT_TRUE(element.IsInMinimapRadius);
}

// Guards the link rules of UpdateElement: on exactly while the linked object is active, or while the inverse
// link is inactive; without links it only answers true.
TEST_F(NavigationKitTest, UpdateElementFollowsItsLinks) {
    Start();
    struct Row {
        const char* name;
        bool linked, inverse;
        bool objectActive;
        bool enabledAfter, result;
    } rows[] = {
        {"linked, object inactive", true, false, false, false, false},
        {"linked, object active", true, false, true, true, true},
        {"inverse, object active", false, true, true, false, false},
        {"inverse, object inactive", false, true, false, true, true},
        {"no links", false, false, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& link = GameObject::Create("Link");
        auto& element = Mark({0, 0, 10}, [&](HudWayfinderElement& e) {
            if (row.linked) e.linkedObject = &link;
            if (row.inverse) e.linkedObjectInverse = &link;
        });
        link.SetActive(row.objectActive);
        element.set_enabled(!row.enabledAfter);  // start from the other state
        if (!row.linked && !row.inverse) element.set_enabled(true);
        EXPECT_EQ(element.UpdateElement(), row.result);
        EXPECT_EQ(element.enabled(), row.enabledAfter);
        EXPECT_EQ(element.Radar.get() != nullptr, row.enabledAfter);
    }
}

// Guards the settings asset: its templates and settings overwrite what the caller set before Initialize, but not
// what the caller sets afterwards.
TEST_F(NavigationKitTest, ASettingsAssetOverwritesTheCallersValues) {
    Start();
    auto settings = std::make_shared<HudWayfinderElementSettings>();
    settings->hideInRadar = true;
    settings->showIndicator = true;
    settings->compassBarDistanceTextFormat = "{0} yd";
    settings->Prefabs.CompassBarPrefab =
        Resources::Load("GameScene/Minimap/Markers/CompassBarMarker")->GetComponent<HWFCompassBarPrefab>();
    auto& element = Mark({0, 0, 10}, [&](HudWayfinderElement& e) {
        e.showIndicator = false;
        e.Settings = settings;
    });
    element.ignoreMinimapRadius = true;
    EXPECT_TRUE(element.hideInRadar);
    EXPECT_TRUE(element.showIndicator);
    EXPECT_TRUE(element.ignoreMinimapRadius);
    EXPECT_TRUE(element.CompassBar);
    EXPECT_FALSE(element.Radar);  // the asset's templates replace the element's own
    engine.RunFrames(1);
    EXPECT_EQ(element.CompassBar->DistanceText->text(), "10 yd");
}

// Guards the icon scales: 0, 1 and below 0 leave the templates' scale alone; any other value scales the icons.
TEST_F(NavigationKitTest, IconScalesApplyOnlyWhenMeaningful) {
    Start();
    struct Row {
        float scale, expected;
    } rows[] = {{0, 1}, {1, 1}, {-1, 1}, {1.5f, 1.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scale);
        auto& element = Mark({0, 0, 10}, [&](HudWayfinderElement& e) {
            e.indicatorIcon = "Primary";
            e.minimapIcon = "quest_task";
            e.indicatorIconScale = row.scale;
            e.minimapIconScale = row.scale;
        });
        EXPECT_FLOAT_EQ(element.Minimap->Icon->transform().localScale().x, row.expected);
        EXPECT_FLOAT_EQ(element.Indicator->OnscreenIcon->transform().localScale().x, row.expected);
        EXPECT_FLOAT_EQ(element.Indicator->OffscreenIcon->transform().localScale().y, row.expected);
    }
}

// Guards the pass against handlers that change the list: an enter handler switching another element off, or
// destroying a tracked object, crashes nothing and skips no other element.
TEST_F(NavigationKitTest, HandlersMaySwitchOrDestroyElementsMidPass) {
    Start();
    auto& first = Mark({0, 0, 10});
    auto& second = Mark({0, 0, 12});
    auto& third = Mark({0, 0, 14});
    Ref<GameObject> secondTarget = &second.transform().parent()->gameObject();
    first.OnEnterRadius += [&](HudWayfinderElement&, T type) {
        if (type == T::Radar) second.set_enabled(false);
    };
    third.OnEnterRadius += [&](HudWayfinderElement&, T type) {
        if (type == T::Radar && secondTarget) Destroy(*secondTarget);
    };
    engine.RunFrames(2);
    EXPECT_FALSE(secondTarget);
    EXPECT_TRUE(Listed(*kit, first));
    EXPECT_TRUE(first.Indicator->gameObject().activeSelf());
    EXPECT_TRUE(third.Indicator->gameObject().activeSelf());
    EXPECT_TRUE(third.IsInMinimapRadius);
    EXPECT_EQ(kit->NavigationElements.size(), 2u);
    engine.RunFrames(1);
}

// Guards a tracked object that goes away: its element leaves the list with its markers, and the pass goes on.
TEST_F(NavigationKitTest, ADestroyedObjectTakesItsMarkersAlong) {
    Start();
    auto& gone = Mark({0, 0, 10});
    auto& stays = Mark({5, 0, 10});
    Ref<HWFRadarPrefab> marker = gone.Radar;
    engine.RunFrames(1);
    Destroy(gone.transform().parent()->gameObject());
    engine.RunFrames(2);
    EXPECT_FALSE(marker);
    ASSERT_EQ(kit->NavigationElements.size(), 1u);
    EXPECT_EQ(kit->NavigationElements.front(), &stays);
    EXPECT_TRUE(stays.Radar->gameObject().activeSelf());
}

// Guards retargeting: after UpdateTarget every distance is measured from the new object from the next pass on.
TEST_F(NavigationKitTest, UpdateTargetMeasuresFromTheNewObject) {
    Start();
    auto& element = Mark({200, 0, 0});
    engine.RunFrames(1);
    EXPECT_FALSE(element.IsInRadarRadius);
    GameObject& vehicle = GameObject::Create("Vehicle");
    vehicle.transform().set_position({190, 0, 0});
    kit->UpdateTarget(&vehicle.transform(), camera);
    EXPECT_FALSE(element.IsInRadarRadius);  // nothing changes before the pass
    engine.RunFrames(1);
    EXPECT_TRUE(element.IsInRadarRadius);
    EXPECT_NEAR(element.Radar->transform().localPosition().x, 10.0f / 50 * 88, 1e-3f);
}

// Guards the update modes: in either mode the pass runs exactly once a frame.
TEST_F(NavigationKitTest, EachUpdateModeRunsThePassOnceAFrame) {
    for (auto mode : {KVLNavigationSystem::_UpdateMode::Update, KVLNavigationSystem::_UpdateMode::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        kit->UpdateMode = mode;
        Start();
        auto& element = Mark({0, 0, 10});
        // Each pass flips the element across the radar radius: a second pass in one frame would flip it back.
        int events = 0;
        auto flip = [&](HudWayfinderElement& e, T type) {
            if (type != T::Radar) return;
            ++events;
            e.transform().parent()->set_position(e.IsInRadarRadius ? Vector3(0, 0, 90) : Vector3(0, 0, 10));
        };
        element.OnEnterRadius += flip;
        element.OnLeaveRadius += flip;
        for (int frame = 1; frame <= 4; ++frame) {
            engine.RunFrames(1);
            EXPECT_EQ(events, frame);
        }
        Destroy(element.transform().parent()->gameObject());
        engine.RunFrames(1);
    }
}

// Guards the per-scene configuration: the scene manager survives loads, skips a scene without a kit (logging
// it) and keeps listening, then applies the configuration of the location that has one.
TEST_F(NavigationKitTest, SceneConfigurationAppliesOnTheLocationThatHasOne) {
    SceneRegistry::Register("NavTitle", -1, [](Scene&) { GameObject::Create("TitleScreen"); });
    SceneRegistry::Register("NavLocation", -1, [](Scene&) {
        Instantiate(*Resources::Load("GameScene/Minimap/NavigationCanvas"));
        Instantiate(*Resources::Load("GameScene/Minimap/HudWayfinder"));
    });
    GameObject& holder = GameObject::Create("HudWayfinderSceneManager");
    auto& manager = holder.AddComponent<HudWayfinderSceneManager>();
    auto config = std::make_shared<HWFSceneConfiguration>();
    config->overrideRadarSettings = true;
    config->radarRadius = 80;
    config->useRadar = false;
    config->overrideCompassBarSettings = false;
    config->compassBarRadius = 5;
    manager.Configurations.push_back({HWFSceneAsset{"Elsewhere"}, config});
    manager.Configurations.push_back({HWFSceneAsset{"NavLocation"}, nullptr});
    manager.Configurations.push_back({HWFSceneAsset{"NavLocation"}, config});
    Ref<HudWayfinderSceneManager> kept = &manager;

    SceneManager::LoadScene("NavTitle");
    engine.RunFrames(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Logged("KVLNavigationSystem not found in scene!"), 1);
    EXPECT_TRUE(kept->enabled());

    SceneManager::LoadScene("NavLocation");
    engine.RunFrames(2);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(KVLNavigationSystem::Instance);
    EXPECT_FLOAT_EQ(KVLNavigationSystem::Instance->radarRadius, 80);
    EXPECT_FALSE(KVLNavigationSystem::Instance->useRadar);
    EXPECT_FLOAT_EQ(KVLNavigationSystem::Instance->compassBarRadius, 150);
    EXPECT_EQ(HudWayfinderSceneManager::Instance(), kept.get());

    GameObject& second = GameObject::Create("Second");
    Ref<GameObject> secondRef = &second;
    second.AddComponent<HudWayfinderSceneManager>();
    engine.RunFrames(1);
    EXPECT_FALSE(secondRef);
}

// Guards a configuration's minimap group: the map image follows its profile (currentMinimapProfile) while
// placement keeps minimapProfile, and the minimap is shown or hidden only on a change.
TEST_F(NavigationKitTest, MinimapConfigurationReplacesTheImageButNotThePlacementProfile) {
    Start();
    auto config = std::make_shared<HWFSceneConfiguration>();
    config->overrideMinimapSettings = true;
    auto other = std::make_shared<HWFMapProfile>();
    other->MapTexture = std::make_shared<Sprite>();
    config->minimapProfile = other;
    config->minimapScale = 0.5f;
    kit->ApplySceneConfiguration(config.get());
    EXPECT_EQ(kit->currentMinimapProfile, other);
    EXPECT_EQ(kit->minimapProfile, profile);
    EXPECT_FLOAT_EQ(kit->minimapScale, 0.5f);
    EXPECT_EQ(canvas->Minimap.MapContainer->childCount(), 2);  // the first map, then the configuration's
    kit->ApplySceneConfiguration(nullptr);
}

}  // namespace
}  // namespace kvl::testing

namespace kvl::testing {
namespace {

// Guards the described assets of the kit: a map profile, an element settings asset naming its marker templates by
// path, and a scene configuration naming its profile; a template path of the wrong kind is refused.
TEST_F(NavigationKitTest, DescribedAssetsReadTheirFields) {
    auto map = HWFMapProfile::Parse(nlohmann::json::parse(R"({"kind": "HWFMapProfile",
        "MapTexture": {"name": "TestMap", "size": [1024, 512]}, "MapTextureSize": [1024, 512],
        "MapBackground": [0.1, 0.2, 0.3, 1], "MapBounds": {"center": [4, 0, 8], "extents": [256, 5, 128]},
        "CustomLayers": [{"name": "Roads", "sprite": {"size": [64, 64]}, "enabled": true}, {"name": "Empty"}]})"));
    EXPECT_EQ(map->MapTexture->name(), "TestMap");
    EXPECT_EQ(map->MapBounds.center, Vector3(4, 0, 8));
    EXPECT_EQ(HudWayfinderExtensions::GetMapUnitScale(*map), Vector2(2, 2));
    ASSERT_EQ(map->CustomLayers.size(), 2u);
    EXPECT_TRUE(map->CustomLayers[0].enabled);
    EXPECT_FALSE(map->CustomLayers[1].sprite);

    auto settings = HudWayfinderElementSettings::Parse(nlohmann::json::parse(R"({"kind": "HudWayfinderElementSettings",
        "Prefabs": {"IndicatorPrefab": "GameScene/Minimap/Markers/IndicatorMarker"},
        "hideInMinimap": true, "indicatorOffscreenDistanceTextFormat": "{0} m"})"));
    EXPECT_TRUE(settings->Prefabs.IndicatorPrefab);
    EXPECT_FALSE(settings->Prefabs.RadarPrefab);
    EXPECT_TRUE(settings->hideInMinimap);
    EXPECT_EQ(settings->indicatorOffscreenDistanceTextFormat, "{0} m");
    EXPECT_THROW(HudWayfinderElementSettings::Parse(nlohmann::json::parse(
                     R"({"Prefabs": {"RadarPrefab": "GameScene/Minimap/Markers/IndicatorMarker"}})")),
                 std::invalid_argument);

    Resources::RegisterAsset("Maps/Described", typeid(HWFMapProfile), [map] { return std::shared_ptr<Asset>(map); });
    auto config = HWFSceneConfiguration::Parse(nlohmann::json::parse(R"({"kind": "HWFSceneConfiguration",
        "overrideMinimapSettings": true, "minimapProfile": "Maps/Described", "minimapMode": "RotateMinimap",
        "radarMode": "RotatePlayer"})"));
    EXPECT_TRUE(config->overrideMinimapSettings);
    EXPECT_EQ(config->minimapProfile, map);
    EXPECT_EQ(config->minimapMode, MinimapModes::RotateMinimap);
    EXPECT_EQ(config->radarMode, RadarModes::RotatePlayer);
}

}  // namespace
}  // namespace kvl::testing
