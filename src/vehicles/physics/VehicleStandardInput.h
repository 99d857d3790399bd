#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl::Torvan {

class QelVehicleController;

// The named inputs of the driving buttons of the touch controls, written by the action panel's buttons and
// read by the driving input.
struct VehicleButtons {
    static constexpr const char* Left = "VehicleLeft";
    static constexpr const char* Right = "VehicleRight";
    static constexpr const char* Gas = "VehicleGas";
    static constexpr const char* Brake = "VehicleBrake";
    static constexpr const char* EnterExit = "EnterExitVehicle";
};

// A physics template's driving input: every physics step it turns the axes of the touch-controls layer (the
// keyboard's on the desktop) and the driving buttons into the controller's steering, throttle, brake and
// handbrake, in one of two throttle modes, optionally reversing by holding the brake at a standstill; and it
// resets the vehicle on its key.
class VehicleStandardInput : public Behaviour {
public:
    enum class ThrottleAndBrakeInput { SingleAxis = 0, SeparateAxes = 1 };

    Ref<QelVehicleController> target;
    bool continuousForwardAndReverse = true;
    ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
    std::string steerAxis = "Horizontal";
    std::string throttleAndBrakeAxis = "Vertical";
    std::string throttleAxis = "Throttle";
    std::string brakeAxis = "Brake";
    std::string handbrakeAxis = "Handbrake";
    KeyCode resetVehicleKey = KeyCode::R;

    /// The driving values of one step.
    struct Values {
        float steer = 0;
        float throttle = 0;
        float brake = 0;
        float handbrake = 0;
    };
    /// The throttle and brake from the forward and reverse demands at the controller's speed (continuous mode).
    static Values ContinuousForwardAndReverse(float speed, float forward, float reverse);
    /// The values this step's input gives at the controller's speed.
    Values ReadValues(float speed) const;

    /// Before the controller's own step, so that it drives on this step's values.
    int ExecutionOrder() const override { return -10; }
    void Update() override;
    void FixedUpdate() override;

private:
    bool m_doReset = false;
};

}  // namespace kvl::Torvan
