/*
 * Turns axes, touch buttons and keys into the four driving inputs of a vehicle controller. Each
 * physics step FixedUpdate passes the controller's speed to ReadValues, which reads the demands
 * and settles throttle and brake by the chosen mode, and then writes the result to the controller.
 * The reset key takes a separate path: Update notes the press and the next FixedUpdate with a
 * controller carries it out.
 */
#include "vehicles/physics/VehicleStandardInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(VehicleStandardInput);

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The named axis, plus one for the button that pushes it up and minus one for the one that pushes it down.
float Axis(const std::string& axis, const char* plus, const char* minus) {
    // An empty axis name switches the axis off and leaves just the buttons. The sum can pass 1, so
    // callers clamp it.
    float value = axis.empty() ? 0.0f : TouchInput::GetAxis(axis);
    if (plus && TouchInput::GetButton(plus)) value += 1;
    if (minus && TouchInput::GetButton(minus)) value -= 1;
    return value;
}
}  // namespace

VehicleStandardInput::Values VehicleStandardInput::ContinuousForwardAndReverse(float speed, float forward,
                                                                               float reverse) {
    Values v;
    // The reverse demand brakes while the vehicle rolls forward and drives backwards once it has
    // nearly stopped. With reverse at 1, speed 5 gives brake 1, and speed 0.05 gives throttle -1.
    if (speed > 0.1f) {
        v.throttle = forward;
        v.brake = reverse;
    } else if (reverse > 0.1f) {
        v.throttle = -reverse;
    } else if (forward <= 0.1f) {
        // Neither: coasting to a stop.
    } else if (speed < -0.1f) {
        // Stopping a backward roll before driving on.
        v.brake = forward;
    } else {
        v.throttle = forward;
    }
    return v;
}

VehicleStandardInput::Values VehicleStandardInput::ReadValues(float speed) const {
    const float steer = std::clamp(Axis(steerAxis, VehicleButtons::Right, VehicleButtons::Left), -1.0f, 1.0f);
    const float handbrake = Clamp01(Axis(handbrakeAxis, nullptr, nullptr));
    float forward = 0, reverse = 0;
    if (throttleAndBrakeInput == ThrottleAndBrakeInput::SeparateAxes) {
        forward = Clamp01(Axis(throttleAxis, VehicleButtons::Gas, nullptr));
        reverse = Clamp01(Axis(brakeAxis, VehicleButtons::Brake, nullptr));
    } else {
        // One signed axis carries both demands: -0.6 becomes forward 0 and reverse 0.6. Gas and
        // brake buttons held together cancel out.
        const float a = Axis(throttleAndBrakeAxis, VehicleButtons::Gas, VehicleButtons::Brake);
        forward = Clamp01(a);
        reverse = Clamp01(-a);
    }
    Values v;
    if (continuousForwardAndReverse) {
        v = ContinuousForwardAndReverse(speed, forward, reverse);
    } else if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) {
        v.throttle = -reverse;
    } else {
        v.throttle = forward;
        v.brake = reverse;
    }
    v.steer = steer;
    v.handbrake = handbrake;
    return v;
}

void VehicleStandardInput::Update() {
    // Latched because a key press is reported for one frame only, and that frame may hold no
    // physics step. Without a controller the request stays pending.
    if (Input::GetKeyDown(resetVehicleKey)) m_doReset = true;
}

void VehicleStandardInput::FixedUpdate() {
    QelVehicleController* controller = target.get();
    if (!controller) return;
    const Values v = ReadValues(controller->speed());
    controller->steerInput = v.steer;
    controller->throttleInput = v.throttle;
    controller->brakeInput = v.brake;
    controller->handbrakeInput = v.handbrake;
    if (m_doReset) {
        controller->ResetVehicle();
        m_doReset = false;
    }
}

}  // namespace kvl::Torvan
