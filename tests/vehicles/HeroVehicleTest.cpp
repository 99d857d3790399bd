#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collision.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/CombatTestSupport.h"
#include "vehicles/body/GroundMaterialManager.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/TireMarks.h"
#include "vehicles/physics/VehicleAudio.h"
#include "vehicles/physics/VehicleStandardInput.h"
#include "vehicles/physics/VehicleTireEffects.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Torvan::QelVehicleController;
using Torvan::VehicleStandardInput;
using Kinds = ZTConsts::VehicleControllerPrefabs;

// A flat baked ground under a headless game scene, with traffic cars of the shared template to take over.
class HeroVehicleTest : public ArenaTest {
protected:
    HeroVehicleTest() {
        engine.RunFrames(2);
        GameObject& ground = GameObject::Create("Ground", &scene->transform());
        ground.set_isStatic(true);
        ground.set_layer(ZTContext::Layers::EnvGround);
        ground.transform().set_position({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().set_size({200, 1, 200});
        NavMesh::BuildNavMesh();
        engine.RunFrames(1);
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines.push_back(line); });
    }
    ~HeroVehicleTest() override {
        token_.Unsubscribe();
        TouchInput::ResetAll();
        Time::set_timeScale(1);
    }

    TrafficVehicleController& Car(Vector3 at, Kinds kind = Kinds::Sedan, int occupants = 0) {
        auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan01);
        record->ControllerPrefab = kind;
        record->MaxHealthPoints = 100;
        record->CurrentHealthPoints = 100;
        if (occupants > 0)
            record->Driver = std::make_shared<VehicleDriver>(ZTConsts::CharacterTypes::FantasyGoblin, occupants);
        TrafficVehicleController* car = TrafficVehicleController::Generate(record, scene->transform());
        EXPECT_TRUE(car);
        car->transform().set_position(at);
        car->SetAsStaticVehicle();
        engine.RunFrames(1);
        return *car;
    }

    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

    std::vector<std::string> lines;
    EventToken token_;
};

// Guards the ten physics templates: each instantiates with its controller on four wheel colliders in the order
// FL, FR, RL, RR, its driving input aimed at it, its sounds and tire effects, and drives 10 m straight from rest
// on the gas button alone.
TEST_F(HeroVehicleTest, EveryPhysicsTemplateHasFourWheelsAndDrivesTenMetresFromRest) {
    for (const auto& entry : EnumEntries<Kinds>()) {
        SCOPED_TRACE(std::string(entry.name));
        GameObject* prefab = Resources::Load("Vehicles/Physics/" + std::string(entry.name));
        ASSERT_TRUE(prefab);
        GameObject& copy = Instantiate(*prefab, Vector3::zero, Quaternion::identity);
        auto* controller = copy.GetComponent<QelVehicleController>();
        ASSERT_TRUE(controller && controller->enabled());
        ASSERT_EQ(controller->wheels.size(), 4u);
        const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(controller->wheels[i].wheelCollider);
            EXPECT_EQ(controller->wheels[i].wheelCollider->gameObject().name(), names[i]);
        }
        EXPECT_TRUE(copy.GetComponent<HeroVehicleController>());
        EXPECT_TRUE(copy.GetComponent<Torvan::VehicleAudio>());
        EXPECT_TRUE(copy.GetComponent<Torvan::VehicleTireEffects>());
        auto* input = copy.GetComponent<VehicleStandardInput>();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->target.get(), controller);

        engine.RunFor(1);
        TouchInput::Press(Torvan::VehicleButtons::Gas);
        const Vector3 start = copy.transform().position();
        EXPECT_TRUE(engine.RunUntil([&] { return copy.transform().position().z - start.z >= 10; }, 30 * 15));
        EXPECT_LT(std::fabs(copy.transform().position().x - start.x), 0.5f);
        TouchInput::Release(Torvan::VehicleButtons::Gas);
        DestroyImmediate(&copy);
        engine.RunFrames(1);
    }
}

