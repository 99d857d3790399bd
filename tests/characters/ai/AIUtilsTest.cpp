#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/ai/AIUtils.h"
#include "characters/base/CharTargetController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "rules/CombatTestSupport.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl::testing {
namespace {

class AIUtilsTest : public ArenaTest {
protected:
    AIUtilsTest() : viewer(GameObject::Create("Viewer")) {}

    // A small ball whose body takes nothing off the distance.
    GameObject& Ball(const std::string& name, Vector3 position, int layer = 0) {
        GameObject& ball = GameObject::Create(name);
        ball.transform().set_position(position);
        ball.set_layer(layer);
        ball.AddComponent<SphereCollider>().set_radius(0.05f);
        return ball;
    }
    GameObject& Wall(Vector3 position) {
        GameObject& wall = GameObject::Create("Wall");
        wall.transform().set_position(position);
        wall.AddComponent<BoxCollider>().set_size({4, 4, 0.2f});
        return wall;
    }
    // The point at the distance and at the angle (degrees) to the right of the viewer's forward.
    static Vector3 At(float distance, float degrees) {
        float r = degrees * 3.14159265f / 180.0f;
        return {distance * std::sin(r), 0, distance * std::cos(r)};
    }
    GameObject* Sees(GameObject& target, float fov, float viewDistance, bool seeClose, bool skipLinecast = false,
                     int ignoreMask = 0) {
        return AIUtils::IsTargetInSight(viewer.transform(), viewer.transform(), Vector3::zero, fov, viewDistance,
                                        &target, Vector3::zero, ignoreMask, skipLinecast, seeClose);
    }

