// The drivable vehicle's physics at the auto-play speed: one frame of time scale 12 runs 20 fixed steps, and the
// vehicle's share of the 33 ms frame is the figure, with the allocations of a step beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "AllocationCount.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl {

namespace {

// The controller timed around its own physics step, inside the engine's loop.
class TimedController : public Torvan::QelVehicleController {
public:
    void FixedUpdate() override {
        std::uint64_t allocations = bench::AllocationCount();
        auto start = std::chrono::steady_clock::now();
        QelVehicleController::FixedUpdate();
        nanoseconds += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ownAllocations += bench::AllocationCount() - allocations;
        ++steps;
    }
    double nanoseconds = 0;
    std::uint64_t ownAllocations = 0;
    std::uint64_t steps = 0;
};

// Feeds the inputs every step, as the driving input does: full throttle, steering round a circle.
class CircuitDriver : public Behaviour {
public:
    Ref<Torvan::QelVehicleController> target;
    int ExecutionOrder() const override { return -10; }
    void FixedUpdate() override {
        if (!target) return;
        target->throttleInput = 1;
        target->steerInput = 0.35f;
    }
};

GameObject& Box(Vector3 position, Vector3 size) {
    GameObject& o = GameObject::Create("Box");
    o.transform().set_position(position);
    o.AddComponent<BoxCollider>().set_size(size);
    return o;
}

// A flat ground with a ring of barriers round the circle the car drives, and a 1,200 kg car on four wheels.
TimedController& Circuit() {
    Box({0, -0.5f, 0}, {400, 1, 400});
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 16;
        Box({40 * std::cos(a), 0.5f, 40 * std::sin(a)}, {2, 1, 2});
    }
    GameObject& car = GameObject::Create("Car");
    car.SetActive(false);
    car.transform().set_position({0, 0.57f, 0});
    car.AddComponent<Rigidbody>().set_mass(1200);
    GameObject& body = car.AddChild("Body");
    body.transform().set_localPosition({0, 0.45f, 0});
    body.AddComponent<BoxCollider>().set_size({1.8f, 0.6f, 4});
    auto& controller = car.AddComponent<TimedController>();
    const Vector3 places[] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& w = car.AddChild("Wheel");
        w.transform().set_localPosition(places[i]);
        auto& wc = w.AddComponent<WheelCollider>();
        wc.radius = 0.35f;
        Torvan::Wheel wheel;
        wheel.wheelCollider = &wc;
        wheel.steer = i < 2;
        wheel.drive = true;
        wheel.handbrake = i >= 2;
        controller.wheels.push_back(wheel);
    }
    controller.processContacts = true;
    controller.maxSpeedForward = 15;
    controller.wheelPositionMode = Torvan::QelVehicleController::PositionMode::Fast;
    car.SetActive(true);
    car.AddComponent<CircuitDriver>().target = &controller;
    return controller;
}

void BM_DrivableVehicleFrameAtTimeScale12(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 12});
    TimedController& car = Circuit();
    Time::set_timeScale(12);
    engine.RunFrames(10);  // up to speed on the circle
    car.nanoseconds = 0;
    car.ownAllocations = 0;
    car.steps = 0;
    std::uint64_t allocations = bench::AllocationCount();
    double frameNs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        frameNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const double budgetNs = 1e9 / 30;
    const double steps = static_cast<double>(car.steps > 0 ? car.steps : 1);
    state.counters["steps_per_frame"] = steps / static_cast<double>(frames);
    state.counters["frame_share_pct"] = frameNs / static_cast<double>(frames) / budgetNs * 100;
    state.counters["controller_us_per_step"] = car.nanoseconds / steps / 1000;
    state.counters["controller_share_pct"] = car.nanoseconds / static_cast<double>(frames) / budgetNs * 100;
    state.counters["controller_allocs_per_step"] = static_cast<double>(car.ownAllocations) / steps;
    state.counters["frame_allocs_per_step"] = static_cast<double>(bench::AllocationCount() - allocations) / steps;
    Time::set_timeScale(1);
}
BENCHMARK(BM_DrivableVehicleFrameAtTimeScale12)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