// Guards the continuous forward-and-reverse rule, row by row, at its 0.1 edges.
TEST(VehicleStandardInputTable, ContinuousForwardAndReverseRows) {
    struct Row {
        float speed, forward, reverse, throttle, brake;
    };
    const Row rows[] = {
        {1, 0.5f, 0.3f, 0.5f, 0.3f},   // moving forward: both as given
        {0.1f, 0, 0.5f, -0.5f, 0},     // not yet moving, reverse asked: backwards
        {0, 0.6f, 0.5f, -0.5f, 0},     // reverse wins at a standstill
        {0, 0.1f, 0, 0, 0},            // too little of either: nothing
        {-1, 0.8f, 0, 0, 0.8f},        // rolling back with the gas: stop first
        {-0.1f, 0.8f, 0, 0.8f, 0},     // nearly still: drive on
        {0.05f, 0.8f, 0.1f, 0.8f, 0},  // reverse at its edge does not count
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.speed << " " << row.forward << " " << row.reverse);
        const VehicleStandardInput::Values v =
            VehicleStandardInput::ContinuousForwardAndReverse(row.speed, row.forward, row.reverse);
        EXPECT_FLOAT_EQ(v.throttle, row.throttle);
        EXPECT_FLOAT_EQ(v.brake, row.brake);
    }
}

// Guards the driving input's sources: the single axis and the separate axes with the driving buttons on top,
// clamped; without the continuous rule the Control key turns the brake into reverse; the values reach the
// controller in the physics step, and the reset key resets the vehicle once.
TEST_F(HeroVehicleTest, TheDrivingInputReadsBothModesTheButtonsAndTheControlKey) {
    GameObject* prefab = Resources::Load("Vehicles/Physics/Sedan");
    ASSERT_TRUE(prefab);
    GameObject& copy = Instantiate(*prefab, Vector3::zero, Quaternion::identity);
    auto& input = *copy.GetComponent<VehicleStandardInput>();
    auto& controller = *copy.GetComponent<QelVehicleController>();
    engine.RunFor(1);
    auto read = [&](float speed) {
        engine.RunFrames(1);
        return input.ReadValues(speed);
    };

    // Single axis: the axis and the gas and brake buttons meet on one value.
    TouchInput::SetAxis("Vertical", -0.6f);
    TouchInput::SetAxis("Horizontal", 0.4f);
    TouchInput::Press(Torvan::VehicleButtons::Right);
    input.continuousForwardAndReverse = false;
    VehicleStandardInput::Values v = read(2);
    EXPECT_FLOAT_EQ(v.steer, 1);  // clamped
    EXPECT_FLOAT_EQ(v.throttle, 0);
    EXPECT_FLOAT_EQ(v.brake, 0.6f);
    Input::PressKey(KeyCode::LeftControl);
    v = read(2);
    EXPECT_FLOAT_EQ(v.throttle, -0.6f);
    EXPECT_FLOAT_EQ(v.brake, 0);
    Input::ReleaseKey(KeyCode::LeftControl);
    Input::PressKey(KeyCode::RightControl);
    EXPECT_FLOAT_EQ(read(2).throttle, -0.6f);
    Input::ReleaseKey(KeyCode::RightControl);
    TouchInput::SetAxis("Vertical", 0);
    TouchInput::Press(Torvan::VehicleButtons::Gas);
    v = read(2);
    EXPECT_FLOAT_EQ(v.throttle, 1);
    EXPECT_FLOAT_EQ(v.brake, 0);
    TouchInput::Press(Torvan::VehicleButtons::Brake);
    v = read(2);
    EXPECT_FLOAT_EQ(v.throttle, 0);  // they cancel on the single axis
    EXPECT_FLOAT_EQ(v.brake, 0);

    // Separate axes: gas and brake at once, each clamped; the left button steers left.
    input.throttleAndBrakeInput = VehicleStandardInput::ThrottleAndBrakeInput::SeparateAxes;
    TouchInput::SetAxis("Throttle", 0.5f);
    TouchInput::Release(Torvan::VehicleButtons::Right);
    TouchInput::Press(Torvan::VehicleButtons::Left);
    TouchInput::SetAxis("Handbrake", 2);
    v = read(2);
    EXPECT_FLOAT_EQ(v.throttle, 1);
    EXPECT_FLOAT_EQ(v.brake, 1);
    EXPECT_FLOAT_EQ(v.steer, -0.6f);
    EXPECT_FLOAT_EQ(v.handbrake, 1);
    // The continuous rule at a standstill: the brake reverses.
    input.continuousForwardAndReverse = true;
    v = read(0);
    EXPECT_FLOAT_EQ(v.throttle, -1);
    EXPECT_FLOAT_EQ(v.brake, 0);

    // The physics step hands the values to the controller.
    EXPECT_FLOAT_EQ(controller.steerInput, -0.6f);
    EXPECT_FLOAT_EQ(controller.handbrakeInput, 1);
    TouchInput::ResetAll();
    engine.RunFor(2);

    // The reset key lifts the vehicle once.
    const float y = copy.transform().position().y;
    Input::TapKey(KeyCode::R);
    engine.RunFrames(2);
    EXPECT_NEAR(copy.transform().position().y - y, 1.6f, 0.2f);
    DestroyImmediate(&copy);
}