    GameObject& viewer;
};

struct SightCase {
    const char* name;
    float distance;
    float degrees;
    float fov;
    bool seeClose;
    bool seen;
};

// Guards the sight test's bounds: strict distance and angle limits and the near widening at 1, 2 and 3 m.
TEST_F(AIUtilsTest, SightFollowsDistanceAngleAndNearWidening) {
    const SightCase cases[] = {
        {"inside distance", 9.9f, 0, 90, false, true},
        {"exactly at the view distance", 10.0f, 0, 90, false, false},
        {"inside the half angle", 5, 44, 90, false, true},
        {"outside the half angle", 5, 46, 90, false, false},
        {"near at 170 with widening", 0.9f, 170, 90, true, true},
        {"near straight behind", 0.9f, 180, 90, true, false},
        {"near at 170 without widening", 0.9f, 170, 90, false, false},
        {"1.5 m within 150", 1.5f, 148, 90, true, true},
        {"1.5 m beyond 150", 1.5f, 152, 90, true, false},
        {"2.5 m within 120", 2.5f, 118, 90, true, true},
        {"2.5 m beyond 120", 2.5f, 122, 90, true, false},
        {"a wide view keeps its own half angle", 2.5f, 124, 250, true, true},
        {"a wide view is not narrowed to 120", 2.5f, 127, 250, true, false},
    };
    for (const auto& c : cases) {
        GameObject& target = Ball(c.name, At(c.distance, c.degrees));
        EXPECT_EQ(Sees(target, c.fov, 10, c.seeClose) != nullptr, c.seen) << c.name;
        target.SetActive(false);
    }
}

// Guards the line test: a wall blocks, a line that meets nothing counts as blocked, and a target without any
// collider is seen while active whatever the line does.
TEST_F(AIUtilsTest, TheLineTestBlocksOnWallsAndOnNoHit) {
    GameObject& target = Ball("Target", {0, 0, 6}, 5);
    EXPECT_EQ(Sees(target, 90, 10, false), &target);
    EXPECT_EQ(Sees(target, 90, 10, false, false, 1 << 5), nullptr) << "a line that hits nothing is blocked";
    GameObject& wall = Wall({0, 0, 3});
    EXPECT_EQ(Sees(target, 90, 10, false), nullptr);
    EXPECT_EQ(Sees(target, 90, 10, false, true), &target) << "a skipped line test sees through";
    GameObject& bare = GameObject::Create("Bare");
    bare.transform().set_position({0, 0, 6});
    EXPECT_EQ(Sees(bare, 90, 10, false), &bare);
    bare.SetActive(false);
    EXPECT_EQ(Sees(bare, 90, 10, false), nullptr);
    (void)wall;
}

// Guards the target choice: the lower class wins, equal classes compare angle + 15 x distance with ties
// keeping the earlier, aggressive enemies beat breakables when characters are preferred, and a call that
// finds nothing clears the last angle and distance.
TEST_F(AIUtilsTest, TheClosestAttackTargetFollowsClassAndScore) {
    auto& aggressive = SpawnEnemy("Aggressive", {0, 0, 10});
    aggressive.gameObject().AddComponent<SphereCollider>().set_radius(0.05f);
    aggressive.ColliderRadius = 0;
    Fighter(aggressive).CharBehaviour = ZTConsts::CharacterBehaviours::Aggressive;
    GameObject& crate = Ball("Crate", {0, 0, 1.5f});
    auto pick = [&](bool preferCharacters) {
        return AIUtils::GetClosestAttackTarget(viewer.transform(), viewer.transform(), Vector3::zero, 90, 12, -1,
                                               Vector3::zero, 0, true, nullptr, false, preferCharacters);
    };
    EXPECT_EQ(pick(true), &aggressive.gameObject());
    EXPECT_NEAR(AIUtils::LastDistance, 10, 1e-4f);
    EXPECT_EQ(pick(false), &crate);
    EXPECT_NEAR(AIUtils::LastDistance, 1.5f, 1e-4f);

    Fighter(aggressive).CharBehaviour = ZTConsts::CharacterBehaviours::Passive;
    crate.transform().set_position({0, 0, 11});
    EXPECT_EQ(pick(false), &crate) << "a passive enemy ranks below everything else";

    GameObject& twin = Ball("Twin", {0, 0, 11});
    crate.transform().set_position(At(11, 0));
    twin.transform().set_position(At(11, 0));
    EXPECT_EQ(pick(false), &crate) << "equal scores keep the earlier collider";

    EXPECT_EQ(AIUtils::GetClosestAttackTarget(viewer.transform(), viewer.transform(), Vector3::zero, 90, 0.5f, -1,
                                              Vector3::zero, 0, true, nullptr, false, false),
              nullptr);
    EXPECT_EQ(AIUtils::LastAngle, 0);
    EXPECT_EQ(AIUtils::LastDistance, 0);
}

// Guards the range query: the dead are left out, order is by distance when asked, and the hero driving a
// vehicle is listed once as the hero's record.
TEST_F(AIUtilsTest, CharactersInRangeSkipTheDeadAndFindTheDrivingHero) {
    auto& far = SpawnEnemy("Far", {0, 0, 4});
    far.gameObject().AddComponent<SphereCollider>();
    auto& near = SpawnEnemy("Near", {0, 0, 2});
    near.gameObject().AddComponent<SphereCollider>();
    auto& dead = SpawnEnemy("Dead", {0, 0, 1});
    dead.gameObject().AddComponent<SphereCollider>();
    Fighter(dead).HPCurrent = 0;
    Fighter(dead).Status = ZTConsts::CharStatuses::Dead;
    auto list = AIUtils::GetCharactersInRange(viewer.transform(), Vector3::zero, 6, -1, true, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Character.get(), &near);
    EXPECT_EQ(list[1]->Character.get(), &far);

    SpawnHero({0, 0, 30});
    GameObject& car = GameObject::Create("Car");
    car.transform().set_position({1, 0, 0});
    car.AddComponent<HeroVehicleController>();
    car.AddChild("Body").AddComponent<BoxCollider>();
    car.AddChild("Bumper").AddComponent<BoxCollider>();
    list = AIUtils::GetCharactersInRange(viewer.transform(), Vector3::zero, 6, -1, false, true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[2]->isHero);
    EXPECT_EQ(list[2]->Character.get(), nullptr);
}

// Guards the audio-source cache: a destroyed object's entry is dropped, never read through a dangling key.
TEST_F(AIUtilsTest, TheAudioSourceCacheLetsGoOfDestroyedObjects) {
    GameObject& radio = GameObject::Create("Radio");
    radio.AddComponent<AudioSource>();
    EXPECT_EQ(AIUtils::GetAudioSources(radio).size(), 1u);
    radio.AddChild("Second").AddComponent<AudioSource>();
    EXPECT_EQ(AIUtils::GetAudioSources(radio).size(), 1u) << "read once per object";
    Destroy(&radio);
    engine.RunFrames(1);
    GameObject& other = GameObject::Create("Other");
    EXPECT_TRUE(AIUtils::GetAudioSources(other).empty());
}

// Guards the hearing queries: a playing source is heard only above the threshold (strictly), by its roll-off
// rule; a silent one gives nothing; the area query takes the loudest; the 2D world has nothing to hear.
TEST_F(AIUtilsTest, HearingTakesPlayingSourcesAboveTheThreshold) {
    auto radio = [&](const std::string& name, Vector3 at, AudioRolloffMode mode, bool playing) -> GameObject& {
        GameObject& object = Ball(name, at);
        auto& source = object.AddComponent<AudioSource>();
        source.set_clip(AudioClip::Create(name, 100));
        source.rolloffMode = mode;
        source.minDistance = 1;
        source.maxDistance = 11;
        if (playing) source.Play();
        return object;
    };
    GameObject& loud = radio("Loud", {0, 0, 4}, AudioRolloffMode::Logarithmic, true);  // 1 / 3
    GameObject& linear = radio("Linear", {0, 0, 6}, AudioRolloffMode::Linear, true);   // (6 - 1) / 10
    GameObject& silent = radio("Silent", {0, 0, 2}, AudioRolloffMode::Logarithmic, false);
    float audibility = -1;
    EXPECT_EQ(AIUtils::WithinHearingRange(viewer.transform(), Vector3::zero, 0.3f, &loud, audibility), &loud);
    EXPECT_NEAR(audibility, 1 / 3.0f, 1e-5f);
    EXPECT_EQ(AIUtils::WithinHearingRange(viewer.transform(), Vector3::zero, 1 / 3.0f, &loud, audibility), nullptr);
    EXPECT_EQ(AIUtils::WithinHearingRange(viewer.transform(), Vector3::zero, 0.4f, &linear, audibility), &linear);
    EXPECT_NEAR(audibility, 0.5f, 1e-5f);
    EXPECT_EQ(AIUtils::WithinHearingRange(viewer.transform(), Vector3::zero, 0, &silent, audibility), nullptr);
    EXPECT_EQ(audibility, 0);
    EXPECT_EQ(AIUtils::WithinHearingRange(viewer.transform(), Vector3::zero, 0.1f, 10, -1), &linear);
    EXPECT_EQ(AIUtils::WithinHearingRange2D(viewer.transform(), Vector3::zero, 0.1f, 10, -1), nullptr);
}

// Guards the small geometry helpers and the navigation-mesh search away from any mesh.
TEST_F(AIUtilsTest, PivotRotationAndMeshSearchWithoutAMesh) {
    Vector3 p = AIUtils::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 90, 0});
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    Vector3 result{5, 5, 5};
    EXPECT_FALSE(AIUtils::RandomPointInNavMesh({1000, 0, 1000}, 3, result));
    EXPECT_EQ(result, Vector3::zero);
    GameObject& box = GameObject::Create("Box");
    box.transform().set_position({1, 0, 0});
    box.AddComponent<BoxCollider>().set_center({0, 1, 0});
    float radius = 0;
    EXPECT_EQ(AIUtils::GetObjectCenterPosition(box, radius), Vector3(1, 1, 0));
    EXPECT_EQ(radius, 1);
}

}  // namespace
}  // namespace kvl::testing
