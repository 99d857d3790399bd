/*
 * Runs a feedback loop from measured frame rate to graphics settings. After Initialize and a short
 * wait, Update gathers samples; a full round gives a mean rate, CalculateLevel turns it into
 * currentLevel, and DoUpdates passes that level to the Adj methods. Those write the far clip to
 * the stored cameras and the rest to the global quality and render settings, so the effect reaches
 * beyond this object.
 */
#include "devtools/fidra/Fidra.h"

#include <algorithm>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/renderers/Terrain.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Fidra);

namespace {
// A fog start nearer than this to its end is moved back.
constexpr float MinFogDepth = 15;
// Lower bound for a fog start that AdjFogDistance moves back.
constexpr float MinFogStart = 5;

// For log text only: 0.74 and 0.76 print as 0.7 and 0.8, though the dead zone compares the
// unrounded values.
std::string Level(float value) { return ZTHelper::FormatString("{0:F1}", {value}); }
}  // namespace

// Out of line so that the scene and terrain types its references name are complete where it is copied.
Fidra::Fidra() = default;
Fidra::Fidra(const Fidra& other) = default;
Fidra::~Fidra() = default;

// Sets the start level but applies nothing; firstUpdate lets the first measured level through the
// dead zone, so the settings are written at least once. A level above 0 kept in the context wins
// over the quality setting, and missing settings count as quality 2, level 1. Calling it again
// restarts the wait and the sampling.
void Fidra::Initialize(GameScene* scene, bool hasFog) {
    parent = scene;
    firstUpdate = true;
    fpsList = {};
    fpsListIndex = 0;
    currentWaitTimer = 0;
    UpdateSettings(hasFog);
    DesiredFps = Application::targetFrameRate();
    if (ZTContext::TmpFidraLevel > 0) {
        currentLevel = ZTContext::TmpFidraLevel;
        Debug::Log("Keeping Fidra level: " + ZTHelper::FormatString("{0}", {currentLevel}));
    } else {
        const int quality = ZTContext::Settings ? ZTContext::Settings->QualityGeneral : 2;
        currentLevel = quality == 2 ? 1.0f : quality == 1 ? 0.5f : 0.15f;
    }
    // With vsync on, the display's refresh would cap the measured rate.
    if (disableVsync) QualitySettings::set_vSyncCount(0);
    if (setCamerasOnStart) autoSetCams();
    if (setTerrainsOnStart) autoSetTerrains();
    ValidateVars();
    isInitialized = true;
}

// ShadowResolution is the switch DoUpdates tests before AdjShadows. When it goes off, shadows must
// be disabled here, since that step no longer runs.
void Fidra::UpdateSettings(bool hasFog) {
    sceneHasFog = hasFog && ZTContext::IsFogEnabled();
    if (ZTContext::IsShadowsEnabled()) {
        ShadowResolution = true;
    } else {
        QualitySettings::set_shadows(ShadowQuality::Disable);
        ShadowResolution = false;
    }
}

void Fidra::autoSetCams() {
    Cameras.clear();
    for (Camera* camera : Camera::allCameras()) Cameras.emplace_back(camera);
}

void Fidra::autoSetTerrains() {
    Terrains.clear();
    for (Terrain* terrain : Terrain::activeTerrains()) Terrains.emplace_back(terrain);
}

void Fidra::reloadTerrainsCams() {
    autoSetCams();
    autoSetTerrains();
    if (doDebug) Debug::Log("Fidra: Reloaded terrains and cameras");
}

// Each minimum is corrected before its maximum is held against it, so where the two conflict the
// minimum wins: a shadow range of 0.5 to 0 becomes 1 to 1.
void Fidra::ValidateVars() {
    deadZoneLevel = std::clamp(deadZoneLevel, 0.05f, 0.9f);
    currentLevel = std::clamp(currentLevel, 0.0f, 1.0f);
    minCameraRenderDistance = std::max(minCameraRenderDistance, 1.0f);
    maxCameraRenderDistance = std::max(maxCameraRenderDistance, minCameraRenderDistance);
    minShadowDistance = std::max(minShadowDistance, 1.0f);
    maxShadowDistance = std::max(maxShadowDistance, minShadowDistance);
    minPixelLightCount = std::max(minPixelLightCount, 0);
    maxPixelLightCount = std::max(maxPixelLightCount, minPixelLightCount);
    // A raised maximum is kept only when it names a level that exists.
    if (maxShadowResolution < minShadowResolution && static_cast<int>(minShadowResolution) <= 4)
        maxShadowResolution = minShadowResolution;
    if (maxAntiAliasing < minAntiAliasing && static_cast<int>(minAntiAliasing) <= 3) maxAntiAliasing = minAntiAliasing;
}

void Fidra::Update() {
    if (!isInitialized) return;
    // Frames during the wait are not sampled, so the slow ones after a start do not lower the
    // level.
    if (currentWaitTimer < WaitTimeAtStartSeconds) {
        currentWaitTimer += Time::unscaledDeltaTime();
        return;
    }
    const float fps = UpdateFpsList();
    if (fps <= 0) return;
    latestFps = fps;
    if (CalculateLevel(fps)) DoUpdates();
}

