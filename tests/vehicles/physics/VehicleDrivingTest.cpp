#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "VehicleTestSupport.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Random.h"

namespace kvl::testing {
namespace {

class VehicleDrivingTest : public VehicleTest {
protected:
    VehicleDrivingTest() { Ground(); }
    float Speed(const Car& car) { return car.controller->speed(); }
    // Runs scaled seconds of play.
    void Play(float seconds) {
        float end = Time::time() + seconds;
        engine.RunUntil([&] { return Time::time() >= end; }, static_cast<int>(seconds * 40 + 10));
    }
};

// Guards driving at both time scales: full throttle reaches the top speed and holds it, coasting slows the
// car, braking stops it.
TEST_F(VehicleDrivingTest, DrivesToTopSpeedCoastsAndBrakesToAStop) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(::testing::Message() << "time scale " << scale);
        Time::set_timeScale(scale);
        Car car = MakeCar({0, 0.57f, -250});
        Play(1);
        car.driver->throttle = 1;
        Play(12);
        EXPECT_NEAR(Speed(car), 10, 0.3f);
        float top = 0;
        for (int i = 0; i < 5; ++i) {
            Play(1);
            top = std::max(top, Speed(car));
        }
        EXPECT_NEAR(Speed(car), 10, 0.3f);
        EXPECT_LT(top, 10.2f);
        car.driver->throttle = 0;
        float before = Speed(car);
        Play(2);
        EXPECT_LT(Speed(car), before - 0.5f);
        EXPECT_GT(Speed(car), 1);  // rolling resistance is a light brake
        car.driver->brake = 1;
        Play(3);
        EXPECT_NEAR(car.body->velocity().magnitude(), 0, 0.05f);
        EXPECT_NEAR(car.object->transform().position().x, 0, 0.5f);  // straight on
        DestroyImmediate(car.object);
    }
    Time::set_timeScale(1);
}

// Guards holding on a slope: with no input the rolling brake of a template braking hard enough (600 N a wheel
// against 511 N of pull) keeps the car where it stands on 10°.
TEST_F(VehicleDrivingTest, NoInputHoldsTheCarOnATenDegreeSlope) {
    Quaternion tilt = Quaternion::Euler(-10, 0, 0);  // rising toward +z
    Box("Slope", {0, 5, 30}, {20, 1, 80}, tilt);
    Vector3 surface = Vector3(0, 5, 30) + tilt * Vector3(0, 0.5f, 0);
    Car car =
        MakeCar(surface + tilt * Vector3(0, 0.57f, 0), tilt, [](QelVehicleController& c) { c.maxBrakeForce = 12000; });
    Play(1.5f);
    Vector3 settled = car.object->transform().position();
    Play(5);
    EXPECT_LT((car.object->transform().position() - settled).magnitude(), 0.05f);
    EXPECT_LT(car.body->velocity().magnitude(), 0.05f);
}

// Guards the steering of the wheels: front ones turn with the input, rear steering wheels turn against them,
// and the car turns the way it is steered.
TEST_F(VehicleDrivingTest, RearSteeringWheelsTurnAgainstTheFront) {
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& c) {
        for (int i = 2; i < 4; ++i) c.wheels[static_cast<std::size_t>(i)].steer = true;
    });
    car.driver->steer = 1;
    car.driver->throttle = 0.5f;
    Play(3);
    EXPECT_GT(car.wheels[0]->steerAngle, 1);
    EXPECT_GT(car.wheels[1]->steerAngle, 1);
    EXPECT_LT(car.wheels[2]->steerAngle, -1);
    EXPECT_LT(car.wheels[3]->steerAngle, -1);
    EXPECT_NEAR(car.wheels[0]->steerAngle, -car.wheels[2]->steerAngle, 1e-3f);
    EXPECT_GT(car.object->transform().eulerAngles().y, 10);  // turned right
}

// Guards pausing: while paused the controller steps only on request, one physics step and then one frame
// update, in that order, and nothing after.
TEST_F(VehicleDrivingTest, SingleStepRunsOnePhysicsStepThenOneFrameUpdate) {
    Car car = MakeCar({0, 0.57f, 0});
    DestroyImmediate(car.driver);
    Play(0.5f);
    QelVehicleController& c = *car.controller;
    c.set_paused(true);
    c.steerInput = 1;
    c.throttleInput = 5;  // a step clamps it, a frame update steers the wheels
    Play(0.5f);
    EXPECT_EQ(c.throttleInput, 5);
    EXPECT_EQ(car.wheels[0]->steerAngle, 0);
    c.SingleStep();
    bool steeredBeforeStep = false;
    engine.RunUntil(
        [&] {
            steeredBeforeStep |= car.wheels[0]->steerAngle != 0 && c.throttleInput == 5;
            return c.throttleInput == 1;
        },
        10);
    EXPECT_FALSE(steeredBeforeStep);
    engine.RunUntil([&] { return car.wheels[0]->steerAngle != 0; }, 10);
    EXPECT_GT(car.wheels[0]->steerAngle, 0);
    c.throttleInput = 5;
    c.steerInput = -1;
    float angle = car.wheels[0]->steerAngle;
    Play(0.5f);
    EXPECT_EQ(c.throttleInput, 5);
    EXPECT_EQ(car.wheels[0]->steerAngle, angle);
}