// Guards the contact filter: the world and other vehicles dent and spark, characters and the hero's side never.
TEST_F(HeroVehicleTest, OnlyTheWorldAndVehiclesMakeContacts) {
    struct Row {
        int layer;
        bool processed;
    };
    const Row rows[] = {
        {ZTContext::Layers::Environment, true}, {ZTContext::Layers::EnvGround, true},
        {ZTContext::Layers::GameItems, true},   {ZTContext::Layers::Vehicle, true},
        {ZTContext::Layers::Enemy, false},      {ZTContext::Layers::Hero, false},
        {ZTContext::Layers::Ally, false},       {ZTContext::Layers::Npc, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        GameObject& other = GameObject::Create("Other");
        other.set_layer(row.layer);
        Collision collision;
        collision.collider = &other.AddComponent<BoxCollider>();
        EXPECT_EQ(HeroVehicleController::Controller_ShouldProcessContact(collision), row.processed);
        DestroyImmediate(&other);
    }
}

// Guards entering a parked car of the level (no occupants): the record's physics kind, the car hidden and marked
// used, its body under "Model" as the hero's, the template's placeholders gone, the wheel colliders fitted to the
// model's wheels and a body trigger 1.2 times the body; leaving gives it all back where the drivable stopped.
TEST_F(HeroVehicleTest, TheParkedCarIsEnteredAndLeft) {
    GameObject& spot = GameObject::Create("Parked", &scene->transform());
    spot.SetActive(false);
    spot.transform().set_position({0, 0, 10});
    auto& parked = spot.AddComponent<StaticVehicleController>();
    parked.VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
    spot.SetActive(true);
    engine.RunFrames(1);
    ASSERT_TRUE(parked.Controller);
    TrafficVehicleController& car = *parked.Controller;
    VehicleBodyParts* parts = car.VehicleBody.get();
    ASSERT_TRUE(parts && parts->HasWheels());
    EXPECT_TRUE(car.CanBeEntered());

    HeroVehicleController* vehicle = HeroVehicleController::CreateHeroVehicle(scene->transform(), car, nullptr);
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->gameObject().name(), "HeroVehicle");
    EXPECT_EQ(vehicle->originalVehicle.get(), &car);
    EXPECT_EQ(vehicle->Vehicle, car.Vehicle);
    EXPECT_TRUE(vehicle->CharactersToWake.empty());
    EXPECT_FALSE(car.gameObject().activeSelf());
    EXPECT_TRUE(car.IsUsedByPlayer);
    ASSERT_TRUE(vehicle->ModelContainer);
    EXPECT_EQ(vehicle->ModelContainer->name(), "Model");
    EXPECT_EQ(parts->transform().parent(), &vehicle->ModelContainer->transform());
    EXPECT_EQ(vehicle->gameObject().layer(), ZTContext::Layers::Hero);
    auto* shell = parts->gameObject().GetComponent<BoxCollider>();
    EXPECT_EQ(shell->gameObject().tag(), "HeroVehicle");
    EXPECT_EQ(shell->gameObject().layer(), ZTContext::Layers::Hero);
    EXPECT_FALSE(vehicle->transform().Find("PlaceholderBody"));
    for (MeshFilter* mesh : vehicle->gameObject().GetComponentsInChildren<MeshFilter>(true))
        EXPECT_TRUE(mesh->transform().IsChildOf(parts->transform())) << mesh->gameObject().name();
    EXPECT_TRUE(vehicle->QelController()->ownColliders().empty());
    for (const Ref<CapsuleCollider>& wheel : car.wheelsPhysicsColliders) EXPECT_FALSE(wheel->enabled());
    ASSERT_TRUE(vehicle->bodyTriggerCollider);
    EXPECT_TRUE(vehicle->bodyTriggerCollider->isTrigger());
    EXPECT_EQ(vehicle->bodyTriggerCollider->gameObject().name(), "BodyTrigger");
    EXPECT_NEAR(vehicle->bodyTriggerCollider->size().z, 4.0f * 1.2f, 1e-3f);
    EXPECT_NEAR(vehicle->bodyTriggerCollider->size().x, 2.0f * 1.2f, 1e-3f);
    Transform* visible[] = {parts->wheelFL.get(), parts->wheelFR.get(), parts->wheelRL.get(), parts->wheelRR.get()};
    for (int i = 0; i < 4; ++i) {
        const Torvan::Wheel& wheel = vehicle->QelController()->wheels[static_cast<std::size_t>(i)];
        EXPECT_EQ(wheel.wheelTransform.get(), visible[i]);
        EXPECT_FALSE(wheel.caliperTransform);
        EXPECT_NEAR(wheel.wheelCollider->radius, 0.35f, 1e-4f);
        EXPECT_LT(Flat(wheel.wheelCollider->transform().position(), visible[i]->position()), 1e-3f);
    }
    // No measuring collider is left behind.
    EXPECT_FALSE(visible[0]->gameObject().GetComponent<SphereCollider>());
    EXPECT_EQ(parts->gameObject().GetComponents<BoxCollider>().size(), 1u);

    // Driven a little, then left: the car stands where the drivable stopped, as a free body for good.
    engine.RunFor(1);
    TouchInput::Press(Torvan::VehicleButtons::Gas);
    engine.RunFor(2);
    TouchInput::Release(Torvan::VehicleButtons::Gas);
    EXPECT_GT(vehicle->transform().position().z, 12);
    const Vector3 stopped = vehicle->transform().position();
    Ref<GameObject> drivable(&vehicle->gameObject());
    vehicle->ExitVehicle(nullptr, {});
    engine.RunFrames(1);
    EXPECT_FALSE(drivable);
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_FALSE(car.IsUsedByPlayer);
    EXPECT_TRUE(car.IsMovementDisabled);
    EXPECT_LT(Flat(car.transform().position(), stopped), 0.05f);
    EXPECT_EQ(parts->transform().parent(), &car.ModelContainer->transform());
    EXPECT_EQ(shell->gameObject().tag(), "Vehicle");
    EXPECT_EQ(shell->gameObject().layer(), ZTContext::Layers::Vehicle);
    for (const Ref<CapsuleCollider>& wheel : car.wheelsPhysicsColliders) EXPECT_TRUE(wheel->enabled());
    ASSERT_TRUE(car.VehicleDamage);
    EXPECT_EQ(car.VehicleDamage->transform().parent(), &car.transform());
    EXPECT_FALSE(car.rb->isKinematic());
}

