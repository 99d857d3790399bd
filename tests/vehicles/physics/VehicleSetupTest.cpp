#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VehicleTestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Mesh.h"

namespace kvl::testing {
namespace {

class VehicleSetupTest : public VehicleTest {
protected:
    VehicleSetupTest() { Ground(); }
};

// Guards the suspension fitted to the weight: a spring too weak for its share is raised to hold it at full
// travel, a strong one keeps its rate with the rest point it gives, and the lateral force acts at the height
// the rest point leaves.
TEST_F(VehicleSetupTest, SuspensionIsFittedToTheWeightOfEachWheel) {
    struct Case {
        float spring, expectedSpring, expectedTarget;
    };
    const float weight = 300 * 9.81f;  // a quarter of the car
    for (Case c : {Case{5000, weight / 0.3f, 1}, Case{35000, 35000, weight / 35000 / 0.3f}}) {
        SCOPED_TRACE(::testing::Message() << "spring " << c.spring);
        Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [&](QelVehicleController& q) {
            for (auto& w : q.wheels) w.wheelCollider->suspensionSpring.spring = c.spring;
        });
        for (WheelCollider* wc : car.wheels) {
            EXPECT_NEAR(wc->suspensionSpring.spring, c.expectedSpring, 1);
            EXPECT_NEAR(wc->suspensionSpring.targetPosition, c.expectedTarget, 1e-3f);
            EXPECT_EQ(wc->suspensionSpring.damper, 4500);
            EXPECT_EQ(wc->forwardFriction.stiffness, 0);
            EXPECT_EQ(wc->sidewaysFriction.stiffness, 0);
        }
        // The centre of mass sits at the wheels' height: the force acts a radius and the free travel above.
        EXPECT_NEAR(car.controller->wheelData()[0].forceDistance, 0.35f + 0.3f * (1 - c.expectedTarget), 1e-3f);
        DestroyImmediate(car.object);
    }
}

// Guards the vehicle frame and the centre of mass: the axles from the wheels, the centre between them by its
// position, and with every wheel on one axle (front equal to rear) a parametric position of 0.
TEST_F(VehicleSetupTest, CentreOfMassFollowsTheAxlesEvenWhenThereIsOnlyOne) {
    Car car = MakeCar({0, 0.57f, 0}, Quaternion::identity, [](QelVehicleController& q) {
        q.centerOfMassPosition = 0.75f;
        q.centerOfMassHeightOffset = 0.2f;
    });
    const auto& frame = car.controller->vehicleFrame();
    EXPECT_NEAR(frame.frontPosition, 1.4f, 1e-5f);
    EXPECT_NEAR(frame.rearPosition, -1.4f, 1e-5f);
    EXPECT_NEAR(frame.frontWidth, 0.8f, 1e-5f);
    EXPECT_NEAR((car.body->centerOfMass() - Vector3(0, 0.2f, 0.7f)).magnitude(), 0, 1e-5f);

    GameObject& marker = car.object->AddChild("CoM");
    marker.transform().set_localPosition({0, 0.3f, 0.5f});
    car.controller->centerOfMassTransform = &marker.transform();
    car.controller->FromTransformToParametricCoM();
    EXPECT_NEAR(car.controller->centerOfMassPosition, (0.5f + 1.4f) / 2.8f, 1e-5f);
    EXPECT_NEAR(car.controller->centerOfMassHeightOffset, 0.3f, 1e-5f);

    for (WheelCollider* wc : car.wheels) {  // every wheel on the front axle
        Vector3 p = wc->transform().localPosition();
        wc->transform().set_localPosition({p.x, p.y, 1});
    }
    car.controller->FromTransformToParametricCoM();
    EXPECT_EQ(car.controller->centerOfMassPosition, 0);
    car.controller->set_enabled(false);
    car.controller->set_enabled(true);
    EXPECT_EQ(car.controller->vehicleFrame().rearPosition, car.controller->vehicleFrame().frontPosition);
    EXPECT_NEAR(car.body->centerOfMass().z, 1, 1e-5f);
    for (const auto& wd : car.controller->wheelData()) EXPECT_EQ(wd.positionRatio, 1);
}

// Guards the holding force's ramp: a wheel on a 10° slope holds the whole pull of its load below 0.5 m/s,
// part of it at 0.75 m/s and none from 1 m/s, always cancelling its own sliding within the step.
TEST_F(VehicleSetupTest, RigForceHoldsOnTheSlopeOnlyAtLowSpeed) {
    Car car = MakeCar({0, 0.57f, 0});
    const float angle = 10 * Mathf::Deg2Rad;
    const Vector3 normal(0, std::cos(angle), -std::sin(angle));  // the ground rises toward +z
    const Vector3 forward(0, std::sin(angle), std::cos(angle));
    struct Case {
        float speed, ramp;
    };
    for (Case c : {Case{0.5f, 1}, Case{0.75f, (0.5625f - 1) / -0.75f}, Case{1, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.speed << " m/s");
        Torvan::WheelData wd = car.controller->wheelData()[0];
        wd.grounded = true;
        wd.hit.collider = nullptr;
        wd.hit.point = car.object->transform().position() - Vector3(0, 0.5f, 0);
        wd.hit.normal = normal;
        wd.hit.forwardDir = forward;
        wd.hit.sidewaysDir = Vector3::Cross(normal, forward);
        wd.hit.force = 2800;  // below the sprung mass's weight, so the load is the force's
        car.body->set_velocity(forward * c.speed);
        car.body->set_angularVelocity(Vector3::zero);
        car.controller->UpdateLocalFrame(wd, 300, 0.02f);
        const float load = 2800 / 9.81f * 0.5f;
        float slopePart = wd.localRigForce.y + wd.localVelocity.y * load / 0.02f;
        EXPECT_NEAR(wd.localVelocity.y, c.speed, 1e-4f);
        EXPECT_NEAR(slopePart, 2800 * std::tan(angle) * c.ramp, 1);  // up the slope, against the pull
        EXPECT_NEAR(wd.localRigForce.x, 0, 1e-2f);
    }
}

// Guards the set-up tools: a wheel collider is placed above its wheel by half its travel and sized to the
// wheel's meshes at their scale; a wheel that is no wheel, one without meshes and a missing transform are
// named.
TEST_F(VehicleSetupTest, WheelCollidersAreFittedToTheirWheelMeshes) {
    Car car = MakeCar({0, 0.57f, 0});
    std::vector<std::string> messages;
    EventToken token =
        Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& text) { messages.push_back(text); });
    auto wheelMesh = [&](const char* name, Vector3 place, Vector3 scale) {
        GameObject& w = car.object->AddChild(name);
        w.transform().set_localPosition(place);
        GameObject& mesh = w.AddChild("Mesh");
        mesh.transform().set_localScale(scale);
        mesh.AddComponent<MeshFilter>().set_sharedMesh(Mesh::CreatePrimitive("Cube"));
        return &w.transform();
    };
    Transform* round = wheelMesh("Round", {-0.8f, 0, 1.4f}, {0.3f, 0.8f, 0.8f});
    Transform* square = wheelMesh("Long", {0.8f, 0, 1.4f}, {0.3f, 0.8f, 1.2f});
    Transform* empty = &car.object->AddChild("Empty").transform();
    car.controller->wheels[0].wheelTransform = round;
    car.controller->wheels[1].wheelTransform = square;
    car.controller->wheels[2].wheelTransform = empty;
    car.controller->AdjustWheelColliders();
    token.Unsubscribe();
    EXPECT_NEAR(car.wheels[0]->radius, 0.4f, 1e-5f);
    EXPECT_NEAR((car.wheels[0]->transform().position() - (round->position() + Vector3(0, 0.15f, 0))).magnitude(), 0,
                1e-5f);
    EXPECT_NEAR(car.wheels[1]->radius, 0.4f, 1e-5f);  // the vertical extent, with a warning
    EXPECT_EQ(car.wheels[2]->radius, 0.35f);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0],
              "Car: The Wheel mesh might not be a correct wheel. The calculated radius is different "
              "along forward and vertical axis.");
    EXPECT_EQ(messages[1],
              "Car: Couldn't calculate radius. There are no meshes in the Wheel transform or its children");
    EXPECT_EQ(messages[2], "Car: A Wheel transform is required");
}

}  // namespace
}  // namespace kvl::testing