// Guards the reset: a car lying on its roof stands upright again, lifted, and still.
TEST_F(VehicleDrivingTest, ResetVehicleRightsACarOnItsRoof) {
    Car car = MakeCar({0, 2, 0}, Quaternion::Euler(0, 30, 180));
    Play(3);
    ASSERT_LT(Vector3::Dot(car.object->transform().up(), Vector3::up), -0.9f);
    float height = car.object->transform().position().y;
    car.controller->ResetVehicle();
    engine.RunFrames(1);
    EXPECT_GT(Vector3::Dot(car.object->transform().up(), Vector3::up), 0.99f);
    EXPECT_GT(car.object->transform().position().y, height + 1.2f);
    Play(3);
    EXPECT_GT(Vector3::Dot(car.object->transform().up(), Vector3::up), 0.99f);
    EXPECT_LT(car.body->velocity().magnitude(), 0.1f);
}

// Guards casting past the vehicle: a ray from inside the car meets the wall beyond instead of the car's own
// bumper, and the car's colliders are on their layers again afterwards.
TEST_F(VehicleDrivingTest, RaycastOthersIgnoresTheVehiclesOwnColliders) {
    Box("Wall", {0, 1, 10}, {10, 4, 1});
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, nullptr, [](GameObject& o) {
        GameObject& bumper = o.AddChild("Bumper");
        bumper.transform().set_localPosition({0, 0.45f, 2.2f});
        bumper.AddComponent<BoxCollider>().set_size({1.8f, 0.4f, 0.3f});
    });
    const int vehicleLayer = 8;
    for (const Ref<Collider>& own : car.controller->ownColliders()) own->gameObject().set_layer(vehicleLayer);
    Vector3 from = car.object->transform().TransformPoint({0, 0.45f, 0});
    RaycastHit plain;
    ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, plain, 20));
    EXPECT_EQ(plain.collider->gameObject().name(), "Bumper");
    Vector3 hit = car.controller->RaycastOthers(from, from + Vector3(0, 0, 20), Physics::DefaultRaycastLayers);
    EXPECT_NEAR(hit.z, 9.5f, 0.01f);
    EXPECT_EQ(car.controller->RaycastOthers(from, from + Vector3(0, 0, 5), Physics::DefaultRaycastLayers).z,
              from.z + 5);
    EXPECT_NEAR(car.controller->SphereRaycastOthers(from, Vector3::forward, 0.2f, 20, Physics::DefaultRaycastLayers),
                9.5f - from.z - 0.2f, 0.01f);
    ASSERT_EQ(car.controller->ownColliders().size(), 2u);
    for (const Ref<Collider>& own : car.controller->ownColliders()) EXPECT_EQ(own->gameObject().layer(), vehicleLayer);
}

// Guards the crash report: driving into a wall raises onImpact once for the batch, with the controller as
// `current` only meanwhile, the impact at the car's front and its velocity pointing into the car.
TEST_F(VehicleDrivingTest, AWallCrashReportsAnImpactPointingIntoTheCar) {
    Box("Wall", {0, 1, 20}, {10, 4, 1});
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& c) {
        c.processContacts = true;
        c.maxSpeedForward = 15;
        c.maxDriveForce = 3000;
    });
    std::vector<Vector3> positions, velocities;
    bool currentWasThis = true;
    car.controller->onImpact += [&] {
        currentWasThis &= QelVehicleController::current() == car.controller;
        positions.push_back(car.controller->localImpactPosition());
        velocities.push_back(car.controller->localImpactVelocity());
    };
    car.driver->throttle = 1;
    engine.RunUntil([&] { return !positions.empty(); }, 600);
    ASSERT_FALSE(positions.empty());
    EXPECT_TRUE(currentWasThis);
    EXPECT_EQ(QelVehicleController::current(), nullptr);
    EXPECT_GT(positions[0].z, 1.5f);
    EXPECT_LT(velocities[0].z, -5);
    EXPECT_LT(std::fabs(velocities[0].x), 1);
}

// Guards the listener that ends the vehicle: one that destroys the car in onImpact leaves `current` cleared
// and the step touching nothing of it afterwards.
TEST_F(VehicleDrivingTest, AListenerDestroyingTheVehicleEndsTheStepCleanly) {
    Box("Wall", {0, 1, 12}, {10, 4, 1});
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& c) { c.processContacts = true; });
    Ref<GameObject> object(car.object);
    car.controller->onImpact += [&] {
        if (object) DestroyImmediate(object.get());
    };
    car.driver->throttle = 1;
    engine.RunUntil([&] { return !object; }, 600);
    EXPECT_FALSE(object);
    EXPECT_EQ(QelVehicleController::current(), nullptr);
    engine.RunFrames(5);
}