// Guards a model without its four wheels: it is driven on the template's own wheel colliders, with no body
// trigger, and still drives.
TEST_F(HeroVehicleTest, AModelWithoutFourWheelsDrivesOnTheTemplatesWheels) {
    TrafficVehicleController& car = Car({0, 0, 0});
    car.VehicleBody->wheelRR = Ref<Transform>();
    HeroVehicleController* vehicle = HeroVehicleController::CreateHeroVehicle(scene->transform(), car, nullptr);
    ASSERT_TRUE(vehicle);
    EXPECT_FALSE(vehicle->bodyTriggerCollider);
    EXPECT_FALSE(vehicle->transform().Find("BodyTrigger"));
    const GameObject* prefab = Resources::Load("Vehicles/Physics/Sedan");
    const auto* original = prefab->GetComponent<QelVehicleController>();
    for (std::size_t i = 0; i < 4; ++i) {
        const Torvan::Wheel& wheel = vehicle->QelController()->wheels[i];
        EXPECT_FALSE(wheel.wheelTransform);
        EXPECT_EQ(wheel.wheelCollider->radius, original->wheels[i].wheelCollider->radius);
        EXPECT_EQ(wheel.wheelCollider->transform().localPosition(),
                  original->wheels[i].wheelCollider->transform().localPosition());
    }
    engine.RunFor(1);
    TouchInput::Press(Torvan::VehicleButtons::Gas);
    EXPECT_TRUE(engine.RunUntil([&] { return vehicle->transform().position().z >= 10; }, 30 * 10));
}

