#include <algorithm>

#include "EngineTestSupport.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

class CameraShakerTest : public EngineTest {
protected:
    CameraShakerTest() : rig(GameObject::Create("CameraRig")), camera(rig.AddChild("RenderCamera")) {
        camera.transform().set_localPosition({0, 1.5f, -4});
        camera.transform().set_localEulerAngles({15, 0, 0});
        shaker = &rig.AddComponent<CameraShaker>();
        shaker->target = &camera.transform();
        pose = camera.transform().localPosition();
        turn = camera.transform().localRotation();
    }
    bool PoseIsBack() const {
        return camera.transform().localPosition() == pose && camera.transform().localRotation() == turn;
    }
    // Frames until the shake ends (bounded), with the largest offset seen on the way.
    int FramesUntilStill(float& largestOffset) {
        int frames = 0;
        largestOffset = 0;
        while (shaker->IsShaking() && frames < 300) {
            engine.RunFrames(1);
            ++frames;
            largestOffset = std::max(largestOffset, Vector3::Distance(camera.transform().localPosition(), pose));
        }
        return frames;
    }
    GameObject& rig;
    GameObject& camera;
    CameraShaker* shaker = nullptr;
    Vector3 pose;
    Quaternion turn;
};

// Guards the two presets' lengths and the pose afterwards: an explosion of 0.7 s and a short shake of 5
// bounces at 25 a second (0.2 s) each last their time within a frame, move the camera, and put it back
// exactly.
TEST_F(CameraShakerTest, PresetsLastTheirTimeAndRestoreThePoseExactly) {
    struct Case {
        bool explosion;
        float seconds;
    };
    for (Case c : {Case{true, 0.7f}, Case{false, 0.2f}}) {
        if (c.explosion)
            shaker->ShakeExplosion3D(8, 0.7f);
        else
            shaker->ShakeShort3D(0.5f, 25, 5);
        ASSERT_TRUE(shaker->IsShaking());
        float largest = 0;
        int frames = FramesUntilStill(largest);
        EXPECT_NEAR(static_cast<float>(frames) / 30.0f, c.seconds, 1.0f / 30.0f + 1e-4f);
        EXPECT_GT(largest, 0.0f);
        EXPECT_TRUE(PoseIsBack());
    }
}

// Guards StopAll, strength 0 and the frozen clock: StopAll puts the pose back at once, a zero shake does
// nothing, and at time scale 0 a shake neither moves on nor ends.
TEST_F(CameraShakerTest, StopAllRestoresAtOnceAndTimeScaleZeroFreezes) {
    shaker->ShakeExplosion3D(0, 1.0f);
    EXPECT_FALSE(shaker->IsShaking());
    shaker->ShakeExplosion3D(8, 0.7f);
    engine.RunFrames(3);
    EXPECT_FALSE(PoseIsBack());
    shaker->StopAll();
    EXPECT_TRUE(PoseIsBack());
    EXPECT_FALSE(shaker->IsShaking());

    shaker->ShakeShort3D(2, 25, 5);
    engine.RunFrames(1);
    Vector3 frozen = camera.transform().localPosition();
    Time::set_timeScale(0);
    engine.RunFrames(30);
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(camera.transform().localPosition(), frozen);
    Time::set_timeScale(1);
    engine.RunFrames(10);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_TRUE(PoseIsBack());
}

// Guards overlapping shakes and a disabled shaker: a second shake adds to the first without taking the
// shaken pose as the one to restore, and disabling the shaker restores the pose.
TEST_F(CameraShakerTest, OverlappingShakesKeepTheOriginalPoseAndDisablingRestoresIt) {
    shaker->ShakeExplosion3D(8, 0.5f);
    engine.RunFrames(2);
    shaker->ShakeShort3D(1, 25, 5);
    engine.RunFrames(2);
    shaker->set_enabled(false);
    EXPECT_TRUE(PoseIsBack());
    shaker->set_enabled(true);
    shaker->ShakeExplosion3D(8, 0.3f);
    engine.RunFrames(2);
    shaker->ShakeExplosion3D(4, 0.3f);
    float largest = 0;
    FramesUntilStill(largest);
    EXPECT_TRUE(PoseIsBack());
}

// Guards a shake on a camera that places itself every frame: the shake rides on the newest placed pose
// instead of pulling the camera back to where it stood when the shake began, and ends on that pose.
TEST_F(CameraShakerTest, ShakeRidesOnAPoseSetBetweenSteps) {
    struct Mover : Behaviour {
        Ref<Transform> moved;
        Vector3 placed;
        void LateUpdate() override {
            placed += Vector3(0, 0, 0.1f);
            moved->set_localPosition(placed);
        }
    };
    shaker->ShakeShort3D(2, 25, 5);
    auto& mover = rig.AddComponent<Mover>();
    mover.moved = &camera.transform();
    mover.placed = pose;
    engine.RunFrames(3);
    ASSERT_TRUE(shaker->IsShaking());
    ASSERT_EQ(shaker->running().size(), 1u);
    EXPECT_TRUE(shaker->running()[0].bouncing);
    EXPECT_FLOAT_EQ(shaker->running()[0].strength, 2.0f);
    EXPECT_NEAR(camera.transform().localPosition().z, pose.z + 0.3f, 0.1f);
    float largest = 0;
    int frames = FramesUntilStill(largest);
    EXPECT_NEAR(camera.transform().localPosition().z, pose.z + 0.1f * static_cast<float>(3 + frames), 1e-4f);
    EXPECT_NEAR(camera.transform().localPosition().y, pose.y, 1e-5f);
}

}  // namespace
}  // namespace kvl::testing