// Guards determinism: one seed gives one run of the car, step for step, at time scale 1 and at 12.
TEST(VehicleDeterminismTest, OneSeedGivesOnePhysicsDigest) {
    auto run = [](float scale) {
        Engine engine(EngineSettings{30.0f, 77});
        Time::set_timeScale(scale);
        VehicleScene::Ground();
        VehicleScene::Box("Wall", {5, 1, 15}, {14, 4, 1});
        auto car = VehicleScene::MakeCar({0, 0.57f, 0}, Quaternion::identity,
                                         [](QelVehicleController& c) { c.processContacts = true; });
        int impacts = 0;
        car.controller->onImpact += [&] { ++impacts; };
        car.driver->throttle = 1;
        car.driver->steer = 0.2f;
        engine.RunFrames(scale > 1 ? 20 : 240);
        Vector3 p = car.object->transform().position(), v = car.body->velocity();
        return std::make_tuple(engine.GetModule<PhysicsWorld>()->Digest(), p.x, p.z, v.x, v.z, impacts);
    };
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(::testing::Message() << "time scale " << scale);
        auto first = run(scale);
        EXPECT_EQ(first, run(scale));
        EXPECT_GT(std::get<5>(first), 0);  // the run ends in the wall
    }
    Time::set_timeScale(1);
}

// Moves a kinematic platform forward at a steady speed, through the physics.
class PlatformMover : public Behaviour {
public:
    void FixedUpdate() override {
        Rigidbody* rb = GetComponent<Rigidbody>();
        rb->MovePosition(rb->position() + Vector3(0, 0, 2) * Time::fixedDeltaTime());
    }
};

// Guards riding on a moving body: once the wheels stand on it the speed is measured against it and the braked
// car is carried along; when it is destroyed the speed is the car's own again.
TEST_F(VehicleDrivingTest, ACarOnAMovingPlatformMeasuresItsSpeedAgainstIt) {
    GameObject& platform = Box("Platform", {0, 0.5f, 0}, {20, 1, 60});
    platform.AddComponent<Rigidbody>().set_isKinematic(true);
    Car car = MakeCar({0, 1.57f, 0});
    car.driver->brake = 1;  // parked: the rolling brake alone would let the platform slide away under it
    Play(1);
    platform.AddComponent<PlatformMover>();
    Play(3);
    EXPECT_NEAR(car.body->velocity().z, 2, 0.1f);
    EXPECT_NEAR(Speed(car), 0, 0.1f);
    EXPECT_GT(car.object->transform().position().z, 4);
    DestroyImmediate(&platform);
    engine.RunFrames(2);
    EXPECT_NEAR(Speed(car), Vector3::Dot(car.body->velocity(), car.object->transform().forward()), 0.2f);
    Play(2);
    EXPECT_TRUE(Finite(car.body->velocity()));
}

// Guards the physics' zeros: a suspension distance, spring or wheel radius of 0, no grip and a top speed of 0
// drive a car without a NaN or an infinity reaching the body.
TEST_F(VehicleDrivingTest, ZeroSettingsNeverReachTheBodyAsNaN) {
    struct Case {
        const char* name;
        std::function<void(QelVehicleController&)> configure;
    };
    auto each = [](float WheelCollider::*field) {
        return [field](QelVehicleController& c) {
            for (auto& w : c.wheels) w.wheelCollider.get()->*field = 0;
        };
    };
    for (const Case& c : {Case{"suspension distance 0", each(&WheelCollider::suspensionDistance)},
                          Case{"radius 0", each(&WheelCollider::radius)},
                          Case{"spring 0",
                               [](QelVehicleController& q) {
                                   for (auto& w : q.wheels) w.wheelCollider->suspensionSpring.spring = 0;
                               }},
                          Case{"grip 0", [](QelVehicleController& q) { q.defaultGroundGrip = 0; }},
                          Case{"top speed 0", [](QelVehicleController& q) { q.maxSpeedForward = 0; }}}) {
        SCOPED_TRACE(c.name);
        Car car = MakeCar({0, 0.8f, 0}, Quaternion::identity, c.configure);
        car.driver->throttle = 1;
        car.driver->steer = 0.5f;
        Play(2);
        EXPECT_TRUE(Finite(car.body->velocity()) && Finite(car.object->transform().position()));
        for (const auto& wd : car.controller->wheelData()) {
            EXPECT_TRUE(Finite(wd.tireForce) && Finite(wd.localRigForce) && Finite(wd.tireSlip));
            EXPECT_TRUE(std::isfinite(wd.angularVelocity) && std::isfinite(wd.forceDistance));
        }
        DestroyImmediate(car.object);
    }
}

// Guards a wheel collider destroyed under a running controller: it counts as missing once, and the
// controller disables itself instead of touching it.
TEST_F(VehicleDrivingTest, ADestroyedWheelColliderDisablesTheController) {
    Car car = MakeCar({0, 0.57f, 0});
    Play(0.5f);
    int errors = 0;
    EventToken token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& text) {
        if (type == LogType::Error && text.find("A WheelCollider is missing") != std::string::npos) ++errors;
    });
    DestroyImmediate(car.wheels[1]);
    Play(0.5f);
    token.Unsubscribe();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(car.controller->enabled());
}

}  // namespace
}  // namespace kvl::testing
