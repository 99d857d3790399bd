#include <gtest/gtest.h>

#include "core/device/GameSettings.h"
#include "devtools/fidra/Fidra.h"
#include "devtools/fidra/FidraApi.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

// An engine at 30 frames a second over a fresh context, with a camera and the optimiser on one object.
class FidraTest : public StateGuardTest {
protected:
    FidraTest() : engine(EngineSettings{30.0f, 1234}) {
        ZTContext::Initialize();
        camera = &GameObject::Create("Cam").AddComponent<Camera>();
        fidra = &GameObject::Create("Quality").AddComponent<Fidra>();
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            if (type == LogType::Warning && line.find("Fidra") != std::string::npos) ++warnings;
        });
    }
    ~FidraTest() override { token_.Unsubscribe(); }

    // Steps past the start delay and one full round of samples.
    void MeasureOnce() { engine.RunFrames(30 + Fidra::FpsSamples + 1); }

    Engine engine;
    Camera* camera = nullptr;
    Fidra* fidra = nullptr;
    int warnings = 0;

private:
    EventToken token_;
};

// Guards the measured level: 30 frames a second against 60 gives about 0.5, and the cameras are scaled.
TEST_F(FidraTest, MeasuredRateAgainstDesiredGivesTheLevel) {
    Application::set_targetFrameRate(60);
    fidra->Initialize(nullptr, false);
    EXPECT_EQ(fidra->DesiredFps, 60);
    ASSERT_EQ(fidra->Cameras.size(), 1u);
    MeasureOnce();
    EXPECT_NEAR(fidra->latestFps, 30, 1);
    EXPECT_NEAR(fidra->currentLevel, 0.5f, 0.02f);
    EXPECT_NEAR(camera->farClipPlane, 80 + 420 * fidra->currentLevel, 0.01f);
}

// Guards the fallback rate and the unscaled measure: no target rate (−1) reads as 30 with one warning, and
// time scale 12 does not read as a twelfth of the rate.
TEST_F(FidraTest, NoTargetRateAndTimeScaleTwelve) {
    Application::set_targetFrameRate(-1);
    Time::set_timeScale(12);
    fidra->Initialize(nullptr, false);
    EXPECT_EQ(fidra->DesiredFps, -1);
    MeasureOnce();
    MeasureOnce();
    EXPECT_NEAR(fidra->latestFps, 30, 1);
    EXPECT_FLOAT_EQ(fidra->currentLevel, 1.0f);
    EXPECT_EQ(warnings, 1);
}

// Guards the level rule: clamped to 1, and a move within the dead zone ignored except on the first update.
TEST_F(FidraTest, CalculateLevelClampsAndKeepsTheDeadZone) {
    fidra->DesiredFps = 60;
    EXPECT_TRUE(fidra->CalculateLevel(90));
    EXPECT_FLOAT_EQ(fidra->currentLevel, 1.0f);
    fidra->currentLevel = 0.5f;
    EXPECT_FALSE(fidra->CalculateLevel(0.58f * 60));
    EXPECT_FLOAT_EQ(fidra->currentLevel, 0.5f);
    fidra->firstUpdate = true;
    EXPECT_TRUE(fidra->CalculateLevel(0.58f * 60));
    EXPECT_NEAR(fidra->currentLevel, 0.58f, 1e-5);
    EXPECT_TRUE(fidra->CalculateLevel(15));
    EXPECT_FLOAT_EQ(fidra->currentLevel, 0.25f);
}

// Guards the applied settings: halves to even for lights and anti-aliasing, anti-aliasing off at level 0,
// the fog start kept 15 m before its end, and the shadow steps.
TEST_F(FidraTest, DoUpdatesAppliesTheLevel) {
    struct Case {
        float level;
        int lights, samples;
        ShadowQuality shadows;
    };
    const Case cases[] = {{0.75f, 11, 4, ShadowQuality::HardOnly},
                          {0.0f, 1, 0, ShadowQuality::Disable},
                          {1.0f, 15, 8, ShadowQuality::HardOnly},
                          {0.5f, 8, 4, ShadowQuality::Disable}};
    fidra->Initialize(nullptr, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fidra->currentLevel = c.level;
        fidra->DoUpdates();
        EXPECT_EQ(QualitySettings::pixelLightCount(), c.lights);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.samples);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows);
    }
    RenderSettings::set_fogStartDistance(70);
    fidra->currentLevel = 0;
    fidra->DoUpdates();
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 80);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 65);
    fidra->minFogEndDistance = fidra->maxFogEndDistance = 12;
    fidra->DoUpdates();
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5);
}

// Guards the player's shadow switch: shadows off there are disabled at start and never adjusted after.
TEST_F(FidraTest, ShadowsOffInTheSettingsStayOff) {
    ZTContext::Settings->QualityShadows = 0;
    QualitySettings::set_shadows(ShadowQuality::All);
    fidra->Initialize(nullptr, false);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_FALSE(fidra->ShadowResolution);
    fidra->currentLevel = 1;
    fidra->DoUpdates();
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
}

// Guards the start level and the validation: the kept level wins, else the general quality decides, and the
// ranges are brought into bounds.
TEST_F(FidraTest, StartLevelAndValidation) {
    const std::pair<int, float> qualities[] = {{2, 1.0f}, {1, 0.5f}, {0, 0.15f}};
    for (const auto& [quality, level] : qualities) {
        ZTContext::Settings->QualityGeneral = quality;
        fidra->Initialize(nullptr, false);
        EXPECT_FLOAT_EQ(fidra->currentLevel, level);
    }
    ZTContext::TmpFidraLevel = 0.3f;
    fidra->deadZoneLevel = 2;
    fidra->minShadowDistance = -4;
    fidra->maxShadowDistance = 0;
    fidra->maxAntiAliasing = Fidra::AntiAliasingLevels::Off;
    fidra->minAntiAliasing = Fidra::AntiAliasingLevels::Four;
    fidra->Initialize(nullptr, false);
    EXPECT_FLOAT_EQ(fidra->currentLevel, 0.3f);
    EXPECT_FLOAT_EQ(fidra->deadZoneLevel, 0.9f);
    EXPECT_FLOAT_EQ(fidra->minShadowDistance, 1);
    EXPECT_FLOAT_EQ(fidra->maxShadowDistance, 1);
    EXPECT_EQ(fidra->maxAntiAliasing, Fidra::AntiAliasingLevels::Four);
}

// Keeps the facade's setters unchecked, and guards that it reads the optimiser of its own object.
TEST_F(FidraTest, FacadeSettersUnchecked) {
    auto& api = fidra->gameObject().AddComponent<Fidra2Api::FidraApi>();
    EXPECT_EQ(api.getFidra(), &api);
    api.set_DesiredFps(-5);
    api.set_deadZoneLevel(7);
    api.set_MaxPixelLightCount(-1);
    EXPECT_EQ(fidra->DesiredFps, -5);
    EXPECT_FLOAT_EQ(api.deadZoneLevel(), 7);
    EXPECT_EQ(fidra->maxPixelLightCount, -1);
    api.setCameras({});
    EXPECT_TRUE(fidra->Cameras.empty());
    api.autoReloadCamsTerrains();
    EXPECT_EQ(fidra->Cameras.size(), 1u);
    fidra->latestFps = 42;
    EXPECT_FLOAT_EQ(api.getFps(), 42);
}

}  // namespace
}  // namespace kvl::testing
