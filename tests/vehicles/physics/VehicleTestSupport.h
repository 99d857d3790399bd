#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl::testing {

using Torvan::QelVehicleController;

// Opens the controller's steps to the tests, and lets a test set the speed the tire model reads.
class OpenController : public QelVehicleController {
public:
    using QelVehicleController::ComputeBrake;
    using QelVehicleController::ComputeDemand;
    using QelVehicleController::ComputeDriveForce;
    using QelVehicleController::ComputeSteerAngle;
    using QelVehicleController::UpdateLocalFrame;
    using QelVehicleController::UpdateTireForces;
    void SetMotion(float speed, float speedAngle = 0) {
        m_speed = speed;
        m_speedAngle = speedAngle;
    }
};

// Writes the driving inputs every physics step before the vehicle's own step, as the driving input does.
class TestDriver : public Behaviour {
public:
    Ref<QelVehicleController> target;
    float throttle = 0, brake = 0, handbrake = 0, steer = 0;
    int ExecutionOrder() const override { return -10; }
    void FixedUpdate() override {
        if (!target) return;
        target->throttleInput = throttle;
        target->brakeInput = brake;
        target->handbrakeInput = handbrake;
        target->steerInput = steer;
    }
};

// Builders of a flat box ground and a 1,200 kg car on four wheel colliders run by the controller, in the
// running engine.
struct VehicleScene {
    struct Car {
        GameObject* object = nullptr;
        Rigidbody* body = nullptr;
        OpenController* controller = nullptr;
        TestDriver* driver = nullptr;
        std::vector<WheelCollider*> wheels;  // front-left, front-right, rear-left, rear-right
    };

    static GameObject& Box(const std::string& name, Vector3 position, Vector3 size,
                           Quaternion rotation = Quaternion::identity) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPositionAndRotation(position, rotation);
        o.AddComponent<BoxCollider>().set_size(size);
        return o;
    }

    // The car's template: every wheel brakes and drives, the front ones steer, the rear ones take the
    // handbrake. `build` adds to the car before the controller comes, `configure` adjusts the settings before
    // the controller is enabled.
    static Car MakeCar(Vector3 position, Quaternion rotation = Quaternion::identity,
                       const std::function<void(QelVehicleController&)>& configure = nullptr,
                       const std::function<void(GameObject&)>& build = nullptr) {
        Car car;
        GameObject& o = GameObject::Create("Car");
        o.SetActive(false);  // the controller meets its wheels when the car comes alive
        o.transform().SetPositionAndRotation(position, rotation);
        car.object = &o;
        car.body = &o.AddComponent<Rigidbody>();
        car.body->set_mass(1200);
        GameObject& body = o.AddChild("Body");
        body.transform().set_localPosition({0, 0.45f, 0});
        body.AddComponent<BoxCollider>().set_size({1.8f, 0.6f, 4});
        const Vector3 places[] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
        std::vector<Torvan::Wheel> wheels;
        for (int i = 0; i < 4; ++i) {
            GameObject& w = o.AddChild(i < 2 ? "FrontWheel" : "RearWheel");
            w.transform().set_localPosition(places[i]);
            auto& wc = w.AddComponent<WheelCollider>();
            wc.radius = 0.35f;
            car.wheels.push_back(&wc);
            Torvan::Wheel wheel;
            wheel.wheelCollider = &wc;
            wheel.steer = i < 2;
            wheel.drive = true;
            wheel.handbrake = i >= 2;
            wheels.push_back(wheel);
        }
        if (build) build(o);
        auto& controller = o.AddComponent<OpenController>();
        controller.wheels = wheels;
        controller.maxSpeedForward = 10;
        controller.maxDriveForce = 1500;
        if (configure) configure(controller);
        o.SetActive(true);
        car.controller = &controller;
        car.driver = &o.AddComponent<TestDriver>();
        car.driver->target = &controller;
        return car;
    }

    static void Ground() { Box("Ground", {0, -0.5f, 0}, {800, 1, 800}); }

    static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

// A fresh engine (30 frames a second, a fixed seed) for a vehicle scene.
class VehicleTest : public EngineTest, public VehicleScene {};

}  // namespace kvl::testing
