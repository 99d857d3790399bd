#pragma once

#include "engine/object/Ref.h"
#include "hud/navigation/HWFPrefab.h"

namespace kvl {

// The four marker templates of an element; any of them may be missing, which leaves that component out.
struct HWFPrefabs {
    Ref<HWFRadarPrefab> RadarPrefab;
    Ref<HWFCompassBarPrefab> CompassBarPrefab;
    Ref<HWFIndicatorPrefab> IndicatorPrefab;
    Ref<HWFMinimapPrefab> MinimapPrefab;
};

}  // namespace kvl
