#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusyLocation.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "support/StateGuard.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

// The busy location the frame benchmark measures, opened in an engine of the test's own.
class BusyLocationTest : public StateGuardTest {
protected:
    ~BusyLocationTest() override {
        token_.Unsubscribe();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
    }

    /// A fresh engine and game with the location open and settled; null scene when it did not open.
    GameScene* OpenFresh(std::unique_ptr<Engine>& engine) {
        engine.reset();
        StateGuard::Fresh();
        engine = std::make_unique<Engine>(EngineSettings{30.0f, 1234});
        BusyLocation::PrepareGame();
        errors_.clear();
        token_.Unsubscribe();
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            if (type != LogType::Error && type != LogType::Exception) return;
            // What the stand-in content lacks: the hero's modular parts and the location's music.
            for (const char* gap : {"Cannot find equipment modular part", "DefaultMusicClips is empty"})
                if (line.find(gap) != std::string::npos) return;
            errors_.push_back(line);
        });
        return BusyLocation::Open(*engine, 30);
    }

    std::vector<std::string> errors_;
    EventToken token_;
};

// Guards against measuring an idle scene: the location loads without an error and, after its first frames,
// holds its whole cast at work, at time scale 12 as at 1: every enemy awake and fighting or pursuing, both
// allies in the game, every pedestrian walking its rounds and every car driving its loop.
TEST_F(BusyLocationTest, TheBusyLocationKeepsEveryoneAtWork) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        std::unique_ptr<Engine> engine;
        GameScene* scene = OpenFresh(engine);
        ASSERT_NE(scene, nullptr);
        for (const std::string& line : errors_) ADD_FAILURE() << "logged while loading: " << line;
        errors_.clear();
        BusyLocationCast* cast = BusyLocation::Cast();
        ASSERT_NE(cast, nullptr);
        ASSERT_EQ(cast->Enemies.size(), std::size_t(BusyLocation::EnemyCount));
        ASSERT_EQ(cast->Allies.size(), std::size_t(BusyLocation::AllyCount));
        ASSERT_EQ(cast->Pedestrians.size(), std::size_t(BusyLocation::PedestrianCount));
        const std::vector<TrafficVehicleController*> cars = BusyLocation::Cars();
        ASSERT_EQ(cars.size(), std::size_t(BusyLocation::CarCount));

        std::vector<Vector3> walkersFrom;
        for (const auto& walker : cast->Pedestrians) walkersFrom.push_back(walker->transform().position());
        // A car's progress is the lanes it has driven onto, read every frame.
        std::vector<TrafficLane*> carsLane;
        std::vector<int> lanesEntered(cars.size(), 0);
        for (TrafficVehicleController* car : cars) carsLane.push_back(car->currentLane.get());
        Time::set_timeScale(scale);
        const float until = Time::time() + 12;
        while (Time::time() < until) {
            engine->RunFrame();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                TrafficLane* now = cars[i]->currentLane.get();
                if (now == carsLane[i]) continue;
                carsLane[i] = now;
                ++lanesEntered[i];
            }
        }

        for (const auto& enemy : cast->Enemies) {
            ASSERT_TRUE(enemy);
            EXPECT_TRUE(enemy->gameObject().activeInHierarchy()) << enemy->gameObject().name();
            EXPECT_TRUE(enemy->IsPlaying()) << enemy->gameObject().name();
            EXPECT_TRUE(enemy->agent && enemy->agent->isOnNavMesh()) << enemy->gameObject().name() << " cannot walk";
            EXPECT_TRUE(enemy->IsInActiveStatus())
                << enemy->gameObject().name() << " is in status " << static_cast<int>(enemy->aiStatus);
        }
        for (const auto& ally : cast->Allies) {
            ASSERT_TRUE(ally);
            EXPECT_TRUE(ally->gameObject().activeInHierarchy());
            EXPECT_TRUE(ally->Ally()->IsActiveInGame);
        }
        for (std::size_t i = 0; i < cast->Pedestrians.size(); ++i) {
            const auto& walker = cast->Pedestrians[i];
            ASSERT_TRUE(walker);
            EXPECT_EQ(walker->aiStatus, EnemyController::AIStatuses::Pedestrian) << walker->gameObject().name();
            EXPECT_GT(Vector3::Distance(walker->transform().position(), walkersFrom[i]), 1.0f)
                << walker->gameObject().name() << " stood still";
        }
        // Twelve seconds at the road's 10.8 m/s take a car onto at least two of the loop's lanes, 44 m long, each
        // taken at its entry.
        for (std::size_t i = 0; i < cars.size(); ++i) {
            EXPECT_GE(lanesEntered[i], 2) << cars[i]->gameObject().name();
            ASSERT_TRUE(cars[i]->currentLane);
            EXPECT_GT(cars[i]->currentLane->GetCurrentVehiclesCount(), 0);
            EXPECT_EQ(cars[i]->currentDestination.get(), cars[i]->currentLane->connections.back().get());
        }
        for (const std::string& line : errors_) ADD_FAILURE() << "logged while playing: " << line;
    }
}

