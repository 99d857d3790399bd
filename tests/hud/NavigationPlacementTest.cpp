#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/RawImage.h"
#include "engine/ui/widgets/Text.h"
#include "hud/NavigationKitFixture.h"
#include "hud/navigation/HudWayfinderExtensions.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using T = NavigationElementType;
using X = HudWayfinderExtensions;

Vector3 LocalOf(const Ref<HWFRadarPrefab>& marker) { return marker->transform().localPosition(); }

// Guards the radar's distance rule: inside up to the radius (one enter), pinned to the rim up to zoom x max,
// hidden beyond unless the radius is ignored; the marker's distance from the centre follows rim - icon.
TEST_F(NavigationKitTest, RadarPlacesMarkersInsideOnTheRimOrNowhere) {
    Start();
    const float span = 100 - 12;  // the container's rim less the marker's half width
    struct Row {
        const char* name;
        Vector3 at;
        bool ignore;
        bool shown;
        Vector3 local;
        bool inside;
    } rows[] = {
        {"at the radius", {50, 0, 0}, false, true, {span, 0, 0}, true},
        {"half way", {0, 0, 25}, false, true, {0, span / 2, 0}, true},
        {"between radius and max", {0, 0, 60}, false, true, {0, span, 0}, false},
        {"at zoom x max", {-75, 0, 0}, false, true, {-span, 0, 0}, false},
        {"beyond max", {80, 0, 0}, false, false, {}, false},
        {"beyond max, ignoring the radius", {80, 0, 0}, true, true, {span, 0, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& element = Mark(row.at, [&](HudWayfinderElement& e) { e.ignoreRadarRadius = row.ignore; });
        RadiusEvents events(element);
        for (int pass = 0; pass < 2; ++pass)
            kit->UpdateRadarElement(element, X::GetDistance(element, player->transform()));
        EXPECT_EQ(element.Radar->gameObject().activeSelf(), row.shown);
        EXPECT_EQ(element.IsInRadarRadius, row.inside);
        EXPECT_EQ(events.Of(T::Radar, true), row.inside ? 1 : 0);
        if (row.shown) {
            Vector3 local = LocalOf(element.Radar);
            EXPECT_NEAR(local.x, row.local.x, 1e-3f);
            EXPECT_NEAR(local.y, row.local.y, 1e-3f);
        }
    }
}

// Guards the radar's set-up and height arrows: a max radius below the radius is raised so nothing inside the
// rim is hidden; an element straight above or below sits at the centre with its arrow; arrows only inside.
TEST_F(NavigationKitTest, RadarRaisesItsMaxRadiusAndShowsHeightArrowsOnlyInside) {
    kit->radarMaxRadius = 30;
    Start();
    EXPECT_FLOAT_EQ(kit->radarMaxRadius, 50);
    kit->radarMaxRadius = 75;

    struct Row {
        const char* name;
        Vector3 at;
        bool above, below;
        Vector3 local;
    } rows[] = {
        {"straight above", {0, 20, 0}, true, false, {0, 0, 0}},
        {"straight below", {0, -20, 0}, false, true, {0, 0, 0}},
        {"above within the band", {10, 5, 0}, false, false, {17.6f, 0, 0}},
        {"above, on the rim", {0, 20, 60}, false, false, {0, 88, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& element = Mark(row.at);
        kit->UpdateRadarElement(element, X::GetDistance(element, player->transform()));
        EXPECT_TRUE(element.Radar->gameObject().activeSelf());
        EXPECT_EQ(element.Radar->ArrowAbove->gameObject().activeSelf(), row.above);
        EXPECT_EQ(element.Radar->ArrowBelow->gameObject().activeSelf(), row.below);
        Vector3 local = LocalOf(element.Radar);
        EXPECT_NEAR(local.x, row.local.x, 1e-3f);
        EXPECT_NEAR(local.y, row.local.y, 1e-3f);
        EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
    }
}

// Guards the compass heading and texture scroll: forward +z, +x and -x read 0, 90 and 270 degrees.
TEST_F(NavigationKitTest, CompassBarReadsTheHeadingOfTheReference) {
    struct Row {
        float yaw, degrees;
    } rows[] = {{0, 0}, {90, 90}, {270, 270}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yaw);
        camera->transform().set_rotation(Quaternion::Euler(0, row.yaw, 0));
        canvas->UpdateCompassBar(&camera->transform());
        EXPECT_NEAR(canvas->CompassBarCurrentDegrees(), row.degrees, 1e-3f);
        EXPECT_NEAR(canvas->CompassBar.Compass->uvRect.x, row.yaw / 360 - 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(canvas->CompassBar.Compass->uvRect.width, 1);
    }
}

// Guards the compass markers: hidden at depth 0 and behind the camera (the radius state still entered), shown
// in front with the whole-metre distance, at the object's screen x within the bar.
TEST_F(NavigationKitTest, CompassBarHidesMarkersAtOrBehindTheCamera) {
    Start();
    struct Row {
        const char* name;
        Vector3 at;
        bool shown;
        const char* text;
        float x;
    } rows[] = {
        {"in front", {0, 0, 10.7f}, true, "10m", 0},
        {"front right", {2, 0, 10}, true, "10m", 0},  // x checked against the projection below
        {"at depth 0", {10, 0, 0}, false, "", 0},
        {"behind", {0, 0, -10}, false, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& element = Mark(row.at);
        Vector3 screen = ScreenOf(element);
        kit->UpdateCompassBarElement(element, screen, X::GetDistance(element, player->transform()));
        EXPECT_TRUE(element.IsInCompassBarRadius);
        ASSERT_EQ(element.CompassBar->gameObject().activeSelf(), row.shown);
        if (!row.shown) continue;
        EXPECT_EQ(element.CompassBar->DistanceText->text(), row.text);
        EXPECT_NEAR(element.CompassBar->transform().localPosition().x, screen.x - 640, 1e-2f);
    }
}

// Guards the screen test of indicators: a point on the border is off screen, as is one at depth 0.
TEST_F(NavigationKitTest, ScreenBordersCountAsOffScreen) {
    struct Row {
        Vector3 screen;
        bool visible;
    } rows[] = {{{640, 360, 1}, true}, {{1, 1, 1}, true},      {{0, 360, 1}, false},   {{1280, 360, 1}, false},
                {{640, 0, 1}, false},  {{640, 720, 1}, false}, {{640, 360, 0}, false}, {{640, 360, -1}, false}};
    for (const Row& row : rows)
        EXPECT_EQ(X::IsVisibleOnScreen(row.screen), row.visible) << row.screen.x << "," << row.screen.y;
}

// Guards the off-screen pinning: each side lands on the border inside the margin (27 px of 360), behind the
// camera the point is mirrored first, and the straight directions, where the slope is 0 or infinite, stay finite.
TEST_F(NavigationKitTest, OffScreenIndicatorsArePinnedToTheBorder) {
    Start();
    struct Row {
        const char* name;
        Vector3 screen;
        Vector2 pinned;
    } rows[] = {
        {"right", {2000, 360, 5}, {1253, 360}},
        {"left", {-500, 360, 5}, {27, 360}},
        {"above", {640, 2000, 5}, {640, 693}},
        {"below", {640, -500, 5}, {640, 27}},
        {"behind, right", {2000, 360, -5}, {27, 360}},
        {"behind, above", {640, 900, -5}, {640, 27}},
        {"corner", {3000, 2000, 5}, {640 + 333.0f * 2360 / 1640, 693}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& element = Mark({0, 0, 10});
        kit->UpdateIndicatorElement(element, row.screen, 10);
        ASSERT_TRUE(element.Indicator->gameObject().activeSelf());
        EXPECT_FALSE(element.Indicator->OnscreenRect->gameObject().activeSelf());
        EXPECT_TRUE(element.Indicator->OffscreenRect->gameObject().activeSelf());
        Vector3 at = element.Indicator->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_NEAR(at.x, row.pinned.x, 0.05f);
        EXPECT_NEAR(at.y, row.pinned.y, 0.05f);
    }
}

// Guards the on-screen indicator: over the object's screen point, with its on-screen part.
TEST_F(NavigationKitTest, OnScreenIndicatorSitsOverTheObject) {
    Start();
    auto& element = Mark({2, 1, 10});
    Vector3 screen = ScreenOf(element);
    kit->UpdateIndicatorElement(element, screen, 10);
    EXPECT_TRUE(element.Indicator->OnscreenRect->gameObject().activeSelf());
    EXPECT_FALSE(element.Indicator->OffscreenRect->gameObject().activeSelf());
    Vector3 at = element.Indicator->transform().position();
    EXPECT_NEAR(at.x, screen.x, 1e-2f);
    EXPECT_NEAR(at.y, screen.y, 1e-2f);
    EXPECT_EQ(element.Indicator->OnscreenDistanceText->text(), "10m");
}

// Guards the indicator's distance rules: the hide distance (0 off; exactly at it hidden with the enter still
// raised), the radius (ignored by default; else a leave), and no leave when off-screen indicators are off.
TEST_F(NavigationKitTest, IndicatorsFollowTheirDistanceRules) {
    Start();
    struct Row {
        const char* name;
        float hideDistance;
        bool ignoreRadius, offscreenOn, onScreen;
        float d;
        bool shown;
        int enters, leaves;
    } rows[] = {
        {"hide distance 0", 0, true, true, true, 2, true, 1, 0},
        {"exactly at the hide distance", 3, true, true, true, 3, false, 1, 0},
        {"just beyond the hide distance", 3, true, true, true, 3.01f, true, 1, 0},
        {"beyond the radius, ignoring it", 3, true, true, true, 100, true, 1, 0},
        {"beyond the radius", 3, false, true, true, 100, false, 1, 1},
        {"off screen, off-screen indicators off", 3, true, false, false, 10, false, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        kit->indicatorHideDistance = row.hideDistance;
        kit->useOffscreenIndicators = row.offscreenOn;
        auto& element = Mark({0, 0, 10}, [&](HudWayfinderElement& e) { e.ignoreIndicatorRadius = row.ignoreRadius; });
        RadiusEvents events(element);
        kit->UpdateIndicatorElement(element, {640, 360, 10}, 10);  // first inside and on screen
        kit->UpdateIndicatorElement(element, row.onScreen ? Vector3(640, 360, 10) : Vector3(-50, 360, 10), row.d);
        EXPECT_EQ(element.Indicator->gameObject().activeSelf(), row.shown);
        EXPECT_EQ(events.Of(T::Indicator, true), row.enters);
        EXPECT_EQ(events.Of(T::Indicator, false), row.leaves);
    }
}

// Guards the scale and fade ramps: minimum at distance 1 or less, full from the radius on, never NaN with a
// radius of 1 or less; the z scale is 0.
TEST_F(NavigationKitTest, IndicatorScaleAndFadeFollowDistance) {
    Start();
    struct Row {
        float d, radius, scale, alpha;
    } rows[] = {{0.5f, 15, 0.8f, 0}, {1, 15, 0.8f, 0}, {8, 15, 0.9f, 0.5f},   {15, 15, 1, 1}, {40, 15, 1, 1},
                {1, 1, 0.8f, 0},     {2, 1, 1, 1},     {0.5f, 0.5f, 0.8f, 0}, {3, 0.5f, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "d " << row.d << " radius " << row.radius);
        auto& element = Mark({0, 0, 10});
        X::SetIndicatorScale(element, true, row.d, row.radius, 0.8f);
        X::SetIndicatorFade(element, true, row.d, row.radius, 0);
        Vector3 scale = element.Indicator->PrefabRect->localScale();
        EXPECT_NEAR(scale.x, row.scale, 1e-5f);
        EXPECT_NEAR(scale.y, row.scale, 1e-5f);
        EXPECT_EQ(scale.z, 0);
        EXPECT_NEAR(element.Indicator->PrefabCanvasGroup->alpha(), row.alpha, 1e-5f);
    }
}

// Guards the minimap's rim: exactly on it is inside; outside it the marker hides, or, ignoring the rim, shows the
// directional icon on the rim pointing out and goes back to its normal icon inside.
TEST_F(NavigationKitTest, MinimapPinsOrHidesMarkersOutsideTheRim) {
    Start();
    // 2 map pixels per metre at scale 0.25: half a pixel per metre; the rim is 120 pixels.
    auto& onRim = Mark({240, 0, 0});
    kit->UpdateMinimapElement(onRim);
    EXPECT_TRUE(onRim.IsInMinimapRadius);
    EXPECT_TRUE(onRim.Minimap->gameObject().activeSelf());
    EXPECT_NEAR(onRim.Minimap->transform().localPosition().x, 120, 1e-3f);

    auto& outside = Mark({300, 0, 0});
    kit->UpdateMinimapElement(outside);
    EXPECT_FALSE(outside.Minimap->gameObject().activeSelf());

    auto& pinned = Mark({300, 0, 0}, [](HudWayfinderElement& e) {
        e.minimapIcon = "quest_task";
        e.minimapDirectionalIcon = "direction_indicator";
        e.rotateWithObjectMM = false;
    });
    pinned.ignoreMinimapRadius = true;
    kit->UpdateMinimapElement(pinned);
    ASSERT_TRUE(pinned.Minimap->gameObject().activeSelf());
    EXPECT_EQ(pinned.Minimap->Icon->sprite, LevelPrefabs::GetMinimapIcon("direction_indicator"));
    EXPECT_NEAR(pinned.Minimap->transform().localPosition().x, 120, 1e-3f);
    EXPECT_NEAR(pinned.Minimap->Icon->transform().rotation().eulerAngles().z, 270, 1e-2f);  // pointing to +x

    pinned.transform().parent()->set_position({100, 0, 0});
    kit->UpdateMinimapElement(pinned);
    EXPECT_EQ(pinned.Minimap->Icon->sprite, LevelPrefabs::GetMinimapIcon("quest_task"));
    EXPECT_NEAR(pinned.Minimap->transform().localPosition().x, 50, 1e-3f);
}

// Guards the map maths: pixels per metre from the map's size over its box, the rotation offset under a
// reference turned 90 degrees, and a box of no area refused once with the minimap hidden, never a division by 0.
TEST_F(NavigationKitTest, MapScaleRotationAndEmptyBoxes) {
    HWFMapProfile map;
    map.MapTextureSize = {1024, 512};
    map.MapBounds.extents = {256, 1, 128};
    EXPECT_EQ(X::GetMapUnitScale(map), Vector2(2, 2));
    EXPECT_FLOAT_EQ(X::GetMapAspect(map), 2);

    GameObject& reference = GameObject::Create("Reference");
    reference.transform().set_rotation(Quaternion::Euler(0, 90, 0));
    Vector3 turned = X::MinimapRotationOffset(reference.transform(), {1, 2, 0});
    EXPECT_NEAR(turned.x, -2, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);

    for (Vector3 extents : {Vector3(0, 1, 128), Vector3(256, 1, 0), Vector3(-1, 1, 128)}) {
        HWFMapProfile flat = map;
        flat.MapBounds.extents = extents;
        EXPECT_EQ(X::GetMapUnitScale(flat), Vector2(0, 0));
    }
    profile->MapBounds.extents = {0, 10, 128};
    auto& element = Mark({10, 0, 10});
    Start();
    engine.RunFrames(3);
    EXPECT_FALSE(canvas->Minimap.Panel->gameObject().activeSelf());
    EXPECT_FALSE(element.Minimap->gameObject().activeSelf());
    EXPECT_EQ(Logged("covers no area"), 1);
    Vector3 map0 = canvas->Minimap.MapContainer->localPosition();
    EXPECT_FALSE(std::isnan(map0.x) || std::isnan(map0.y));
}

// Guards the minimap's slide: the map container moves opposite to the player, scaled, around the map's centre.
TEST_F(NavigationKitTest, MinimapSlidesTheMapUnderThePlayer) {
    Start();
    player->transform().set_position({20, 0, -40});
    engine.RunFrames(1);
    Vector3 at = canvas->Minimap.MapContainer->localPosition();
    EXPECT_NEAR(at.x, -20 * 2 * 0.25f, 1e-3f);
    EXPECT_NEAR(at.y, 40 * 2 * 0.25f, 1e-3f);
    EXPECT_EQ(canvas->Minimap.MapContainer->localScale(), Vector3(0.25f, 0.25f, 1));
}

}  // namespace
}  // namespace kvl::testing
