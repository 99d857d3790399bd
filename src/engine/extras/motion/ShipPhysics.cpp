/*
 * Applies thrust and turning torque to a boat's rigid body, one call per fixed step. The steering
 * values come from a shared axis source or, when reading axes is off, from whoever set the public
 * fields. Forces go to the body found on this object or above it.
 */
#include "engine/extras/motion/ShipPhysics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShipPhysics);

namespace {
// The touch controls' axes unless a game sets another source (a bot, a test).
std::function<float(std::string_view)>& AxisSource() {
    // Built on first use and shared by all ships, so setting another source changes the input of
    // every ship that reads axes.
    static std::function<float(std::string_view)> source = [](std::string_view axis) {
        return TouchInput::GetAxis(axis);
    };
    return source;
}
}  // namespace

void ShipPhysics::SetAxisSource(std::function<float(std::string_view)> source) { AxisSource() = std::move(source); }

void ShipPhysics::Awake() {
    if (!rigidbody) rigidbody = GetComponentInParent<Rigidbody>();
}

void ShipPhysics::PhysicsStep() {
    // Looks again in case no body was found in Awake or the reference has since become empty.
    if (!rigidbody) rigidbody = GetComponentInParent<Rigidbody>();
    Rigidbody* rb = rigidbody.get();
    if (!rb || rb->isKinematic()) return;
    if (readInputAxes && AxisSource()) {
        steer = AxisSource()("Horizontal");
        throttle = AxisSource()("Vertical");
    }
    // Only local copies are limited; the public fields keep the raw values.
    float s = std::clamp(steer, -1.0f, 1.0f);
    float th = std::clamp(throttle, -1.0f, 1.0f);
    Vector3 forward = rb->transform().forward();
    // Signed speed along the bow, so sideways drift does not count. With maxSpeed 8 and a speed of
    // 9, full throttle adds nothing, while throttle -0.5 still brakes with 2500 N at the default
    // thrust.
    float speed = Vector3::Dot(rb->velocity(), forward);
    // Thrust stops at the top speed in the direction it pushes.
    if ((th > 0 && speed < maxSpeed) || (th < 0 && speed > -maxSpeed)) rb->AddForce(forward * (thrust * th));
    if (s != 0) rb->AddTorque(rb->transform().up() * (turnTorque * s));
}

void ShipPhysics::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    Read(p, "thrust", thrust);
    Read(p, "turnTorque", turnTorque);
    Read(p, "maxSpeed", maxSpeed);
    Read(p, "steer", steer);
    Read(p, "throttle", throttle);
    Read(p, "readInputAxes", readInputAxes);
}

}  // namespace kvl