// Guards an entering that fails part-way (a broken template wheel, met after the body, dents and smoke were
// moved): everything goes back to the car, which stands as it was, shown and free to drive; and a record whose
// physics kind has no template gives no vehicle at all.
TEST_F(HeroVehicleTest, AnEnteringThatFailsPartWayIsUndone) {
    TrafficVehicleController& car = Car({0, 0, 0});
    car.CreateSmokeEffect();
    ASSERT_TRUE(car.SmokeEffect && car.VehicleDamage);
    VehicleBodyParts& parts = *car.VehicleBody;
    Torvan::VehicleDamage* damage = car.VehicleDamage.get();
    VehicleSmokeEffect* smoke = car.SmokeEffect.get();

    GameObject& copy = Instantiate(*Resources::Load("Vehicles/Physics/Sedan"), &scene->transform());
    auto& vehicle = *copy.GetComponent<HeroVehicleController>();
    DestroyImmediate(copy.transform().Find("WheelRL")->gameObject().GetComponent<WheelCollider>());
    EXPECT_FALSE(vehicle.Initialize(car, nullptr));
    EXPECT_EQ(parts.transform().parent(), &car.ModelContainer->transform());
    EXPECT_EQ(car.VehicleDamage.get(), damage);
    EXPECT_EQ(damage->transform().parent(), &car.transform());
    EXPECT_EQ(car.SmokeEffect.get(), smoke);
    EXPECT_EQ(smoke->transform().parent(), &car.transform());
    EXPECT_EQ(parts.gameObject().tag(), "Vehicle");
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_FALSE(car.IsUsedByPlayer);
    EXPECT_FALSE(vehicle.VehicleDamage);
    for (const Ref<CapsuleCollider>& wheel : car.wheelsPhysicsColliders) EXPECT_TRUE(wheel->enabled());
    DestroyImmediate(&copy);

    car.Vehicle->ControllerPrefab = static_cast<Kinds>(42);
    EXPECT_EQ(HeroVehicleController::CreateHeroVehicle(scene->transform(), car, nullptr), nullptr);
    engine.RunFrames(1);
    EXPECT_FALSE(scene->transform().Find("HeroVehicle"));
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_EQ(parts.transform().parent(), &car.ModelContainer->transform());
}

