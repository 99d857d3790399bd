#include <cmath>
#include <vector>

#include "CameraRigSupport.h"
#include "camera/controller/CameraTargetable.h"
#include "camera/modes/CameraDisableFollow.h"
#include "camera/modes/DampedFollowCamera.h"
#include "camera/modes/DialogueCamera.h"
#include "camera/modes/SimpleCameraController.h"
#include "engine/math/Mathf.h"
#include "engine/render/cameras/Camera.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl::testing {
namespace {

// Guards the follow rate on foot: slower than 0.6 of top speed is not followed, a moving hero only after
// 0.24 s and then in proportion to its speed; aiming at a target doubles the rate and a melee attack keeps
// the base rate, both at once.
TEST_F(CameraRigTest, FollowRateBySpeedAimingAndMelee) {
    struct Case {
        float speed;
        bool aiming, melee;
        int quietFrames;  // frames before the first turn
        float rate;
    };
    auto& enemy = GameObject::Create("Enemy").AddComponent<HeroController>();
    for (Case c : {Case{0.5f, false, false, 40, 0}, Case{1, false, false, 8, 0.8f}, Case{0.8f, false, false, 8, 0.64f},
                   Case{2, false, false, 8, 0.8f}, Case{0, true, false, 0, 1.6f}, Case{0, false, true, 0, 0.8f}}) {
        hero->transform().set_rotation(Quaternion::identity);
        FollowHero();
        cc->SetAiming(c.aiming, c.aiming ? &enemy : nullptr);
        cc->SetAttackingMelee(c.melee);
        cc->HeroSpeed = c.speed;
        Follow().currentRotationDelayTime = 0;
        hero->transform().set_eulerAngles({0, 90, 0});
        const Quaternion start = cc->cameraRotation;
        engine.RunFrames(c.quietFrames);
        EXPECT_EQ(cc->cameraRotation, start) << c.speed;
        if (c.rate == 0) continue;
        const Quaternion wanted = Quaternion::LookRotation(hero->transform().forward() + Follow().GetTiltVector());
        engine.RunFrames(1);
        const Quaternion expected = KVCameraController::StabilizeSlerpRotation(start, wanted, c.rate / 30.0f);
        EXPECT_LT(Quaternion::Angle(cc->cameraRotation, expected), 0.05f) << c.speed;
        cc->SetAiming(false, nullptr);
        cc->SetAttackingMelee(false);
    }
}

// Guards the no-turn rule: a hero that turns to face the camera (more than 140 degrees from the view) is
// not swung behind, however long it runs; a hero that turns less is.
TEST_F(CameraRigTest, HeroFacingTheCameraIsNotSwungBehind) {
    for (float scale : {1.0f, 12.0f}) {
        Time::set_timeScale(scale);
        hero->transform().set_rotation(Quaternion::identity);
        FollowHero();
        cc->HeroSpeed = 1;
        hero->transform().set_eulerAngles({0, 150, 0});
        const Quaternion start = cc->cameraRotation;
        RunScaled(2);
        EXPECT_EQ(cc->cameraRotation, start);
        hero->transform().set_eulerAngles({0, 120, 0});
        RunScaled(6);
        EXPECT_LT(YawGap(), 2.0f);
    }
}

// Guards the reversing check of vehicles: moving more than 0.05 a frame at more than 170 degrees from the
// heading looks backwards, driving forward again clears it, and smaller or sideways moves change nothing.
TEST_F(CameraRigTest, ReversingVehicleLooksBackwards) {
    auto& car = GameObject::Create("Car").AddComponent<HeroVehicleController>();
    car.transform().set_position({0, 0, 10});
    cc->SetModeVehicle(&car);
    struct Case {
        Vector3 step;
        bool backwards;
    };
    for (Case c : {Case{{0, 0, 0.2f}, false}, Case{{0, 0, -0.2f}, true}, Case{{0, 0, -0.04f}, true},
                   Case{{0, 0, 0.04f}, true}, Case{{0.2f, 0, 0}, false}, Case{{0, 0, -0.2f}, true},
                   Case{{0.03f, 0, -0.2f}, true}, Case{{0.06f, 0, -0.2f}, false}}) {
        car.transform().set_position(car.transform().position() + c.step);
        engine.RunFrames(1);
        EXPECT_EQ(Follow().lookBackwards, c.backwards) << c.step.x << "," << c.step.z;
    }
}

// Guards the pitch limits of the orbit: the view stops exactly at straight up, never tips past straight
// down, and turns freely between.
TEST_F(CameraRigTest, PitchStopsAtTheLimits) {
    FollowHero();
    cc->smartPivot = false;
    struct Case {
        float startAngle;  // between the view and up
        float input;       // vertical axis, degrees this frame
        float endAngle;
    };
    for (Case c : {Case{90, 20, 70}, Case{90, -20, 110}, Case{30, 40, 0}, Case{170, -40, 170}}) {
        cc->cameraRotation = Quaternion::Euler(c.startAngle - 90, 0, 0);
        engine.RunFrames(1);
        ASSERT_NEAR(Vector3::Angle(cc->transform().forward(), Vector3::up), c.startAngle, 0.01f);
        TouchInput::SetAxis("CameraVertical", c.input);
        engine.RunFrames(1);
        TouchInput::SetAxis("CameraVertical", 0);
        EXPECT_NEAR(Vector3::Angle(cc->transform().forward(), Vector3::up), c.endAngle, 0.05f) << c.startAngle;
    }
}

// Guards orbit input in degrees per frame: holding the horizontal axis turns the view by the axis times
// the sensitivity every frame, at the auto-play time scale as at 1.
TEST_F(CameraRigTest, HeldAxisTurnsByDegreesPerFrame) {
    FollowHero();
    cc->rotationSensitivity = Vector2(1.5f, 1);
    cc->InitSettings(false);
    for (float scale : {1.0f, 12.0f}) {
        Time::set_timeScale(scale);
        TouchInput::SetAxis("CameraHorizontal", 2);
        engine.RunFrames(1);
        float before = cc->cameraRotation.eulerAngles().y;
        engine.RunFrames(4);
        EXPECT_NEAR(Mathf::DeltaAngle(before, cc->cameraRotation.eulerAngles().y), 12, 0.01f);
        TouchInput::SetAxis("CameraHorizontal", 0);
        engine.RunFrames(1);
    }
}

// Guards the free-look pause: after the last turn input the follow rule waits 1.5 s before it swings the
// camera behind the running hero again.
TEST_F(CameraRigTest, FollowWaitsAfterFreeLook) {
    for (float scale : {1.0f, 12.0f}) {
        Time::set_timeScale(scale);
        hero->transform().set_rotation(Quaternion::identity);
        FollowHero();
        cc->HeroSpeed = 1;
        TouchInput::SetAxis("CameraHorizontal", 30);
        engine.RunFrames(1);
        TouchInput::SetAxis("CameraHorizontal", 0);
        engine.RunFrames(1);
        const Quaternion turned = cc->cameraRotation;
        float waited = 0;
        while (cc->cameraRotation == turned && waited < 5) {
            engine.RunFrames(1);
            waited += Time::deltaTime();
        }
        EXPECT_GE(waited, 1.5f - Time::deltaTime());
        EXPECT_LE(waited, 1.5f + 0.3f + 2 * Time::deltaTime());
    }
}

// Guards the shoulder offsets: the aiming offset glides in and out, mirrored to the left for a bow, and the
// shoulder part hears only of stance changes, while the target is always kept.
TEST_F(CameraRigTest, ShoulderOffsetsMirrorForBows) {
    FollowHero();
    auto& enemy = GameObject::Create("Enemy").AddComponent<HeroController>();
    for (bool left : {false, true}) {
        Shoulder().left = left;
        cc->SetAiming(true, &enemy);
        RunScaled(2);
        const float x = Shoulder().maxValue * (left ? -1.0f : 1.0f);
        EXPECT_NEAR(cc->cameraOffsetVector.x, x, 1e-3f);
        EXPECT_TRUE(cc->offsetTestNeeded);
        Shoulder().UpdateInput(KVCameraInputShoulder{false, false});
        cc->SetAiming(true, nullptr);  // the same stance: only the target changes
        EXPECT_FALSE(Shoulder().GetInput().aiming);
        EXPECT_EQ(cc->AimTarget(), nullptr);
        cc->SetAiming(false, nullptr);
        cc->SetAiming(false, nullptr);
        RunScaled(2);
        EXPECT_NEAR(cc->cameraOffsetVector.x, 0, 1e-3f);
    }
}

// Guards the lock-on part with no registered targets: a lock-on toggle is undone in the same frame and the
// release runs (follow on, pivot relaxed); after free-look it switches pivot smoothing off for 1.5 s.
TEST_F(CameraRigTest, LockOnWithoutTargetsOnlyReleases) {
    FollowHero();
    CameraLockOnTarget& lockOn = *cc->lockOnTarget;
    Follow().follow = false;
    cc->pivotRotation = Quaternion::Euler(0, 40, 0);
    lockOn.UpdateInput(KVCameraInputLockOn{true, 2, false});
    engine.RunFrames(1);
    EXPECT_FALSE(lockOn.GetInput().followingTarget);
    EXPECT_EQ(lockOn.GetInput().cycleIndex, 0);
    EXPECT_TRUE(Follow().follow);
    EXPECT_LT(Quaternion::Angle(cc->pivotRotation, Quaternion::identity), 40.0f);

    TouchInput::SetAxis("CameraHorizontal", 5);
    engine.RunFrames(1);
    TouchInput::SetAxis("CameraHorizontal", 0);
    engine.RunFrames(2);
    float off = 0;
    while (!cc->smoothPivot && off < 5) {
        engine.RunFrames(1);
        off += Time::deltaTime();
    }
    EXPECT_NEAR(off, 1.5f, 0.15f);

    auto& mark = GameObject::Create("Mark").AddComponent<CameraTargetable>();
    lockOn.AddTarget(&mark);
    lockOn.UpdateInput(KVCameraInputLockOn{true, 0, false});
    engine.RunFrames(2);
    EXPECT_EQ(lockOn.followTarget.get(), &mark);
    EXPECT_FALSE(Follow().follow);
}

// Guards the follow pause: turning the view while the hero stands pauses the follow rule; it resumes at the
// end of the first one-second wait without turn input, or at once when the hero moves more than 0.05.
TEST_F(CameraRigTest, FollowPauseResumesOnWaitOrMotion) {
    FollowHero();
    auto& pause = rig->AddComponent<CameraDisableFollow>();
    pause.activateMouseCheck = false;
    TouchInput::SetAxis("CameraHorizontal", 5);
    engine.RunFrames(3);
    EXPECT_FALSE(Follow().follow);
    TouchInput::SetAxis("CameraHorizontal", 0);
    engine.RunFrames(1);
    RunScaled(1.1f);
    EXPECT_FALSE(pause.followDisabled);

    TouchInput::SetAxis("CameraHorizontal", 5);
    engine.RunFrames(2);
    TouchInput::SetAxis("CameraHorizontal", 0);
    engine.RunFrames(2);
    EXPECT_TRUE(pause.followDisabled);
    hero->transform().set_position(hero->transform().position() + Vector3(0, 0, 0.1f));
    engine.RunFrames(1);
    EXPECT_FALSE(pause.followDisabled);
}

// Guards the dialogue camera's short view: a far clip beyond 100 is brought down to 100, a nearer one is
// kept, and the task's template carries the camera.
TEST_F(CameraRigTest, DialogueCameraClampsItsFarClip) {
    for (auto [far, kept] : std::vector<std::pair<float, float>>{{80, 80}, {300, 100}, {100, 100}}) {
        GameObject& object = GameObject::Create("Dialogue");
        object.SetActive(false);
        object.AddComponent<Camera>().farClipPlane = far;
        auto& dialogue = object.AddComponent<DialogueCamera>();
        object.SetActive(true);
        ASSERT_TRUE(dialogue.Camera);
        EXPECT_FLOAT_EQ(dialogue.Camera->farClipPlane, kept);
    }
    GameObject& copy = Instantiate(*Resources::Load("GameScene/Quests/DialogueCamera"));
    auto* dialogue = copy.GetComponent<DialogueCamera>();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_TRUE(dialogue->Camera);
    EXPECT_LE(dialogue->Camera->farClipPlane, 100);
}

// Guards the fist-fight shake: it lasts 0.2 s per unit of intensity (a blocked punch 0.1 s, a PunchH 0.3 s,
// a PunchX 0.4 s), turns the camera while it runs, and leaves it as it was.
TEST_F(CameraRigTest, FistFightShakeLastsByIntensity) {
    auto& fight = GameObject::Create("FightCamera").AddComponent<SimpleCameraController>();
    const Quaternion rest = fight.transform().rotation();
    for (auto [intensity, seconds] : std::vector<std::pair<float, float>>{{0.5f, 0.1f}, {1.5f, 0.3f}, {2.0f, 0.4f}}) {
        fight.Shake(intensity);
        EXPECT_TRUE(fight.IsShaking);
        int frames = 0;
        bool turned = false;
        while (fight.IsShaking && frames < 60) {
            engine.RunFrames(1);
            ++frames;
            turned = turned || (fight.transform().up() - rest * Vector3::up).magnitude() > 1e-6f;
        }
        EXPECT_NEAR(static_cast<float>(frames) / 30.0f, seconds, 1.0f / 30.0f + 1e-4f) << intensity;
        EXPECT_TRUE(turned) << intensity;
        engine.RunFrames(2);
        EXPECT_LT(Quaternion::Angle(fight.transform().rotation(), rest), 0.01f);
    }
    fight.Shake(2);
    fight.StopShake();
    EXPECT_FALSE(fight.IsShaking);
}

// Guards the damped follow camera's turn rule: a target whose heading differs by more than 150 degrees is
// not turned behind unless the rotation is locked; a smaller difference is followed at the hero's speed.
TEST_F(CameraRigTest, DampedFollowDoesNotSwingFromTheFront) {
    auto& damped = GameObject::Create("Damped").AddComponent<DampedFollowCamera>();
    damped.Initialize();
    damped.SetMode(ZTConsts::GameControlModes::Character, hero);
    damped.HeroSpeed = 1;
    engine.RunFrames(2);
    struct Case {
        float heading;
        bool locked;
        bool turns;
    };
    for (Case c : {Case{160, false, false}, Case{160, true, true}, Case{90, false, true}}) {
        hero->transform().set_eulerAngles({0, 0, 0});
        damped.LockRotation = false;
        damped.ResetToTarget();
        engine.RunFrames(2);
        const float before = damped.transform().eulerAngles().y;
        hero->transform().set_eulerAngles({0, c.heading, 0});
        damped.LockRotation = c.locked;
        engine.RunFrames(3);
        const bool turned = std::abs(Mathf::DeltaAngle(before, damped.transform().eulerAngles().y)) > 1;
        EXPECT_EQ(turned, c.turns) << c.heading;
    }
}

}  // namespace
}  // namespace kvl::testing
