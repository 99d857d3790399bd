#pragma once

#include <string>

#include "game/locations/LocationScenes.h"
#include "game/scene/GameScene.h"

namespace kvl {

// The game scene of a location whose only difference from the others is its constants: the location id
// given by the scene's description selects its row of the location table.
class LocationGameScene : public GameScene {
public:
    /// The location's id in the location records: the described field "SceneLocationId".
    std::string SceneLocationIdValue;

    void Awake() override;

    ZTConsts::Environments SceneEnvironment() const override;
    std::string SceneLocationId() const override { return SceneLocationIdValue; }
    bool SceneHasVehicles() const override;
    bool SceneHasBoats() const override;
    bool SceneHasFog() const override;
    float BloomThreshold() const override;
    float BloomIntensity() const override;
    float BloomBlurSize() const override;
    float HeroAgentStepOffset() const override;
    float HeroAgentSlopeLimit() const override;
    bool IsActionsDisabledInScene() const override;
    bool IsBaseLocation() const override;
    float AdditionalMaxCameraFarClipDistance() const override;
    float VehicleAdditionalMaxCameraFarClipDistance() const override;

    /// The row of the location, or null for an id the table does not know.
    const LocationSceneInfo* Row() const { return row_; }

private:
    const LocationSceneInfo* row_ = nullptr;
};

}  // namespace kvl
