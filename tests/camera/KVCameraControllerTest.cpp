#include <cmath>
#include <string>
#include <vector>

#include "CameraRigSupport.h"
#include "data/characters/Vehicle.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/math/Mathf.h"
#include "engine/render/cameras/Camera.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl::testing {
namespace {

using Mode = ZTConsts::GameControlModes;
using Strength = ZTConsts::CameraShakeStrength;

// Guards the player's camera settings: the sensitivity step of 0.25 per unit, the distance setting on the
// character distances only, the manual controls switching the follow rule off, and a disabled combat zoom
// keeping the combat view off while the follow rule still takes its combat tilt.
TEST_F(CameraRigTest, SettingsApplyAsTheWindowWritesThem) {
    struct Case {
        float sensitivity, distance;
        bool zoomDisabled;
        float sensitivityActual, characterDistance, combatDistance;
    };
    cc->baseDesiredDistanceCharCombat = 5;
    cc->baseDesiredDistanceCharZoomDisabled = 3;
    for (Case c : {Case{0, 0, false, 1, 3.8f, 5}, Case{-1, 0, false, 0.75f, 3.8f, 5}, Case{1, 1, false, 1.25f, 4.8f, 6},
                   Case{0, -1, true, 1, 2.8f, 2}}) {
        Settings().CameraSensitivity = c.sensitivity;
        Settings().CameraDistance = c.distance;
        Settings().CameraCombatZoomDisabled = c.zoomDisabled;
        cc->InitSettings(false);
        EXPECT_FLOAT_EQ(cc->rotationSensitivityActual.x, c.sensitivityActual);
        EXPECT_FLOAT_EQ(cc->rotationSensitivityActual.y, c.sensitivityActual);
        FollowHero();
        EXPECT_FLOAT_EQ(cc->desiredDistance, c.characterDistance);
        cc->SetCombatMode(true);
        EXPECT_EQ(cc->IsCombat, !c.zoomDisabled);
        EXPECT_TRUE(Follow().IsCombat);
        EXPECT_FLOAT_EQ(cc->desiredDistance, c.combatDistance);
        cc->SetCombatMode(false);
        cc->SetModeHorse(hero);
        EXPECT_FLOAT_EQ(cc->desiredDistance, 4);
    }
    FollowHero();
    Settings().CameraControlsMode = 1;
    cc->InitSettings(true);
    EXPECT_FALSE(Follow().enabled());
    Settings().CameraControlsMode = 0;
    cc->InitSettings(true);
    EXPECT_TRUE(Follow().enabled());
}

// Guards the mode table: what each mode follows, which rig parts run, the follow rates and reversing
// check, the pivot offset, the distance and the smoothing each mode takes.
TEST_F(CameraRigTest, EachModeConfiguresTheRig) {
    auto& car = GameObject::Create("Car").AddComponent<HeroVehicleController>();
    car.Vehicle = std::make_shared<Vehicle>();
    car.Vehicle->CameraOffset = Vector3(0, 0.5f, -1);
    auto& boatCamera = GameObject::Create("BoatCamera").AddComponent<Camera>();
    boatCamera.transform().set_position({3, 4, 5});
    cc->smoothTargetModeVehicle = true;
    struct Case {
        Mode mode;
        Transform* target;
        bool freeForm, follow, shoulderAndLockOn;
        float rotationSpeed;
        bool checkMotion;
        Vector3 offset;
        float distance;
        bool smooth;
        float smoothTime;
    };
    const std::vector<Case> cases = {
        {Mode::Character, &hero->transform(), true, true, true, 0.8f, false, {0, 1.8f, 0}, 3.8f, false, 0.15f},
        {Mode::Horse, &hero->transform(), true, true, false, 1.0f, false, {0, 2, 0}, 4, false, 0.15f},
        {Mode::Vehicle, &car.transform(), true, true, false, 2.0f, true, {0, 2, -1}, 5.5f, true, 0.1f},
        {Mode::Boat, nullptr, false, false, false, 2.0f, true, {0, 2, -1}, 5.5f, true, 0.1f},
    };
    for (const Case& c : cases) {
        switch (c.mode) {
            case Mode::Character:
                cc->SetModeCharacter(hero, true);
                break;
            case Mode::Horse:
                cc->SetModeHorse(hero);
                break;
            case Mode::Vehicle:
                cc->SetModeVehicle(&car);
                break;
            case Mode::Boat:
                cc->SetModeBoat(&boatCamera, 200);
                break;
        }
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(cc->ControlsMode, c.mode);
        EXPECT_EQ(cc->target.get(), c.target);
        EXPECT_EQ(FreeForm().enabled(), c.freeForm);
        EXPECT_EQ(Follow().enabled(), c.follow);
        EXPECT_EQ(cc->lockOnTarget->enabled(), c.shoulderAndLockOn);
        EXPECT_EQ(Shoulder().enabled(), c.shoulderAndLockOn);
        EXPECT_FLOAT_EQ(Follow().rotationSpeed, c.rotationSpeed);
        EXPECT_EQ(Follow().checkMotionForBackwards, c.checkMotion);
        EXPECT_FALSE(Follow().lookBackwards);
        EXPECT_LT((cc->offsetVector - c.offset).magnitude(), 1e-5f);
        EXPECT_FLOAT_EQ(cc->desiredDistance, c.distance);
        EXPECT_EQ(cc->smoothTargetMode, c.smooth);
        EXPECT_FLOAT_EQ(cc->smoothFollowTime, c.smoothTime);
        EXPECT_EQ(cc->referenceCamera.get(), c.mode == Mode::Boat ? &boatCamera : nullptr);
    }
    // The boat's camera is ridden, not followed.
    engine.RunFrames(1);
    EXPECT_EQ(cc->transform().position(), Vector3(3, 4, 5));
}

// Guards the shake table: strengths and hit flags pick the shaker's preset and strength; none, and a
// killed hero (no flags reach the camera then), start nothing, and the test strength replaces any.
TEST_F(CameraRigTest, ShakeStrengthsAndFlagsPickThePreset) {
    struct Case {
        Strength strength;
        bool crit, dead, vehicle;
        bool bouncing;
        float shakeStrength, duration;
    };
    const std::vector<Case> cases = {
        {Strength::W1, false, false, false, true, 0.5f, 0.2f}, {Strength::W1, true, false, false, true, 0.6f, 0.2f},
        {Strength::W2, false, true, false, true, 1.2f, 0.2f},  {Strength::W3, false, false, true, true, 2.5f, 0.2f},
        {Strength::B1, false, false, false, true, 0.2f, 0.2f}, {Strength::B2, true, true, true, true, 0.7f, 0.2f},
        {Strength::B3, false, false, false, true, 2.0f, 0.2f}, {Strength::S1, false, true, false, true, 0.7f, 0.2f},
        {Strength::S2, false, false, false, true, 1.0f, 0.2f}, {Strength::E1, true, false, false, false, 6, 0.5f},
        {Strength::E2, false, true, true, false, 8, 0.7f},
    };
    for (const Case& c : cases) {
        cc->Shake(c.strength, c.crit, c.dead, c.vehicle);
        ASSERT_TRUE(cc->shakeComponent);
        auto running = cc->shakeComponent->running();
        ASSERT_EQ(running.size(), 1u) << static_cast<int>(c.strength);
        EXPECT_EQ(running[0].bouncing, c.bouncing);
        EXPECT_FLOAT_EQ(running[0].strength, c.shakeStrength);
        EXPECT_FLOAT_EQ(running[0].duration, c.duration);
        cc->StopShake();
    }
    EXPECT_EQ(cc->shakeComponent->target.get(), &cc->RenderCamera->transform());
    cc->Shake(Strength::none, true, false, false);
    EXPECT_FALSE(cc->shakeComponent->IsShaking());
    cc->testShakerStrength = 3;
    cc->Shake(Strength::E2, false, false, false);
    cc->Shake(Strength::W1, false, true, false);
    auto running = cc->shakeComponent->running();
    ASSERT_EQ(running.size(), 2u);
    EXPECT_FLOAT_EQ(running[0].strength, 3);
    EXPECT_FLOAT_EQ(running[1].strength, 3);
}

// Guards the projection: viewport points come from the rendering camera's lens and pose, so changing its
// field of view moves them, and a point behind the camera is not in view.
TEST_F(CameraRigTest, ViewportPointsComeFromTheRenderingCamera) {
    Camera& lens = *cc->RenderCamera;
    lens.set_aspect(1);
    rig->transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    struct Case {
        float fov;
        Vector3 point;
        Vector3 viewport;
        bool inView;
    };
    const float edge = std::tan(30 * Mathf::Deg2Rad) * 10;  // half the view's height at 10 m with 60 degrees
    const float narrowTop = 0.5f + 0.5f * std::tan(30 * Mathf::Deg2Rad) / std::tan(15 * Mathf::Deg2Rad);
    for (Case c :
         {Case{60, {0, 0, 10}, {0.5f, 0.5f, 10}, true}, Case{60, {0, edge, 10}, {0.5f, 1, 10}, true},
          Case{30, {0, edge, 10}, {0.5f, narrowTop, 10}, false}, Case{60, {0, 0, -5}, {0.5f, 0.5f, -5}, false}}) {
        lens.fieldOfView = c.fov;
        Vector3 p = cc->WorldToViewportPoint(c.point);
        EXPECT_NEAR(p.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(p.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(p.z, c.viewport.z, 1e-4f);
        EXPECT_EQ(cc->IsInView(c.point), c.inView);
    }
}

// Guards the refused pivot offset: an offset whose square is within the collision radius leaves the
// current offset in place and lifts that one by the radius and a centimetre, whether asked directly or by
// the character mode; an offset clear of the radius is taken as asked.
TEST_F(CameraRigTest, ARefusedOffsetRaisesTheCurrentOne) {
    struct Case {
        bool viaCharacterMode;
        float asked;  // y of the asked offset, or the hero's collider height in character mode
        float expectedY;
    };
    for (Case c :
         {Case{false, 0.6f, 1.51f}, Case{true, 0.7f, 1.51f}, Case{false, 0.8f, 0.8f}, Case{true, 2.0f, 1.8f}}) {
        SCOPED_TRACE(::testing::Message() << c.viaCharacterMode << " " << c.asked);
        cc->offsetVector = Vector3(0, 1, 0);
        cc->collisionDistance = 0.5f;
        if (c.viaCharacterMode) {
            hero->ColliderHeight = c.asked;
            cc->SetModeCharacter(hero, false);
        } else {
            cc->UpdateOffsetVector(Vector3(0, c.asked, 0));
        }
        EXPECT_NEAR(cc->offsetVector.x, 0, 1e-6f);
        EXPECT_NEAR(cc->offsetVector.y, c.expectedY, 1e-5f);
        EXPECT_NEAR(cc->offsetVector.z, 0, 1e-6f);
    }
}

// Guards the combat view's own end: it stays on while checks find no active enemy for fewer than five
// seconds, and ends after the fifth, restoring the normal distance; input being off changes nothing.
TEST_F(CameraRigTest, CombatViewEndsAfterFiveChecksWithoutEnemies) {
    cc->baseDesiredDistanceCharCombat = 5;
    FollowHero();
    cc->IsInputDisabled = true;
    for (float scale : {1.0f, 12.0f}) {
        Time::set_timeScale(scale);
        cc->SetCombatMode(true);
        EXPECT_FLOAT_EQ(cc->desiredDistance, 5);
        float seconds = 0;
        while (cc->IsCombat && seconds < 20) {
            engine.RunFrames(1);
            seconds += Time::deltaTime();
        }
        EXPECT_FALSE(cc->IsCombat);
        EXPECT_GE(seconds, 5.0f - 1e-3f);
        EXPECT_LE(seconds, scale == 1 ? 5.2f : 6.5f);
        EXPECT_FLOAT_EQ(cc->desiredDistance, 3.8f);
    }
}

// Guards the thickness measurement: a thin pole counts 0, a wall its thickness, colliders thinner than the
// limit add nothing beside a thick one, an empty line and a collider met from one side only (here the
// nearest of seven plates, which the far cast's buffer of six cannot reach) count as solid.
TEST_F(CameraRigTest, ThicknessPairsTheTwoCastsByCollider) {
    struct Slab {
        float z, depth;
    };
    struct Case {
        std::vector<Slab> slabs;
        float thickness;  // kSolid: solid
    };
    std::vector<Slab> plates;
    for (int i = 1; i <= 7; ++i) plates.push_back({-0.75f * static_cast<float>(i), 0.1f});
    const std::vector<Case> cases = {
        {{}, KVCameraController::kSolid}, {{{-3, 0.2f}}, 0},          {{{-3, 1}}, 1},
        {{{-2, 0.2f}, {-4, 0.2f}}, 0},    {{{-2, 0.2f}, {-4, 1}}, 1}, {plates, KVCameraController::kSolid},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        for (Slab slab : c.slabs) made.push_back(&Box("Slab", {0, 1, slab.z}, {4, 4, slab.depth}).gameObject());
        const float measured = cc->GetThicknessFromCollider({0, 1, 0}, {0, 1, -6});
        if (c.thickness == KVCameraController::kSolid)
            EXPECT_EQ(measured, KVCameraController::kSolid) << c.slabs.size();
        else
            EXPECT_NEAR(measured, c.thickness, 0.01f) << c.slabs.size();
        for (GameObject* object : made) DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace kvl::testing
