#pragma once

#include "hud/navigation/KVLNavigationCanvas.h"

namespace kvl {

// The setting groups a scene configuration can override on the navigation manager, one record per component, with
// the manager's names and defaults. Both the manager and the configuration hold them, so that applying a group is
// one copy.
struct HWFRadarSettings {
    bool useRadar = true;
    RadarModes radarMode = RadarModes::RotateRadar;
    float radarZoom = 1;        // multiplies radarRadius and radarMaxRadius
    float radarRadius = 50;     // horizontal world distance shown up to the rim
    float radarMaxRadius = 75;  // farther elements are hidden unless they ignore the radius
    bool useRadarHeightSystem = true;
    float radarDistanceAbove = 10;
    float radarDistanceBelow = 10;
};

struct HWFCompassBarSettings {
    bool useCompassBar = true;
    float compassBarRadius = 150;
};

struct HWFIndicatorSettings {
    bool useIndicators = true;
    float indicatorRadius = 25;
    float indicatorHideDistance = 3;  // this close or closer hides; 0 or less turns it off
    bool useOffscreenIndicators = true;
    float indicatorOffscreenBorder = 0.075f;  // of the smaller half screen size, clamped to 0..1
    bool useIndicatorScaling = true;
    float indicatorScaleRadius = 15;
    float indicatorMinScale = 0.8f;
    bool useIndicatorFading = true;
    float indicatorFadeRadius = 15;
    float indicatorMinFade = 0;
};

struct HWFMinimapSettings {
    bool useMinimap = true;
    MinimapModes minimapMode = MinimapModes::RotatePlayer;
    float minimapScale = 0.25f;
    float minimapRadius = 75;  // kept and copied only: the rim is half the minimap container's width
    bool showMinimapBounds = true;
    bool useMinimapHeightSystem = true;  // kept and copied only: the minimap shows no height arrows
    float minimapDistanceAbove = 10;
    float minimapDistanceBelow = 10;
};

}  // namespace kvl
