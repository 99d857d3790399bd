#include <cmath>
#include <memory>
#include <vector>

#include "CameraRigSupport.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/math/Mathf.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/cameras/Camera.h"

namespace kvl::testing {
namespace {

// Walks the hero forward at a fraction of its top speed (4 m/s) and tells the camera that speed, as the game
// scene does after each frame.
class Walker : public Behaviour {
public:
    Ref<KVCameraController> camera;
    float speed = 0;
    void Update() override {
        transform().set_position(transform().position() + transform().forward() * (4 * speed * Time::deltaTime()));
        if (camera) camera->HeroSpeed = speed;
    }
};

// A box world: ground everywhere, and beside the open start a 1 m thick wall, a 0.2 m pole and a terrain
// ridge, each 2 to 3 m behind a spot the hero is put on, between it and the camera.
class CameraPlayTest : public CameraRigTest {
protected:
    CameraPlayTest() {
        Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
        wall = &Box("Wall", {wallSpot.x, 2, wallSpot.z - 2.5f}, {6, 4, 1}).gameObject();
        Box("Pole", {poleSpot.x, 2, poleSpot.z - 2}, {0.2f, 4, 0.2f});
        auto& ridge = GameObject::Create("Ridge").AddComponent<TerrainCollider>();
        ridge.transform().set_position({terrainSpot.x - 3, 0, terrainSpot.z - 4});
        ridge.SetHeights(4, 2, {0, 0, 1, 1, 1, 1, 0, 0}, {6, 4, 3});
        walker = &hero->gameObject().AddComponent<Walker>();
        walker->camera = cc;
    }

    // Puts the hero on a spot facing +z and snaps the camera behind it; a few frames settle the view.
    void PutHeroAt(Vector3 spot) {
        walker->speed = 0;
        hero->transform().SetPositionAndRotation(spot, Quaternion::identity);
        FollowHero();
        engine.RunFrames(1);
    }
    Vector3 Pivot() const { return hero->transform().position() + cc->offsetVector; }
    // Where the camera sits when nothing is in the way.
    Vector3 Unobstructed(float distance) const { return Pivot() + cc->cameraRotation * Vector3(0, 0, -distance); }

    const Vector3 openSpot{0, 0, 0}, wallSpot{30, 0, 0}, poleSpot{-30, 0, 0}, terrainSpot{0, 0, -30};
    GameObject* wall = nullptr;
    Walker* walker = nullptr;
};

// Guards the camera's placement among obstacles at both time scales: its distance in the open, the pull in
// front of a solid wall in the same frame and the easing back by 0.1 a frame once it is gone, the look
// through a thin pole, and a terrain counting as solid.
TEST_F(CameraPlayTest, CameraAvoidsWallsAndSeesThroughThinObstacles) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        wall->SetActive(true);
        PutHeroAt(openSpot);
        engine.RunFrames(30);
        EXPECT_FLOAT_EQ(cc->Distance(), 3.8f);
        EXPECT_LT((cc->transform().position() - Unobstructed(3.8f)).magnitude(), 1e-3f);
        EXPECT_EQ(cc->thickness, KVCameraController::kSolid);

        PutHeroAt(wallSpot);
        EXPECT_GT(cc->transform().position().z, wallSpot.z - 2.0f);  // in front of the wall's face at once
        EXPECT_LT(cc->Distance(), 2.6f);
        const float pulledIn = cc->Distance();
        wall->SetActive(false);
        engine.RunFrames(1);
        EXPECT_NEAR(cc->Distance(), pulledIn + 0.1f, 1e-4f);
        engine.RunFrames(30);
        EXPECT_FLOAT_EQ(cc->Distance(), 3.8f);

        PutHeroAt(poleSpot);
        engine.RunFrames(3);
        EXPECT_FLOAT_EQ(cc->thickness, 0);
        EXPECT_FLOAT_EQ(cc->Distance(), 3.8f);
        EXPECT_LT((cc->transform().position() - Unobstructed(3.8f)).magnitude(), 1e-3f);

        PutHeroAt(openSpot);  // a terrain keeps the thickness of the frame before: solid after an open view
        PutHeroAt(terrainSpot);
        engine.RunFrames(2);
        EXPECT_GT(cc->thickness, cc->maxThickness);
        EXPECT_LT(cc->Distance(), 3.5f);
    }
}

