#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/scene/GameScene.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

class Cutscene;

// A developers' test location: a science-fiction base scene that can play a cutscene and park a truck beside
// the hero just after its start.
class TestGameScene : public GameScene {
public:
    /// The location reported when LocationId is empty.
    static constexpr const char* DefaultLocationId = "UWORLD_BASE";
    /// Where the parked truck stands from the hero, along x and along z.
    static constexpr float VehicleOffset = 2;

    std::string LocationId;
    /// A cutscene played just after the start, when set.
    Ref<Cutscene> TestCustScene;
    /// Parks a truck beside the hero just after the start.
    bool SpawnVehicle = false;

    void Start() override;

    ZTConsts::Environments SceneEnvironment() const override { return ZTConsts::Environments::SciFi; }
    std::string SceneLocationId() const override { return LocationId.empty() ? DefaultLocationId : LocationId; }
    bool SceneHasVehicles() const override { return true; }
    float AdditionalMaxCameraFarClipDistance() const override { return 30; }
    float VehicleAdditionalMaxCameraFarClipDistance() const override { return 50; }
    float HeroAgentStepOffset() const override { return 0.45f; }
    float HeroAgentSlopeLimit() const override { return 51; }

    /// Does nothing.
    void PrintQuestRewards() {}
    /// Waits 3 s and does nothing else.
    Routine Test1();

    /// The truck parked beside the hero once the start has made it, else null.
    Ref<TrafficVehicleController> TestVehicle;

private:
    Routine TestStart();
    void ParkTestVehicle();
};

}  // namespace kvl