// Guards against a frame whose outcome depends on more than its seed: two runs of the busy location give the
// same physics digest.
TEST_F(BusyLocationTest, TwoRunsWithOneSeedGiveOneDigest) {
    std::vector<std::uint64_t> digests;
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<Engine> engine;
        ASSERT_NE(OpenFresh(engine), nullptr);
        engine->RunFrames(90);
        ASSERT_NE(PhysicsWorld::Current(), nullptr);
        digests.push_back(PhysicsWorld::Current()->Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
}

// Guards against a saving that changes what a frame does: one seed gives the busy location the physics digest and
// the cast's positions recorded before the search and sync savings, at time scale 1 and at 12. (Recorded once
// carving was applied at the navigation step alone, where an obstacle switched off mid-frame used to uncut at
// once, and, at 12, once each crowd took its own sub-steps, where the cars used to set the walkers' too; and once
// the hero's hurt and death sounds shipped, whose pick is a game-rule draw; and once traffic cars on the road's
// lanes took the place of the loop's stand-in cars, each model of theirs carrying its solid body collider; and once
// that collider cleared the ground, so that a car on its wheels, as the hero drives it, never scrapes its body; and
// once each weapon had a stand-in of its own kind, whose tip (where shots leave) and grip lie along its length; and
// once a carving cut waited its turn for a few navigation steps, where it used to be cut at the next step; and once
// an agent without a path answered where it stands as its destination; and, at 12, once the crowd planned its
// avoidance every other frame of such length.)
TEST_F(BusyLocationTest, TheBusyFrameReplaysAsRecorded) {
    struct Case {
        float scale;
        int frames;
        std::uint64_t digest;
        std::uint64_t positions;
    };
    const Case cases[] = {
        {1.0f, 150, 15187783782670380051ull, 15311804476819062336ull},
        {12.0f, 60, 3519843149364183914ull, 15992896022745214967ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        std::unique_ptr<Engine> engine;
        ASSERT_NE(OpenFresh(engine), nullptr);
        Time::set_timeScale(c.scale);
        engine->RunFrames(c.frames);
        ASSERT_NE(PhysicsWorld::Current(), nullptr);
        BusyLocationCast* cast = BusyLocation::Cast();
        ASSERT_NE(cast, nullptr);
        std::uint64_t positions = 1469598103934665603ull;
        auto mix = [&positions](const Vector3& at) {
            for (float f : {at.x, at.y, at.z})
                positions = (positions ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull;
        };
        for (const auto& group : {cast->Enemies, cast->Pedestrians})
            for (const auto& member : group)
                if (member) mix(member->transform().position());
        for (const auto& ally : cast->Allies)
            if (ally) mix(ally->transform().position());
        for (TrafficVehicleController* car : BusyLocation::Cars()) mix(car->transform().position());
        EXPECT_EQ(PhysicsWorld::Current()->Digest(), c.digest);
        EXPECT_EQ(positions, c.positions);
    }
}

}  // namespace
}  // namespace kvl::testing