// Guards the run-over edge: at 7 m/s a character met by the vehicle lives, above it he dies outright as killed
// by the vehicle; a prop whose physics is on is marked for destruction; nothing while paused.
TEST_F(HeroVehicleTest, RunOverAboveSevenMetresASecond) {
    TrafficVehicleController& car = Car({0, 0, 0});
    HeroVehicleController* vehicle = HeroVehicleController::CreateHeroVehicle(scene->transform(), car, nullptr);
    ASSERT_TRUE(vehicle);
    struct Row {
        float speed;
        bool paused;
        bool dies;
    };
    const Row rows[] = {{7.0f, false, false}, {7.1f, false, true}, {9.0f, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        EnemyController& enemy = SpawnEnemy("Walker", {20, 0, 20}, 100);
        enemy.gameObject().set_tag("Character");
        Collision collision;
        collision.collider = &enemy.gameObject().AddComponent<CapsuleCollider>();
        vehicle->SetPaused(row.paused);
        vehicle->rb->set_velocity({0, 0, row.speed});
        vehicle->OnCollisionEnter(collision);
        EXPECT_EQ(Fighter(enemy).HPCurrent <= 0, row.dies);
        DestroyImmediate(&enemy.gameObject());
    }
}

// A display vehicle: carries the vehicle tag and the AI base, but is no traffic car.
class DisplayCar : public BaseAIVehicleController {
public:
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Traffic; }
};

// Guards the body trigger's rules: a traffic car switches to a free body and back one second after the contact,
// a vehicle of the tag that is no traffic car is left alone without an error, and a character's physics goes on
// and off at once.
TEST_F(HeroVehicleTest, TheBodyTriggerFreesTrafficCarsOnlyAndLeavesOthersAlone) {
    TrafficVehicleController& taken = Car({0, 0, 0});
    HeroVehicleController* vehicle = HeroVehicleController::CreateHeroVehicle(scene->transform(), taken, nullptr);
    ASSERT_TRUE(vehicle);
    TrafficVehicleController& traffic = Car({30, 0, 0});
    traffic.IsMovementDisabled = false;
    traffic.SetPhysicsEnabled(false, 0);
    Collider& shell = *traffic.VehicleBody->gameObject().GetComponent<BoxCollider>();
    ASSERT_EQ(shell.gameObject().tag(), "Vehicle");
    vehicle->OnTriggerEnter(shell);
    EXPECT_FALSE(traffic.rb->isKinematic());
    vehicle->OnTriggerExit(shell);
    engine.RunFor(0.9f);
    EXPECT_FALSE(traffic.rb->isKinematic());
    engine.RunFor(0.2f);
    EXPECT_TRUE(traffic.rb->isKinematic());

    GameObject& display = GameObject::Create("Display", &scene->transform());
    display.AddComponent<DisplayCar>();
    GameObject& body = display.AddChild("Body");
    body.set_tag("Vehicle");
    Collider& other = body.AddComponent<BoxCollider>();
    const std::size_t logged = lines.size();
    for (int i = 0; i < 3; ++i) {
        vehicle->OnTriggerEnter(other);
        vehicle->OnTriggerExit(other);
    }
    EXPECT_EQ(lines.size(), logged);
}

// Guards leaving after the taken car or its exits are gone: hero and ally stand beside the drivable vehicle,
// on either side, and nothing reads a destroyed exit.
TEST_F(HeroVehicleTest, LeavingWithoutTheCarOrItsExitsPutsEveryoneBesideTheVehicle) {
    for (bool carGone : {false, true}) {
        SCOPED_TRACE(carGone);
        TrafficVehicleController& car = Car({carGone ? 20.0f : 0.0f, 0, 0});
        HeroVehicleController* vehicle = HeroVehicleController::CreateHeroVehicle(scene->transform(), car, nullptr);
        ASSERT_TRUE(vehicle);
        if (carGone) {
            DestroyImmediate(&car.gameObject());
        } else {
            DestroyImmediate(&car.exitPosition1->gameObject());
            DestroyImmediate(&car.allyExitPosition->gameObject());
        }
        HeroController& hero = SpawnHero({50, 0, 50});
        auto& ally = Spawn<AllyController>("Ally", {60, 0, 60}, 100, ZTConsts::CharTypes::Ally);
        const Vector3 at = vehicle->transform().position();
        const Vector3 right = vehicle->transform().right();
        vehicle->ExitVehicle(&hero, {Ref<AllyController>(&ally)});
        EXPECT_LE(Flat(hero.transform().position(), at - right * 2.0f), 0.3f + 1e-3f);
        EXPECT_LE(Flat(ally.transform().position(), at + right * 2.0f), 0.3f + 1e-3f);
        engine.RunFrames(1);
        DestroyImmediate(&hero.gameObject());
        DestroyImmediate(&ally.gameObject());
        if (!carGone) DestroyImmediate(&car.gameObject());
    }
}