// Guards the smart pivot: turning the view down while the camera rests on the floor below the pivot stops
// the orbit and tilts the view on the spot, and turning back past the starting pitch orbits again with the
// tilt kept.
TEST_F(CameraPlayTest, CameraOnTheFloorTiltsInsteadOfDigging) {
    PutHeroAt(openSpot);
    // Looking up from low, the camera rests 0.3 m above the floor, within its sphere's reach (the occlusion
    // pull is off so that the camera stays where the orbit put it).
    cc->occlusionCheck = false;
    cc->cameraRotation = Quaternion::Euler(-std::asin(1.5f / 3.8f) * Mathf::Rad2Deg, 0, 0);
    engine.RunFrames(3);
    ASSERT_NEAR(cc->transform().position().y, 0.3f, 1e-3f);
    ASSERT_TRUE(cc->bGroundHit);
    ASSERT_TRUE(cc->cameraNormalMode);
    const Vector3 resting = cc->transform().position();
    TouchInput::SetAxis("CameraVertical", 5);
    engine.RunFrames(3);
    EXPECT_FALSE(cc->cameraNormalMode);
    EXPECT_LT((cc->transform().position() - resting).magnitude(), 1e-3f);
    EXPECT_GT(Quaternion::Angle(cc->smartPivotRotation, Quaternion::identity), 10.0f);
    TouchInput::SetAxis("CameraVertical", -10);
    engine.RunFrames(4);
    TouchInput::SetAxis("CameraVertical", 0);
    engine.RunFrames(1);
    EXPECT_TRUE(cc->cameraNormalMode);
}

// Guards the follow rule in play at both time scales: a hero walking off at an angle is followed only after
// 0.24 s, one turning to face the camera is never swung behind, and after free look the rule waits 1.5 s.
TEST_F(CameraPlayTest, CameraSwingsBehindTheWalkingHero) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        PutHeroAt(openSpot);
        hero->transform().set_eulerAngles({0, 90, 0});
        walker->speed = 1;
        const Quaternion before = cc->cameraRotation;
        float still = 0;
        while (cc->cameraRotation == before && still < 2) {
            engine.RunFrames(1);
            still += Time::deltaTime();
        }
        EXPECT_GE(still, 0.24f);
        EXPECT_LE(still, 0.24f + 3 * Time::deltaTime());  // the walker may tell the speed a frame late
        RunScaled(8);
        EXPECT_LT(YawGap(), 2.0f);
        EXPECT_FLOAT_EQ(cc->Distance(), 3.8f);

        const float heading = cc->cameraRotation.eulerAngles().y;
        hero->transform().set_eulerAngles({0, heading + 150, 0});
        RunScaled(3);
        EXPECT_NEAR(Mathf::DeltaAngle(heading, cc->cameraRotation.eulerAngles().y), 0, 1e-3f);

        hero->transform().set_eulerAngles({0, heading + 60, 0});
        TouchInput::SetAxis("CameraHorizontal", 10);
        engine.RunFrames(1);
        TouchInput::SetAxis("CameraHorizontal", 0);
        engine.RunFrames(1);
        const Quaternion looked = cc->cameraRotation;
        RunScaled(1.5f - 2 * Time::deltaTime());
        EXPECT_EQ(cc->cameraRotation, looked);
        RunScaled(1);
        EXPECT_NE(cc->cameraRotation, looked);
    }
}

// Guards combat zoom and shakes in play at both time scales: the combat view eases the camera out to the
// combat distance and back after five checks without active enemies; a shake moves the rendering camera
// while it runs, the rig keeps following the walking hero, and the view returns to its placed pose.
TEST_F(CameraPlayTest, CameraZoomsForCombatAndReturnsAfterAShake) {
    cc->baseDesiredDistanceCharCombat = 5;
    Transform& view = cc->RenderCamera->transform();
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        PutHeroAt(openSpot);
        cc->lastCheckEnemiesTime = 0;
        cc->SetCombatMode(true);
        float seconds = 0;
        bool zoomedOut = false;
        while (cc->IsCombat && seconds < 20) {
            engine.RunFrames(1);
            seconds += Time::deltaTime();
            zoomedOut = zoomedOut || cc->Distance() == 5;
        }
        EXPECT_TRUE(zoomedOut);
        EXPECT_GE(seconds, 5.0f - 1e-3f);
        EXPECT_LE(seconds, 6.5f);
        engine.RunFrames(15);
        EXPECT_FLOAT_EQ(cc->Distance(), 3.8f);

        walker->speed = 1;
        cc->Shake(ZTConsts::CameraShakeStrength::E2, false, false, false);
        bool moved = false;
        while (cc->shakeComponent->IsShaking()) {
            engine.RunFrames(1);
            moved = moved || view.localPosition() != Vector3::zero;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(view.localPosition(), Vector3::zero);
        EXPECT_EQ(view.localRotation(), Quaternion::identity);
        engine.RunFrames(1);
        EXPECT_LT((cc->transform().position() - Unobstructed(3.8f)).magnitude(), 0.05f);
    }
}

}  // namespace
}  // namespace kvl::testing
