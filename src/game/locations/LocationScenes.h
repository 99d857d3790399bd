#pragma once

#include <span>
#include <string_view>

#include "core/consts/ZTConsts.h"

namespace kvl {

// The scene constants of one playable location: its identity (location id and era) and the values it tunes
// against the game scene's defaults. The scene to load is the location record's, not kept here.
struct LocationSceneInfo {
    const char* SceneClass;
    const char* SceneLocationId;
    ZTConsts::Environments SceneEnvironment;
    float HeroAgentStepOffset;
    float HeroAgentSlopeLimit;
    float BloomThreshold;
    float BloomIntensity;
    float AdditionalMaxCameraFarClipDistance;
    float VehicleAdditionalMaxCameraFarClipDistance;
    float BloomBlurSize;
    bool SceneHasFog;
    bool SceneHasVehicles;
    bool SceneHasBoats;
    bool IsActionsDisabledInScene;
    bool IsBaseLocation;
};

// The table of location scenes, in era order.
class LocationScenes {
public:
    /// Every location scene.
    static std::span<const LocationSceneInfo> All();
    /// The row of a location id, or null.
    static const LocationSceneInfo* Find(std::string_view sceneLocationId);
};

}  // namespace kvl
