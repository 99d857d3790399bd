#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/WaterLevel.h"
#include "engine/input/TouchInput.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "support/BoatRig.h"
#include "support/StateGuard.h"
#include "vehicles/boats/HeroBoatController.h"

namespace kvl::testing {
namespace {

// Water at y 0 and log lines kept, in a fresh engine.
class BoatsTest : public StateGuardTest {
protected:
    BoatsTest() {
        GameObject::Create("Water").AddComponent<WaterLevel>();
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~BoatsTest() override {
        token_.Unsubscribe();
        TouchInput::ResetAll();
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }
    Transform& Root() { return GameObject::Create("Harbour").transform(); }

    Engine engine{EngineSettings{30.0f, 1234}};
    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards a second boarding of the same boat: one steering component, removed at once, so the ship is driven once
// per physics step (the same poses as a single boarding).
TEST(BoatSteeringTest, BoardingTwiceSteersTheShipOnce) {
    auto sail = [](int boardings) {
        Engine engine(EngineSettings{30.0f, 99});
        GameObject::Create("Water").AddComponent<WaterLevel>();
        Transform& root = GameObject::Create("Harbour").transform();
        BoatVisualController& boat = BuildBoat(root, "Boat", {0, 0, 0});
        boat.Initialize();
        for (int i = 0; i < boardings; ++i) HeroBoatController::CreateHeroBoat(root, boat);
        EXPECT_EQ(boat.gameObject().GetComponents<HeroBoatController>().size(), 1u);
        TouchInput::Press("BoatForward");
        engine.RunFor(3);
        TouchInput::ResetAll();
        EXPECT_GT(boat.transform().position().z, 3);
        return engine.GetModule<PhysicsWorld>()->Digest();
    };
    const std::uint64_t once = sail(1);
    EXPECT_EQ(sail(2), once);
}

// Guards a boat without ship physics: it boards and leaves without touching the missing component, its buoyancy
// switched on and off.
TEST_F(BoatsTest, ABoatWithoutShipPhysicsOnlySwitchesItsBuoyancy) {
    Transform& root = Root();
    BoatVisualController& hull = BuildBoat(root, "Hull", {0, 0, 0}, false);
    BoatDockController& dock = BuildDock(root, "Dock", {0, 0, 20});
    hull.Initialize();
    EXPECT_EQ(hull.ShipController, nullptr);
    EXPECT_TRUE(hull.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(hull.GetComponent<Buoyancy>()->enabled());
    HeroBoatController& steering = HeroBoatController::CreateHeroBoat(root, hull);
    EXPECT_TRUE(hull.IsPhysicsEnabled);
    EXPECT_TRUE(hull.GetComponent<Buoyancy>()->enabled());
    EXPECT_TRUE(hull.GetComponent<Rigidbody>()->isKinematic());  // nothing drives its body
    engine.RunFor(0.5f);
    steering.ExitBoat(nullptr, {}, &dock);
    EXPECT_FALSE(hull.GetComponent<Buoyancy>()->enabled());
    EXPECT_EQ(hull.transform().position(), Vector3(0, 0, 20));
    EXPECT_EQ(dock.DockedBoat.get(), &hull);
}

// Guards leaving without a dock, or with one destroyed since: the boat stays where it is with physics off, the
// hero is put at it, the fact is logged, and the missing dock is never read.
TEST_F(BoatsTest, LeavingWithoutADockKeepsTheBoatWhereItIs) {
    for (bool destroyedDock : {false, true}) {
        SCOPED_TRACE(destroyedDock);
        Transform& root = Root();
        BoatVisualController& boat = BuildBoat(root, "Boat", {0, 0, 0});
        boat.Initialize();
        HeroBoatController& steering = HeroBoatController::CreateHeroBoat(root, boat);
        auto& hero = GameObject::Create("Hero").AddComponent<HeroController>();
        Ref<BoatDockController> dock = &BuildDock(root, "Dock", {0, 0, 30});
        if (destroyedDock) {
            DestroyImmediate(&dock->gameObject());
            ASSERT_EQ(dock.get(), nullptr);
        }
        TouchInput::Press("BoatForward");
        engine.RunFor(1);
        TouchInput::ResetAll();
        const Vector3 adrift = boat.transform().position();
        const int logged = Logged("without a dock");
        steering.ExitBoat(&hero, {}, destroyedDock ? dock.get() : nullptr);
        EXPECT_EQ(Logged("without a dock"), logged + 1);
        EXPECT_EQ(boat.transform().position(), adrift);
        EXPECT_EQ(hero.transform().position(), adrift);
        EXPECT_FALSE(boat.IsPhysicsEnabled);
        EXPECT_TRUE(boat.GetComponent<Rigidbody>()->isKinematic());
        engine.RunFrames(1);
        EXPECT_TRUE(boat.gameObject().GetComponents<HeroBoatController>().empty());
        Destroy(&root.gameObject());
        Destroy(&hero.gameObject());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kvl::testing
