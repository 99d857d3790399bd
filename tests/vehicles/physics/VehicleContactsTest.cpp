#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VehicleTestSupport.h"
#include "engine/runtime/Random.h"

namespace kvl::testing {
namespace {

class VehicleContactsTest : public VehicleTest {
protected:
    VehicleContactsTest() {
        Ground();
        wall = &Box("Wall", {0, 1, 10}, {10, 4, 1}).GetComponent<BoxCollider>()->gameObject();
    }
    // A collision with the wall in front, seen by the car: `points` contacts at its front, the wall's normal
    // facing the car, the car closing on it at `closing` m/s and the engine's relative velocity `relative`.
    Collision WallHit(Car& car, int points, float closing, Vector3 relative) {
        car.body->set_velocity({0, 0, closing});
        car.body->set_angularVelocity(Vector3::zero);
        Collision c;
        c.collider = wall->GetComponent<BoxCollider>();
        c.relativeVelocity = relative;
        for (int i = 0; i < points; ++i) {
            ContactPoint p;
            p.point = car.object->transform().TransformPoint({-0.5f + 0.5f * static_cast<float>(i), 0.45f, 2});
            p.normal = Vector3::back;
            p.otherCollider = c.collider;
            c.contacts.push_back(p);
        }
        return c;
    }
    Car ContactCar() {
        return MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& c) { c.processContacts = true; });
    }
    GameObject* wall = nullptr;
};

// Guards the impact rules: a collision beginning at 2.5 m/s counts as an impact although it closes at only
// 0.1 m/s, the same contact continuing is a drag, and one impact counts per collision however many points.
TEST_F(VehicleContactsTest, ABeginningAboveTheMinimumSpeedIsAnImpactAndItsContinuationADrag) {
    Car car = ContactCar();
    engine.RunFrames(1);
    QelVehicleController& c = *car.controller;
    c.impactInterval = 1000;  // keep the batch pending
    Collision begin = WallHit(car, 3, 0.1f, {0, 0, 2.5f});
    c.OnCollisionEnter(begin);
    EXPECT_EQ(c.pendingImpactCount(), 1);
    EXPECT_NEAR(c.localImpactVelocity().z, -2.5f, 1e-4f);  // into the car
    EXPECT_NEAR(c.localImpactPosition().z, 2, 1e-3f);
    EXPECT_NEAR(c.localImpactPosition().x, 0, 1e-3f);
    c.OnCollisionStay(begin);
    EXPECT_EQ(c.pendingImpactCount(), 1);
    EXPECT_GT(c.localDragVelocity().z, 0);  // scraping forward
    Collision slow = WallHit(car, 2, 0.1f, {0, 0, 1.5f});
    c.OnCollisionEnter(slow);
    EXPECT_EQ(c.pendingImpactCount(), 1);  // below the minimum speed and closing slowly: a drag
    c.OnCollisionEnter(WallHit(car, 4, 3, {0, 0, 3}));
    c.OnCollisionEnter(WallHit(car, 1, 3, {0, 0, 3}));
    EXPECT_EQ(c.pendingImpactCount(), 3);
}

// Guards the contact filter: a refused contact records neither impact nor drag, yet a strong beginning still
// keeps the wheels awake for 0.2 s.
TEST_F(VehicleContactsTest, ARefusedContactRecordsNothingButAStrongOneKeepsTheWheelsAwake) {
    Car car = ContactCar();
    QelVehicleController& c = *car.controller;
    engine.RunFor(3);  // standing still, braking with the rolling resistance: the wheels may sleep
    ASSERT_EQ(car.wheels[0]->motorTorque, 0);
    c.ShouldProcessContact = [](const Collision&) { return false; };
    Collision strong = WallHit(car, 2, 5, {0, 0, 5});
    car.body->set_velocity(Vector3::zero);
    c.OnCollisionEnter(strong);
    EXPECT_EQ(c.pendingImpactCount(), 0);
    EXPECT_EQ(c.localDragVelocity(), Vector3::zero);
    float hit = Time::time();
    engine.RunUntil([&] { return Time::time() >= hit + 0.1f; }, 20);
    EXPECT_GT(car.wheels[0]->motorTorque, 0);
    engine.RunUntil([&] { return Time::time() >= hit + 0.3f; }, 20);
    EXPECT_EQ(car.wheels[0]->motorTorque, 0);
}

