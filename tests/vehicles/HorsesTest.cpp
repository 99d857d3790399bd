#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/npc/NpcSimpleController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "data/characters/Horse.h"
#include "data/characters/HorseStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/extras/motion/KinematicCharacterMotor.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Hero.h"
#include "support/StateGuard.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/IKReins.h"
#include "vehicles/horses/StdHorseController.h"

namespace kvl::testing {
namespace {

// A 100 m floor with its navigation mesh baked, a main camera, sound on in the settings, and log lines kept.
class HorsesTest : public StateGuardTest {
protected:
    HorsesTest() {
        ZTContext::Settings = std::make_shared<GameSettings>();
        ZTContext::Settings->IsSoundOn = true;
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({100, 1, 100});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
        cameraObject = &GameObject::Create("MainCamera");
        cameraObject->set_tag("MainCamera");
        cameraObject->AddComponent<Camera>();
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~HorsesTest() override {
        token_.Unsubscribe();
        Time::set_timeScale(1);
        TouchInput::ResetAll();
    }

    static std::shared_ptr<Horse> Record(int texture, int speed = 10) {
        auto horse = std::make_shared<Horse>();
        horse->TextureNumber = texture;
        horse->Speed = speed;
        return horse;
    }
    HeroHorseController& HeroHorse() {
        HeroHorseController* horse = HeroHorseController::Generate(nullptr, Record(0));
        EXPECT_NE(horse, nullptr);
        return *horse;
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }
    static std::string CoatOf(Renderer& renderer) { return renderer.sharedMaterial()->mainTexture()->path; }
    // Steps until done or the game seconds pass.
    template <typename Done>
    void PlayFor(float seconds, Done done) {
        const float start = Time::time();
        while (Time::time() - start < seconds && !done()) engine.RunFrame();
    }

    Engine engine{EngineSettings{30.0f, 1234}};
    GameObject* cameraObject = nullptr;
    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards the coat: the two-digit texture path, only horse-coat materials changed, a missing coat logged and the
// model's own kept.
TEST_F(HorsesTest, TheCoatComesFromTheTextureNumber) {
    HeroHorseController& horse = HeroHorse();
    Renderer& body = *horse.Visual->GetComponentInChildren<Renderer>();
    EXPECT_EQ(CoatOf(body), "Horse/Textures/Horse_00");
    auto saddleTexture = std::make_shared<Texture2D>();
    saddleTexture->path = "Props/Saddle_00";
    auto saddleMaterial = std::make_shared<Material>();
    saddleMaterial->set_mainTexture(saddleTexture);
    auto& saddle = horse.Visual->AddChild("Saddle").AddComponent<MeshRenderer>();
    saddle.set_sharedMaterial(saddleMaterial);

    horse.Horse->TextureNumber = 3;
    horse.LoadCurrentTexture();
    EXPECT_EQ(CoatOf(body), "Horse/Textures/Horse_03");
    EXPECT_EQ(CoatOf(saddle), "Props/Saddle_00");

    horse.Horse->TextureNumber = 42;
    horse.LoadCurrentTexture();
    EXPECT_EQ(CoatOf(body), "Horse/Textures/Horse_03");
    EXPECT_EQ(Logged("ERROR Horse texture not found: Horse_42"), 1);
}

// Guards against a horse of the catalogue riding without its coat: every horse, sold or of a quest, and a record
// read without a type, loads the coat its texture number names.
TEST_F(HorsesTest, EveryHorseOfTheCatalogueLoadsItsCoat) {
    HeroHorseController& horse = HeroHorse();
    Renderer& body = *horse.Visual->GetComponentInChildren<Renderer>();
    std::vector<std::shared_ptr<Horse>> horses = HorseStatsHelper::GetHorsesList();
    horses.push_back(std::make_shared<Horse>());
    for (const auto& record : horses) {
        SCOPED_TRACE(record->TextureNumber);
        horse.Horse = record;
        horse.LoadCurrentTexture();
        const std::string number = (record->TextureNumber < 10 ? "0" : "") + std::to_string(record->TextureNumber);
        EXPECT_EQ(CoatOf(body), "Horse/Textures/Horse_" + number);
    }
    EXPECT_EQ(Logged("ERROR Horse texture not found"), 0);
}

// Guards the character-like queries and set-up values: a slow record rides at 1, the floating texts never float
// more than 4 m up, and the three chase speeds.
TEST_F(HorsesTest, SpeedsAndTheFloatingTextOffset) {
    HeroHorseController& hero = HeroHorse();
    for (auto [speed, expected] : {std::pair{0, 1}, {1, 1}, {2, 2}, {5, 5}}) {
        hero.Horse->Speed = speed;
        EXPECT_EQ(hero.HorseSpeed(), expected) << speed;
    }
    EXPECT_FALSE(hero.IsDead());
    EXPECT_NEAR(hero.floatingTextFollow->worldOffset.y, 2.2f + 0.1f, 1e-5f);
    EXPECT_NE(&hero.floatingTextFollow->gameObject(), &hero.gameObject());  // it would lift the horse itself

    StdHorseController& led = *StdHorseController::Generate(nullptr, Record(1));
    EXPECT_EQ(led.agent->speed, 10);
    EXPECT_EQ(led.agent->angularSpeed, 180);
    EXPECT_EQ(led.agent->acceleration, 25);
    struct Case {
        bool fast, slow;
        float speed;
    };
    for (const Case& c :
         {Case{true, true, 11}, Case{true, false, 11}, Case{false, true, 9.5f}, Case{false, false, 10}}) {
        led.SetSpeed(c.fast, c.slow);
        EXPECT_EQ(led.agent->speed, c.speed) << c.fast << c.slow;
    }

    GameObject& tall = GameObject::Create("TallHorse");
    tall.AddComponent<NavMeshAgent>().height = 6;
    auto& giant = tall.AddComponent<StdHorseController>();
    giant.SetHorse(Record(1));
    EXPECT_EQ(giant.floatingTextFollow->worldOffset.y, 4);
}

// Guards both ways of seating a rider: "DRIVER" under the saddle holding the model at its origin, the saddle's
// animator posing it with the rider's avatar, the rider's own animator gone, no temporary holder left.
TEST_F(HorsesTest, BothRiderFormsSitInTheSaddle) {
    HeroHorseController& horse = HeroHorse();
    GameObject& npcObject = Instantiate(*Resources::Load("Characters/Generic/GenericHumanoid"));
    npcObject.transform().set_position({20, 0, 20});
    auto& npc = npcObject.AddComponent<NpcSimpleController>();
    auto avatar = npcObject.GetComponent<Animator>()->avatar();
    ASSERT_NE(avatar, nullptr);
    horse.CreateDriver(npc);
    ASSERT_TRUE(horse.driverSeat && horse.DriverModel);
    EXPECT_EQ(horse.DriverModel->name(), "DRIVER");
    EXPECT_EQ(horse.DriverModel->transform().parent(), horse.driverSeat.get());
    EXPECT_EQ(horse.driverSeat->GetComponent<Animator>()->avatar(), avatar);
    EXPECT_EQ(npcObject.transform().parent(), &horse.DriverModel->transform());
    EXPECT_EQ(npcObject.transform().localPosition(), Vector3::zero);
    EXPECT_EQ(npcObject.GetComponent<Animator>(), nullptr);

    HeroHorseController& mount = *HeroHorseController::Generate(nullptr, Record(2));
    mount.CreateDriver(ZTContext::CreateNewPlayerHero(false));
    ASSERT_TRUE(mount.DriverModel);
    EXPECT_EQ(mount.DriverModel->name(), "DRIVER");
    EXPECT_EQ(mount.driverSeat->Find("TEMP DRIVER"), nullptr);
    ASSERT_GT(mount.DriverModel->transform().childCount(), 0);
    EXPECT_NE(mount.driverSeat->GetComponent<Animator>()->avatar(), nullptr);
    for (Collider* collider : mount.DriverModel->GetComponentsInChildren<Collider>(true))
        EXPECT_FALSE(collider->enabled());  // the hero's rider never collides
}

// Guards the rein: at the midpoint of the hands' second children; a hand with fewer leaves it, logged once.
TEST_F(HorsesTest, TheReinHangsBetweenTheHands) {
    GameObject& rider = Instantiate(*Resources::Load("Characters/Generic/GenericHumanoid"));
    auto& reins = rider.AddComponent<IKReins>();
    reins.RiderAnimator = rider.GetComponent<Animator>();
    reins.Rein = &rider.AddChild("Rein").transform();
    reins.Rein->set_position({9, 9, 9});
    reins.Initialize();
    ASSERT_TRUE(reins.riderHand_L && reins.riderHand_R);
    engine.RunFrames(2);
    EXPECT_EQ(reins.Rein->position(), Vector3(9, 9, 9));
    EXPECT_EQ(Logged("the rein stays"), 1);

    for (Transform* hand : {reins.riderHand_L.get(), reins.riderHand_R.get()}) {
        hand->gameObject().AddChild("Thumb");
        hand->gameObject().AddChild("Fingers").transform().set_localPosition({0, -0.1f, 0.05f});
    }
    engine.RunFrames(1);
    Vector3 mid = (reins.riderHand_L->GetChild(1).position() + reins.riderHand_R->GetChild(1).position()) * 0.5f;
    EXPECT_LT(Vector3::Distance(reins.Rein->position(), mid), 1e-5f);
}

// Guards the hero's horse under touch input: at rest it reports no speed and no gallop; "Vertical" moves it along
// the camera's view; "Roll" jumps it once with root motion off; a pause switches the gallop source off until
// resumed; with sound off the gallop never starts; after the mission fails no input moves it.
TEST_F(HorsesTest, TheHeroHorseRidesUnderTouchInput) {
    cameraObject->transform().set_rotation(Quaternion::Euler(20, 90, 0));
    HeroHorseController& horse = HeroHorse();
    Animator& animator = *horse.mainAnimator;
    engine.RunFor(1);
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
    EXPECT_FALSE(animator.GetBool("Moving"));
    EXPECT_FALSE(horse.AudioSteps->isPlaying());

    const Vector3 start = horse.transform().position();
    TouchInput::SetAxis("Vertical", 1);
    engine.RunFor(1);
    Vector3 moved = horse.transform().position() - start;
    EXPECT_GT(moved.x, 4);  // the camera looks along +x
    EXPECT_LT(std::abs(moved.z), 0.5f);
    EXPECT_TRUE(animator.GetBool("Moving"));
    EXPECT_NEAR(animator.GetFloat("MoveSpeed"), horse.Motor->velocity().sqrMagnitude() / 100, 0.5f);
    EXPECT_TRUE(horse.AudioSteps->isPlaying());

    int jumps = 0;
    bool wasJumping = false;
    TouchInput::Tap("Roll");
    for (int frame = 0; frame < 45; ++frame) {
        engine.RunFrame();
        const bool jumping = animator.GetCurrentAnimatorStateInfo(0).IsName("Jump");
        jumps += jumping && !wasJumping;
        wasJumping = jumping;
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(animator.applyRootMotion());

    horse.SetPaused(true);
    EXPECT_FALSE(horse.AudioSteps->enabled());
    const Vector3 paused = horse.transform().position();
    engine.RunFor(0.5f);
    EXPECT_LT(Vector3::Distance(horse.transform().position(), paused), 1.0f);  // only the motor's own coasting
    horse.SetPaused(false);
    EXPECT_TRUE(horse.AudioSteps->enabled());

    ZTContext::Settings->IsSoundOn = false;
    horse.AudioSteps->Stop();
    engine.RunFor(1);
    EXPECT_FALSE(horse.AudioSteps->isPlaying());
    ZTContext::Settings->IsSoundOn = true;

    horse.MissionFailed();
    EXPECT_TRUE(horse.AudioArrived->isPlaying());
    const Vector3 failed = horse.transform().position();
    engine.RunFor(1);
    EXPECT_EQ(horse.transform().position(), failed);
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0);
    EXPECT_FALSE(horse.AudioSteps->isPlaying());
}

// Guards a scene without a main camera: the horse rides along its own heading, and says so once.
TEST_F(HorsesTest, WithoutAMainCameraTheHorseRidesAlongItsHeading) {
    DestroyImmediate(cameraObject);
    HeroHorseController& horse = HeroHorse();
    horse.transform().set_rotation(Quaternion::Euler(0, 180, 0));
    TouchInput::SetAxis("Vertical", 1);
    engine.RunFor(1);
    EXPECT_LT(horse.transform().position().z, -4);
    EXPECT_EQ(Logged("No main camera"), 1);
}

// Guards the led horse: each of three waypoints passed within 1 m, stopped at the last and staying there, at time
// scale 12 as at 1; a waypoint far off the mesh keeps its place and is logged.
TEST_F(HorsesTest, TheLedHorseRunsItsWaypointsAndStays) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        StdHorseController& horse = *StdHorseController::Generate(nullptr, Record(1));
        horse.agent->Warp({0, 0, 0});
        std::vector<Ref<HorseWaypoint>> line;
        for (Vector3 at : {Vector3(0, 0.4f, 15), Vector3(15, 0, 15), Vector3(15, 0, 30)}) {
            auto& waypoint = GameObject::Create("Waypoint").AddComponent<HorseWaypoint>();
            waypoint.transform().set_position(at);
            waypoint.Init(static_cast<int>(line.size()));
            line.emplace_back(&waypoint);
        }
        EXPECT_LT(std::abs(line[0]->transform().position().y), 0.25f);  // put onto the mesh
        horse.SetWaypoints(line);
        Time::set_timeScale(scale);
        float nearest[3] = {1e9f, 1e9f, 1e9f};
        PlayFor(30, [&] {
            for (int i = 0; i < 3; ++i)
                nearest[i] =
                    std::min(nearest[i], Vector3::Distance(horse.transform().position(),
                                                           line[static_cast<std::size_t>(i)]->transform().position()));
            return horse.hasArrived;
        });
        ASSERT_TRUE(horse.hasArrived);
        for (float distance : nearest) EXPECT_LT(distance, 1);
        EXPECT_FALSE(horse.mainAnimator->GetBool("Moving"));
        EXPECT_TRUE(horse.agent->isStopped());
        engine.RunFor(1);  // it reins in
        const Vector3 end = horse.transform().position();
        EXPECT_LT(Vector3::Distance(end, line[2]->transform().position()), 1.5f);
        engine.RunFor(2);
        EXPECT_LT(Vector3::Distance(horse.transform().position(), end), 0.05f);
        Time::set_timeScale(1);
        horse.gameObject().SetActive(false);
    }

    auto& far = GameObject::Create("FarWaypoint").AddComponent<HorseWaypoint>();
    far.transform().set_position({0, 0, 75});
    far.Init(9);
    EXPECT_EQ(far.WaypointNum, 9);
    EXPECT_EQ(far.transform().position(), Vector3(0, 0, 75));
    EXPECT_EQ(Logged("Cannot find waypoint position on navmesh"), 1);
}

}  // namespace
}  // namespace kvl::testing