// Each sample comes from a smoothed step, half the previous value and half this frame's. After a
// steady 0.02 s, a hitch of 0.06 s gives 0.04 s, a sample of 25 and not 16.7.
float Fidra::UpdateFpsList() {
    // Frame time as the device spends it: at the bot's time scale the scaled step would read as a slow device.
    deltaTime = (deltaTime + Time::unscaledDeltaTime()) / 2;
    fpsList[static_cast<std::size_t>(fpsListIndex)] = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    if (++fpsListIndex < FpsSamples) return 0;
    // Reset before the next write, which keeps the index inside the array.
    fpsListIndex = 0;
    float sum = 0;
    for (float sample : fpsList) sum += sample;
    return sum / static_cast<float>(FpsSamples);
}

// CalculateLevel divides by this, so it must stay above 0.
float Fidra::TargetFps() {
    if (DesiredFps > 0) return static_cast<float>(DesiredFps);
    if (!fallbackLogged_) {
        Debug::LogWarning("Fidra: no target frame rate is set (" + std::to_string(DesiredFps) +
                          "), measuring against " + std::to_string(DefaultFps));
        fallbackLogged_ = true;
    }
    return static_cast<float>(DefaultFps);
}

// At a desired rate of 60, 45 gives 0.75 and 75 is capped at 1. With the default dead zone of 0.1,
// 0.75 is ignored after 0.7 but taken after 1. The comparison is with the last level taken, so a
// slow drift still gets through once it adds up.
bool Fidra::CalculateLevel(float fps) {
    const float desired = TargetFps();
    const float newLevel = std::clamp(fps / desired, 0.0f, 1.0f);
    Debug::Log("Fidra - Current FPS: " + ZTHelper::FormatString("{0}", {fps}) +
               " Desired FPS: " + ZTHelper::FormatString("{0}", {desired}) + "  NEW LEVEL: " + Level(newLevel) +
               "  PREV LEVEL: " + Level(currentLevel));
    if (!firstUpdate && std::abs(newLevel - currentLevel) <= deadZoneLevel) return false;
    firstUpdate = false;
    currentLevel = newLevel;
    return true;
}

void Fidra::DoUpdates() {
    Debug::Log("Fidra - Performing updates...");
    if (CameraRenderDistance) AdjCameraRenderDistance();
    if (ShadowDistance) AdjShadowDistance();
    if (AntiAliasing) AdjAntiAliasing();
    if (PixelLightCount) AdjPixelLightCount();
    if (FogDistance && sceneHasFog) AdjFogDistance();
    if (ShadowResolution) AdjShadows();
}

// Linear between the ends: with the default range, level 0.5 gives 80 + 420 * 0.5 = 290.
void Fidra::AdjCameraRenderDistance() {
    const float distance = minCameraRenderDistance + (maxCameraRenderDistance - minCameraRenderDistance) * currentLevel;
    for (const auto& camera : Cameras)
        if (camera) camera->farClipPlane = distance;
}

void Fidra::AdjShadowDistance() {
    QualitySettings::set_shadowDistance(minShadowDistance + (maxShadowDistance - minShadowDistance) * currentLevel);
}

// The level picks a position between the two enum values, and the subtracted 1 makes Off come out
// as -1. With the default range, level 1 gives step 2 and 8 samples, 0.5 gives step 1 and 4
// samples, and 0 gives none.
void Fidra::AdjAntiAliasing() {
    const auto lo = static_cast<int>(minAntiAliasing), hi = static_cast<int>(maxAntiAliasing);
    const int step = lo + Mathf::RoundToInt(currentLevel * static_cast<float>(hi - lo)) - 1;
    QualitySettings::set_antiAliasing(step == 0 ? 2 : step == 1 ? 4 : step == 2 ? 8 : 0);
}

void Fidra::AdjPixelLightCount() {
    QualitySettings::set_pixelLightCount(
        minPixelLightCount +
        Mathf::RoundToInt(currentLevel * static_cast<float>(maxPixelLightCount - minPixelLightCount)));
}

// With an end of 290 and a start of 280 the gap is only 10, so the start moves to 275. An end of
// 18 would give 3, which is raised to 5.
void Fidra::AdjFogDistance() {
    const float end = minFogEndDistance + (maxFogEndDistance - minFogEndDistance) * currentLevel;
    RenderSettings::set_fogEndDistance(end);
    if (end - RenderSettings::fogStartDistance() < MinFogDepth)
        RenderSettings::set_fogStartDistance(std::max(end - MinFogDepth, MinFogStart));
}

// Uses fixed steps of the level: at a desired rate of 60, 55 gives high, 50 medium, 45 low, and 40
// turns shadows off. The enum needs its kvl:: prefix because the member switch of the same name
// hides it.
void Fidra::AdjShadows() {
    if (currentLevel >= 0.9f) {
        QualitySettings::set_shadows(ShadowQuality::HardOnly);
        QualitySettings::set_shadowResolution(kvl::ShadowResolution::High);
    } else if (currentLevel >= 0.8f) {
        QualitySettings::set_shadows(ShadowQuality::HardOnly);
        QualitySettings::set_shadowResolution(kvl::ShadowResolution::Medium);
    } else if (currentLevel >= 0.7f) {
        QualitySettings::set_shadows(ShadowQuality::HardOnly);
        QualitySettings::set_shadowResolution(kvl::ShadowResolution::Low);
    } else {
        QualitySettings::set_shadows(ShadowQuality::Disable);
    }
}

}  // namespace kvl
