#pragma once

#include <array>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Camera;
class GameScene;
class Terrain;

// The automatic graphics-quality optimiser: turns the measured frame rate into a level between 0 and 1 (the
// rate over the desired one) and, when the level moves beyond a dead zone, scales the far clip, shadow
// distance, anti-aliasing, pixel lights, fog end and shadow quality between their ranges. Inert until
// Initialize; no step of the game calls it.
class Fidra : public Behaviour {
public:
    enum class ShadowResolutions : int { Off = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };
    enum class AntiAliasingLevels : int { Off = 0, Two = 1, Four = 2, Eight = 3 };

    Fidra();
    Fidra(const Fidra& other);
    ~Fidra() override;

    /// The frame rate the game runs at when the application names none.
    static constexpr int DefaultFps = 30;
    static constexpr int FpsSamples = 60;

    std::vector<Ref<Camera>> Cameras;
    std::vector<Ref<Terrain>> Terrains;
    bool setCamerasOnStart = true;
    bool setTerrainsOnStart = true;
    bool CameraRenderDistance = true;
    float minCameraRenderDistance = 80;
    float maxCameraRenderDistance = 500;
    bool FogDistance = true;
    float minLevelToEnableFog = 0.2f;
    float minFogEndDistance = 80;
    float maxFogEndDistance = 500;
    bool ShadowDistance = true;
    float minShadowDistance = 25;
    float maxShadowDistance = 200;
    bool PixelLightCount = true;
    int minPixelLightCount = 1;
    int maxPixelLightCount = 15;
    bool ShadowResolution = true;
    ShadowResolutions minShadowResolution = ShadowResolutions::Off;
    ShadowResolutions maxShadowResolution = ShadowResolutions::VeryHigh;
    bool AntiAliasing = true;
    AntiAliasingLevels minAntiAliasing = AntiAliasingLevels::Off;
    AntiAliasingLevels maxAntiAliasing = AntiAliasingLevels::Eight;
    bool dontDestroyOnLoad = true;
    float deadZoneLevel = 0.1f;
    bool disableVsync = true;
    int DesiredFps = 60;
    float currentLevel = 0.5f;
    bool saveLevelToConfig = true;
    bool loadLevelFromConfig = true;
    bool doDebug = true;
    bool resetCamsTerrainsOnLoad = true;
    std::array<float, FpsSamples> fpsList{};
    int fpsListIndex = 0;
    float latestFps = 0;
    float deltaTime = 0;
    bool isInitialized = false;
    Ref<GameScene> parent;
    bool sceneHasFog = false;
    bool firstUpdate = true;
    float currentWaitTimer = 0;
    float WaitTimeAtStartSeconds = 1;

    /// Prepares the measurement, takes the start level and the cameras and terrains, and starts measuring.
    void Initialize(GameScene* scene, bool hasFog);
    /// Re-reads the context's fog and shadow switches; shadows off there disables them and their adjustment.
    void UpdateSettings(bool hasFog);
    /// Takes every camera.
    void autoSetCams();
    /// Takes the active terrains.
    void autoSetTerrains();
    /// Takes the cameras and the active terrains again.
    void reloadTerrainsCams();
    /// Brings the ranges and the level into bounds.
    void ValidateVars();
    /// Adds this frame's sample; every 60th call returns the mean frame rate of the samples, else 0.
    float UpdateFpsList();
    /// Takes the level of the frame rate unless it moved within the dead zone (first update excepted);
    /// whether it was taken.
    bool CalculateLevel(float fps);
    /// Applies the current level to every switched-on setting.
    void DoUpdates();
    void AdjCameraRenderDistance();
    void AdjShadowDistance();
    void AdjAntiAliasing();
    void AdjPixelLightCount();
    void AdjFogDistance();
    void AdjShadows();

    void Update() override;

private:
    /// The desired rate, the game's own when none that can divide is set (said once).
    float TargetFps();
    bool fallbackLogged_ = false;
};

}  // namespace kvl