// Guards the impact interval: with a fixed seed the next accepted impact comes after 0.2 × (1 + r) s, r the
// draw in [−0.4, 0.4] made when the previous one was accepted.
TEST_F(VehicleContactsTest, TheNextImpactComesAfterTheRandomisedInterval) {
    Car car = ContactCar();
    QelVehicleController& c = *car.controller;
    engine.RunFor(1);
    std::vector<float> times;
    c.onImpact += [&] { times.push_back(Time::time()); };
    Random::InitState(5);
    Random::State state = Random::state();
    Collision hit = WallHit(car, 1, 3, {0, 0, 3});
    while (times.size() < 2 && Time::time() < 10) {
        c.OnCollisionEnter(hit);
        car.body->set_velocity(Vector3::zero);
        engine.RunFrames(1);
    }
    ASSERT_EQ(times.size(), 2u);
    Random::set_state(state);
    float gap = 0.2f * (1 + Random::Range(-0.4f, 0.4f));
    EXPECT_GE(times[1] - times[0], gap - 1e-4f);
    EXPECT_LE(times[1] - times[0], gap + Time::fixedDeltaTime() + 1e-4f);
    EXPECT_EQ(c.pendingImpactCount(), 0);
}

// Guards the visible wheels: in Fast and in Accurate mode a resting wheel sits 0.95 of its radius above the
// ground, a wheel under its caliper gets only its spin, and a wheel collider switched off hides both.
TEST_F(VehicleContactsTest, VisibleWheelsFollowTheirCollidersAndHideWithThem) {
    for (auto mode : {QelVehicleController::PositionMode::Fast, QelVehicleController::PositionMode::Accurate}) {
        SCOPED_TRACE(mode == QelVehicleController::PositionMode::Fast ? "Fast" : "Accurate");
        GameObject* caliper = nullptr;
        GameObject* wheel = nullptr;
        GameObject* rearWheel = nullptr;
        Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [&](QelVehicleController& c) {
            c.wheelPositionMode = mode;
            caliper = &c.gameObject().AddChild("Caliper");
            wheel = &caliper->AddChild("WheelMesh");
            rearWheel = &c.gameObject().AddChild("RearMesh");
            c.wheels[0].caliperTransform = &caliper->transform();
            c.wheels[0].wheelTransform = &wheel->transform();
            c.wheels[2].wheelTransform = &rearWheel->transform();
        });
        car.driver->throttle = 0.3f;
        engine.RunFor(1);
        car.driver->throttle = 0;
        car.driver->brake = 1;
        engine.RunFor(2);
        ASSERT_TRUE(car.controller->wheelData()[0].isWheelChildOfCaliper);
        EXPECT_NEAR(caliper->transform().position().y, 0.95f * 0.35f, 0.01f);
        EXPECT_NEAR(caliper->transform().position().z, 1.4f + car.object->transform().position().z, 0.01f);
        EXPECT_EQ(wheel->transform().localPosition(), Vector3::zero);  // carried by the caliper
        EXPECT_NEAR(rearWheel->transform().position().y, 0.95f * 0.35f, 0.01f);
        EXPECT_NE(rearWheel->transform().localRotation(), Quaternion::identity);  // it rolled
        car.wheels[0]->gameObject().SetActive(false);
        engine.RunFrames(1);
        EXPECT_FALSE(caliper->activeSelf());
        EXPECT_FALSE(wheel->activeInHierarchy());
        EXPECT_TRUE(rearWheel->activeSelf());
        DestroyImmediate(car.object);
    }
}

// Guards the caliper placed under its wheel: the set-up warns and goes on.
TEST_F(VehicleContactsTest, ACaliperUnderItsWheelOnlyWarns) {
    std::vector<std::string> warnings;
    EventToken token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& text) {
        if (type == LogType::Warning && text.find("should not be child of wheel") != std::string::npos)
            warnings.push_back(text);
    });
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [&](QelVehicleController& c) {
        GameObject& wheel = c.gameObject().AddChild("WheelMesh");
        GameObject& caliper = wheel.AddChild("Caliper");
        c.wheels[0].wheelTransform = &wheel.transform();
        c.wheels[0].caliperTransform = &caliper.transform();
    });
    token.Unsubscribe();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "Car (QelVehicleController): caliper (Caliper) should not be child of wheel (WheelMesh).\nVisual issues "
              "will surely appear. Either make wheel child of caliper, or put both at the same level (siblings).");
    EXPECT_TRUE(car.controller->enabled());
    EXPECT_FALSE(car.controller->wheelData()[0].isWheelChildOfCaliper);
}

}  // namespace
}  // namespace kvl::testing
