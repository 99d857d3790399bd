#include <cmath>

#include <gtest/gtest.h>

#include "VehicleTestSupport.h"
#include "engine/math/Mathf.h"
#include "vehicles/physics/CommonTools.h"

namespace kvl::testing {
namespace {

using Torvan::CommonTools;
using Torvan::WheelData;

// Guards the balance helpers: front and rear shares at the ends and the middle of the bias.
TEST(TireModelHelpers, BalancedValuesSplitBetweenFrontAndRear) {
    struct Case {
        float bias, position, balanced, ramp;
    };
    for (Case c : {Case{0, 0, 20, 10}, Case{0, 1, 0, 0}, Case{0.5f, 0, 10, 10}, Case{0.5f, 1, 10, 10}, Case{1, 0, 0, 0},
                   Case{1, 1, 20, 10}}) {
        SCOPED_TRACE(::testing::Message() << "bias " << c.bias << " position " << c.position);
        EXPECT_FLOAT_EQ(QelVehicleController::GetBalancedValue(10, c.bias, c.position), c.balanced);
        EXPECT_FLOAT_EQ(QelVehicleController::GetRampBalancedValue(10, c.bias, c.position), c.ramp);
    }
}

// Guards the force curve: straight at 0.5, bent either way, odd in x, and the kept exponent reused for the
// same bias instead of taking the logarithm again.
TEST(TireModelHelpers, BiasedLerpBendsTheCurveAndReusesItsExponent) {
    CommonTools::BiasLerpContext context;
    EXPECT_FLOAT_EQ(CommonTools::BiasedLerp(0.3f, 0.5f, context), 0.3f);
    EXPECT_NEAR(CommonTools::BiasedLerp(0.5f, 0.25f, context), 0.25f, 1e-4f);  // exponent 2
    EXPECT_NEAR(context.lastExponent, 2, 1e-4f);
    EXPECT_NEAR(CommonTools::BiasedLerp(0.5f, 0.75f, context), 0.75f, 1e-4f);  // mirrored
    EXPECT_NEAR(CommonTools::BiasedLerp(-0.5f, 0.25f, context), -0.25f, 1e-4f);
    EXPECT_EQ(CommonTools::BiasedLerp(0, 0.25f, context), 0);
    EXPECT_EQ(CommonTools::BiasedLerp(1.5f, 0.25f, context), 1);
    context.lastBias = 0.25f;
    context.lastExponent = 3;  // a kept exponent is trusted for its bias
    EXPECT_NEAR(CommonTools::BiasedLerp(0.5f, 0.25f, context), 0.125f, 1e-5f);
    EXPECT_NEAR(CommonTools::Lin2Log({0, 0, 10}).z, std::log(11.0f), 1e-5f);
    EXPECT_EQ(CommonTools::Lin2Log({0, 0, 0}), Vector3::zero);
}

// Guards the slip helpers around the 0.01 m/s threshold below which a wheel counts as still.
TEST(TireModelHelpers, SlipAngleAndCombinedSlipTreatANearlyStillWheelAsStill) {
    EXPECT_EQ(QelVehicleController::ComputeSlipAngle({0.005f, 0.005f}), 0);
    EXPECT_NEAR(QelVehicleController::ComputeSlipAngle({0.02f, -0.02f}), Mathf::PI / 4, 1e-5f);
    EXPECT_FLOAT_EQ(QelVehicleController::ComputeCombinedSlip({0.005f, 0}, {3, 4}), 5);
    EXPECT_NEAR(QelVehicleController::ComputeCombinedSlip({0.02f, 0}, {3, 4}), 5, 1e-5f);
    EXPECT_NEAR(QelVehicleController::ComputeCombinedSlip({0, 0.02f}, {3, 4}), 4, 1e-5f);
}

// A grounded wheel record as the tire model meets it: 3,000 N of load, rolling as fast as it moves.
WheelData GroundedWheel(bool drive, bool brake, bool handbrake, float forwardSpeed = 0) {
    WheelData wd;
    wd.wheel.drive = drive;
    wd.wheel.brake = brake;
    wd.wheel.handbrake = handbrake;
    wd.grounded = true;
    wd.downforce = 3000;
    wd.hit.force = 3000;
    wd.positionRatio = 1;
    wd.localVelocity = {0, forwardSpeed};
    wd.angularVelocity = forwardSpeed / 0.35f;
    return wd;
}

// Guards the demand and the choice of brake: rolling resistance brakes lightly with no input, a
// handbrake-only wheel takes the handbrake's settings, and equal inputs on a wheel with both go to the
// handbrake.
TEST(TireModel, DemandAndBrakeFollowTheInputsAndTheWheelsFlags) {
    struct Case {
        const char* name;
        float throttle, brake, handbrake;
        bool brakeFlag, handbrakeFlag;
        float demand, brakeSlip;
    };
    for (Case c :
         {Case{"no input", 0, 0, 0, true, false, -0.05f, 2}, Case{"full throttle", 1, 0, 0, true, false, 1, 2},
          Case{"full brake", 0, 1, 0, true, false, -1, 2}, Case{"handbrake only", 0, 0, 1, false, true, -1, 10},
          Case{"both, equal", 0, 0.5f, 0.5f, true, true, -0.525f, 10},
          Case{"both, brake above", 0, 0.6f, 0.5f, true, true, -0.62f, 2}}) {
        SCOPED_TRACE(c.name);
        OpenController controller;
        controller.throttleInput = c.throttle;
        controller.brakeInput = c.brake;
        controller.handbrakeInput = c.handbrake;
        WheelData wd = GroundedWheel(true, c.brakeFlag, c.handbrakeFlag);
        auto brake = controller.ComputeBrake(wd);
        EXPECT_NEAR(controller.ComputeDemand(wd, brake), c.demand, 1e-5f);
        EXPECT_EQ(brake.slip, c.brakeSlip);
        EXPECT_EQ(brake.ratio, 1);
    }
    OpenController ratio;
    ratio.handbrakeMode = QelVehicleController::BrakeMode::Ratio;
    ratio.handbrakeInput = 1;
    WheelData rolling = GroundedWheel(false, false, true, -6);
    auto brake = ratio.ComputeBrake(rolling);
    EXPECT_EQ(brake.slip, 6);
    EXPECT_EQ(brake.ratio, 1);
}

// Guards the drive force: the curve below top speed (not when pushing against the motion), nothing exactly at
// it, a pull back above it, reverse pressed there added and clamped, and a top speed of 0 without a NaN.
TEST(TireModel, DriveForceFollowsTheCurveAndTheLimiter) {
    struct Case {
        const char* name;
        float speed, demanded, top, expected;
    };
    for (Case c : {Case{"half of top speed", 5, 1000, 10, 500},
                   Case{"rolling back, pushing forward", -5, 1000, 10, 1000}, Case{"at top speed", 10, 1000, 10, 0},
                   Case{"above top speed", 12, 1000, 10, -200}, Case{"above, reverse pressed", 12, -1000, 10, -1000},
                   Case{"far above, reverse pressed", 25, -1000, 10, -1000}, Case{"top 0, at rest", 0, 1000, 0, 0},
                   Case{"top 0, moving", 3, 1000, 0, -1000}}) {
        SCOPED_TRACE(c.name);
        OpenController controller;
        controller.maxSpeedForward = c.top;
        controller.SetMotion(c.speed);
        float f = controller.ComputeDriveForce(c.demanded, 1000);
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_NEAR(f, c.expected, 1e-3f);
    }
}

// Guards the steering: the limit at speed (asin(3 / (v × ratio))), the speed angle when larger, no limit
// standing still, and the assist steering into a slide.
TEST(TireModel, SteerAngleIsLimitedAtSpeedAndAssistedInASlide) {
    struct Case {
        const char* name;
        float speed, speedAngle;
        bool limit, assist;
        float expected;
    };
    for (Case c :
         {Case{"20 m/s, limited", 20, 0, true, false, 17.4576f}, Case{"20 m/s, sliding wider", 20, 25, true, false, 25},
          Case{"standing still", 0, 0, true, false, 35}, Case{"no limit", 20, 0, false, false, 35},
          Case{"assist into a slide", 20, -10, false, true, 35 - 5},
          Case{"assist below 2 degrees", 20, -2, false, true, 35}}) {
        SCOPED_TRACE(c.name);
        OpenController controller;
        controller.steerInput = 1;
        controller.steeringLimit = c.limit;
        controller.steeringAssist = c.assist;
        controller.SetMotion(c.speed, c.speedAngle);
        controller.ComputeSteerAngle();
        EXPECT_NEAR(controller.steerAngle(), c.expected, 1e-3f);
    }
}

// Guards the tire forces at their zeros: no grip, no load, a top speed of 0 and a wheel radius of 0 give
// finite forces and spin, never a NaN.
TEST(TireModel, ZeroGripLoadTopSpeedOrRadiusGiveFiniteForces) {
    struct Case {
        const char* name;
        float grip, load, top, radius;
    };
    for (Case c : {Case{"grip 0", 0, 3000, 10, 0.35f}, Case{"load 0", 1, 0, 10, 0.35f},
                   Case{"top speed 0", 1, 3000, 0, 0.35f}, Case{"radius 0", 1, 3000, 10, 0}}) {
        SCOPED_TRACE(c.name);
        for (float throttle : {1.0f, 0.0f}) {
            OpenController controller;
            controller.defaultGroundGrip = c.grip;
            controller.maxSpeedForward = c.top;
            controller.throttleInput = throttle;
            controller.SetMotion(0);
            WheelData wd = GroundedWheel(true, true, false);
            wd.localVelocity = {0.3f, 0};
            wd.downforce = c.load;
            controller.UpdateTireForces(wd, c.radius);
            EXPECT_TRUE(VehicleScene::Finite(wd.tireForce) && VehicleScene::Finite(wd.tireSlip) &&
                        VehicleScene::Finite(wd.rawTireForce) && VehicleScene::Finite(wd.dragForce));
            EXPECT_TRUE(std::isfinite(wd.angularVelocity));
        }
    }
}

// Guards traction control and the minimum slip: the driven wheel's tire slip never drops below 0.1 while a
// force is asked, and traction control spins it only 0.1 m/s over the ground.
TEST(TireModel, TractionControlHoldsTheDriveSlipDown) {
    OpenController controller;
    controller.throttleInput = 1;
    controller.maxDriveForce = 50000;  // far more than the tire passes: the wheel spins
    controller.SetMotion(0);
    WheelData wd = GroundedWheel(true, true, false);
    controller.UpdateTireForces(wd, 0.35f);
    EXPECT_NEAR(wd.tireSlip.y, 0.1f, 1e-5f);            // raised to the minimum, positive from zero
    EXPECT_NEAR(wd.angularVelocity * 0.35f, 4, 1e-3f);  // the full drive slip
    controller.tractionControl = true;
    controller.UpdateTireForces(wd, 0.35f);
    EXPECT_NEAR(wd.angularVelocity * 0.35f, 0.1f, 1e-3f);
}

}  // namespace
}  // namespace kvl::testing