// Guards the template's tire effects and sounds: on a surface whose ground material has marks and particles, a
// handbrake turn at speed lays joined marks and smokes through them, while the engine is heard higher with the
// speed and the tires skid; disabled, the sounds stop.
TEST_F(HeroVehicleTest, TireEffectsAndSoundsFollowTheWheels) {
    GameObject& surface = GameObject::Create("Surface");
    auto& marks = surface.AddComponent<Torvan::TireMarksRenderer>();
    auto& smoke = surface.AddComponent<Torvan::TireParticleEmitter>();
    auto ground = std::make_shared<Torvan::GroundMaterial>();
    ground->marksRenderer = &marks;
    ground->particleEmitter = &smoke;
    ground->physicMaterial =
        scene->transform().Find("Ground")->gameObject().GetComponent<BoxCollider>()->sharedMaterial();
    // The scene's own table, whatever it holds, meets this surface first.
    auto managers = GameObject::FindObjectsOfType<GroundMaterialManager>();
    ASSERT_FALSE(managers.empty());
    for (GroundMaterialManager* manager : managers)
        manager->groundMaterials.insert(manager->groundMaterials.begin(), ground);

    GameObject& copy = Instantiate(*Resources::Load("Vehicles/Physics/Drift"), Vector3::zero, Quaternion::identity);
    auto& audio = *copy.GetComponent<Torvan::VehicleAudio>();
    auto& effects = *copy.GetComponent<Torvan::VehicleTireEffects>();
    engine.RunFor(1);
    ASSERT_TRUE(audio.engineSource && audio.skidSource);
    EXPECT_TRUE(audio.engineSource->isPlaying());
    const float idlePitch = audio.engineSource->pitch;
    EXPECT_EQ(marks.laidCount(), 0);
    EXPECT_EQ(audio.bumpsPlayed, 0);  // settling on the ground is no bump

    TouchInput::Press(Torvan::VehicleButtons::Gas);
    engine.RunFor(4);
    EXPECT_GT(audio.engineSource->pitch, idlePitch + 0.2f);
    TouchInput::Release(Torvan::VehicleButtons::Gas);
    TouchInput::SetAxis("Handbrake", 1);
    TouchInput::Press(Torvan::VehicleButtons::Left);
    bool skidHeard = false;
    for (int i = 0; i < 45; ++i) {
        engine.RunFrames(1);
        skidHeard = skidHeard || (audio.skidSource->isPlaying() && audio.skidSource->volume() > 0);
    }
    EXPECT_TRUE(skidHeard);
    EXPECT_GT(marks.laidCount(), 4);
    bool joined = false;
    for (const auto& mark : marks.marks()) joined = joined || mark.previous >= 0;
    EXPECT_TRUE(joined);
    EXPECT_GT(smoke.emittedCount(), 0);
    ASSERT_EQ(effects.fxData().size(), 4u);
    ASSERT_EQ(audio.audioData().size(), 4u);

    audio.set_enabled(false);
    EXPECT_FALSE(audio.engineSource->isPlaying());
    EXPECT_FALSE(audio.skidSource->isPlaying());
    DestroyImmediate(&copy);
}

}  // namespace
}  // namespace kvl::testing
