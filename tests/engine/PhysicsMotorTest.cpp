#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/KinematicCharacterMotor.h"
#include "engine/extras/motion/ShipPhysics.h"
#include "engine/extras/motion/WaterLevel.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/scene/Instantiate.h"

namespace kvl::testing {
namespace {

// Counts the colliders a controller touched, once per Move.
class HitCounter : public Behaviour {
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        names.push_back(hit.gameObject()->name());
    }
    std::vector<std::string> names;
};

class MotorTest : public PhysicsTest {};

// Guards walking on flat ground: the motor moves the full distance, stays grounded and keeps its height.
TEST_F(MotorTest, WalksOnFlatGroundAtTheSameHeight) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    CharacterController& cc = Walker({0, 0, 0});
    float height = cc.transform().position().y;
    for (int i = 0; i < 100; ++i) cc.Move({0.1f, -0.1f, 0});
    EXPECT_NEAR(cc.transform().position().x, 10, 0.01f);
    EXPECT_NEAR(cc.transform().position().y, height, 0.01f);
    EXPECT_NEAR(height, 1 + cc.skinWidth(), 0.01f);
    EXPECT_TRUE(cc.isGrounded());
}

// Guards steps and slopes: steps up to stepOffset and slopes up to slopeLimit are climbed, the rest block.
TEST_F(MotorTest, ClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        const char* name;
        float step;   // height of a step, or 0 for a ramp
        float angle;  // ramp angle
        bool climbed;
    };
    for (Case c : {Case{"0.35 m step", 0.35f, 0, true}, Case{"0.45 m step", 0.45f, 0, false},
                   Case{"30° ramp", 0, 30, true}, Case{"50° ramp", 0, 50, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* obstacle;
        if (c.step > 0) {
            obstacle = &Box("Step", {5, c.step * 0.5f, 0}, {6, c.step, 6});
        } else {
            obstacle = &Box("Ramp", {0, 0, 0}, {10, 1, 6});
            Quaternion tilt = Quaternion::Euler(0, 0, c.angle);
            if ((tilt * Vector3::right).y < 0) tilt = Quaternion::Euler(0, 0, -c.angle);
            obstacle->transform().set_rotation(tilt);
            obstacle->transform().set_position(Vector3(2, 0, 0) - tilt * Vector3(-5, 0.5f, 0));
        }
        CharacterController& cc = Walker({0, 0, 0});
        bool sides = false;
        for (int i = 0; i < 50; ++i) sides |= HasFlag(cc.Move({0.1f, -0.1f, 0}), CollisionFlags::Sides);
        float x = cc.transform().position().x;
        if (c.climbed) {
            EXPECT_GT(x, 4.5f);
            EXPECT_GT(cc.transform().position().y, 1.3f);
        } else {
            EXPECT_LT(x, 2.0f);
            EXPECT_TRUE(sides);
        }
        for (GameObject* o : {&ground, obstacle, &cc.gameObject()}) DestroyImmediate(o);
    }
}

// Guards collide-and-slide: a long move into a wall stops a skin's width off it and keeps the tangential part.
TEST_F(MotorTest, StopsAtAWallAndSlidesAlongIt) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("Wall", {1.5f, 2, 0}, {1, 4, 20});
    CharacterController& cc = Walker({0, 0, 0});
    auto& counter = cc.gameObject().AddComponent<HitCounter>();
    CollisionFlags flags = cc.Move({2.7f, 0, 0.5f});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(cc.transform().position().x, 1 - cc.radius() - cc.skinWidth(), 0.02f);
    EXPECT_NEAR(cc.transform().position().z, 0.5f, 0.02f);
    // Each collider touched is reported once for the move: the wall and the ground.
    ASSERT_EQ(counter.names.size(), 2u);
    EXPECT_EQ(std::count(counter.names.begin(), counter.names.end(), "Wall"), 1);
    // A disabled controller does not move.
    cc.set_enabled(false);
    Vector3 before = cc.transform().position();
    EXPECT_EQ(cc.Move({0, 0, 1}), CollisionFlags::None);
    EXPECT_EQ(cc.transform().position(), before);
}

// Guards the rider's motor: forward input reaches top speed along the camera's yaw, and a jump shows for
// exactly one frame.
TEST_F(MotorTest, TheMotorRunsAlongTheCameraYawAndJumpsOnce) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    CharacterController& cc = Walker({0, 0, 0});
    cc.set_center({0, 1, 0});
    cc.transform().set_position({0, 0.1f, 0});
    auto& motor = cc.gameObject().AddComponent<KinematicCharacterMotor>();
    Quaternion camera = Quaternion::Euler(20, 90, 0);  // looking down a little, toward +x
    bool jump = false;
    Drive([&] { motor.SetInputs(1, 0, camera, jump, false, false); });
    engine.RunFor(2);
    EXPECT_TRUE(motor.isGrounded());
    EXPECT_NEAR(motor.velocity().magnitude(), motor.maxStableMoveSpeed, motor.maxStableMoveSpeed * 0.05f);
    EXPECT_NEAR(motor.velocity().x, motor.maxStableMoveSpeed, motor.maxStableMoveSpeed * 0.05f);
    EXPECT_NEAR(Vector3::Angle(cc.transform().forward(), Vector3::right), 0, 2);
    jump = true;
    engine.RunFrames(1);
    EXPECT_TRUE(motor.jumpedThisFrame());
    jump = false;
    engine.RunFrames(1);
    EXPECT_FALSE(motor.jumpedThisFrame());
    EXPECT_FALSE(motor.isGrounded());
    EXPECT_TRUE(engine.RunUntil([&] { return motor.isGrounded(); }, 200));
}

// Guards the wheels: a car settles on its springs with the game's weight per wheel, and with stiffness 0 no
// wheel force resists a sideways push.
TEST_F(MotorTest, ACarSettlesOnFourWheelsAndMeetsNoTyreForce) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject& car = Box("Car", {0, 1, 0}, {1.8f, 0.5f, 4});
    Rigidbody& rb = Body(car, 1200);
    std::vector<WheelCollider*> wheels;
    for (Vector3 p : {Vector3(-0.8f, -0.3f, 1.4f), Vector3(0.8f, -0.3f, 1.4f), Vector3(-0.8f, -0.3f, -1.4f),
                      Vector3(0.8f, -0.3f, -1.4f)}) {
        GameObject& w = car.AddChild("Wheel");
        w.transform().set_localPosition(p);
        auto& wc = w.AddComponent<WheelCollider>();
        wc.radius = 0.35f;
        wc.forwardFriction.stiffness = 0;
        wc.sidewaysFriction.stiffness = 0;
        wheels.push_back(&wc);
    }
    engine.RunFor(3);
    float weight = 1200 * 9.81f / 4;
    for (WheelCollider* wc : wheels) {
        WheelHit hit;
        ASSERT_TRUE(wc->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, weight, weight * 0.02f);
        EXPECT_NEAR(wc->compression(), hit.force / wc->suspensionSpring.spring, hit.force / 35000 * 0.02f);
        EXPECT_NEAR(wc->sprungMass(), 300, 1);
    }
    rb.set_velocity({3, 0, 2});
    engine.RunFor(1);
    EXPECT_NEAR(rb.velocity().x, 3, 0.05f);
    EXPECT_NEAR(rb.velocity().z, 2, 0.05f);
}

// Guards the sprung mass on an uneven car: the enabled wheels' shares add up to the mass and balance at the
// centre of mass, a wheel on an inactive object takes no share, and asking again gives the same bits.
TEST_F(MotorTest, SprungMassBalancesAtTheCentreOfMassOverTheEnabledWheels) {
    GameObject& car = Box("Car", {0, 1, 0}, {1.8f, 0.5f, 4});
    Rigidbody& rb = Body(car, 1000, false, true);
    rb.set_centerOfMass({0.1f, 0, 0.4f});
    std::vector<WheelCollider*> wheels;
    for (Vector3 p : {Vector3(-0.8f, -0.3f, 1.5f), Vector3(0.9f, -0.3f, 1.3f), Vector3(-0.7f, -0.3f, -1.4f),
                      Vector3(0.8f, -0.3f, -1.2f), Vector3(0, -0.3f, 3)}) {
        GameObject& w = car.AddChild("Wheel");
        w.transform().set_localPosition(p);
        wheels.push_back(&w.AddComponent<WheelCollider>());
    }
    wheels[4]->gameObject().SetActive(false);
    double total = 0, momentX = 0, momentZ = 0;
    for (int i = 0; i < 4; ++i) {
        float share = wheels[static_cast<std::size_t>(i)]->sprungMass();
        EXPECT_EQ(share, wheels[static_cast<std::size_t>(i)]->sprungMass());
        Vector3 p = wheels[static_cast<std::size_t>(i)]->transform().localPosition();
        total += share;
        momentX += share * (p.x - 0.1);
        momentZ += share * (p.z - 0.4);
    }
    EXPECT_NEAR(total, 1000, 1e-3);
    EXPECT_NEAR(momentX, 0, 1e-3);
    EXPECT_NEAR(momentZ, 0, 1e-3);
    EXPECT_GT(wheels[0]->sprungMass(), wheels[2]->sprungMass());  // the front carries more
}

// Guards the ground of a wheel's last contact: once that ground is destroyed the contact names no collider,
// instead of a collider that no longer exists.
TEST_F(MotorTest, AWheelsContactForgetsADestroyedGround) {
    GameObject& ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& car = Box("Car", {0, 1, 0}, {1.8f, 0.5f, 4});
    Body(car, 1200, false, true);
    GameObject& wheel = car.AddChild("Wheel");
    wheel.transform().set_localPosition({0, -0.6f, 0});
    auto& wc = wheel.AddComponent<WheelCollider>();
    wc.radius = 0.35f;
    Steps(1);
    WheelHit hit;
    ASSERT_TRUE(wc.GetGroundHit(hit));
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
    DestroyImmediate(&ground);
    ASSERT_TRUE(wc.GetGroundHit(hit));  // until the next step casts again
    EXPECT_EQ(hit.collider, nullptr);
}

// Guards the wheel's kept pose: its ray starts from where the wheel is now after its car is teleported, the
// wheel is moved on the car or its centre changes, and a copy of the car casts from its own place.
TEST_F(MotorTest, AWheelCastsFromWhereItIsNow) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& car = Box("Car", {0, 1, 0}, {1.8f, 0.5f, 4});
    Body(car, 1200, false, true);
    GameObject& wheel = car.AddChild("Wheel");
    wheel.transform().set_localPosition({0, -0.6f, 0});
    auto& wc = wheel.AddComponent<WheelCollider>();
    wc.radius = 0.35f;  // the ray reaches 0.65 below the wheel's centre, 0.3 of it suspension
    Steps(1);
    EXPECT_NEAR(wc.compression(), 0.25f, 1e-4f);
    car.transform().set_position({0, 1.1f, 0});
    Steps(1);
    EXPECT_NEAR(wc.compression(), 0.15f, 1e-4f);
    wheel.transform().set_localPosition({0, -0.65f, 0});
    Steps(1);
    EXPECT_NEAR(wc.compression(), 0.2f, 1e-4f);
    wc.center = {0, -0.05f, 0};
    Steps(1);
    EXPECT_NEAR(wc.compression(), 0.25f, 1e-4f);
    GameObject& copy = Instantiate(car, Vector3(5, 1.2f, 0), Quaternion::identity);
    Steps(1);
    EXPECT_NEAR(copy.GetComponentInChildren<WheelCollider>()->compression(), 0.15f, 1e-4f);
    EXPECT_NEAR(wc.compression(), 0.25f, 1e-4f);
}

// Guards what a wheel keeps of its body between its steps: a velocity set, a teleport and a new steering angle
// since the last cast are read at the next one, even with no physics step between them.
TEST_F(MotorTest, AWheelReadsItsBodyAndSteeringAsTheyAreNow) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& car = Box("Car", {0, 1, 0}, {1.8f, 0.5f, 4});
    Rigidbody& rb = Body(car, 1200, false);
    GameObject& wheel = car.AddChild("Wheel");
    wheel.transform().set_localPosition({0, -0.6f, 0});
    auto& wc = wheel.AddComponent<WheelCollider>();
    wc.radius = 0.35f;
    Physics::SyncTransforms();
    WheelHit hit;
    auto force = [&] {
        wc.PhysicsStep(0.02f);
        EXPECT_TRUE(wc.GetGroundHit(hit));
        return hit.force;
    };
    EXPECT_NEAR(force(), 35000 * 0.25f, 1);
    rb.set_velocity({0, -1, 0});  // the damper meets the wheel closing in at 1 m/s
    EXPECT_NEAR(force(), 35000 * 0.25f + 4500, 1);
    car.transform().set_position({0, 1.1f, 0});
    EXPECT_NEAR(force(), 35000 * 0.15f + 4500, 1);
    wc.steerAngle = 30;
    force();
    EXPECT_NEAR(hit.forwardDir.x, 0.5f, 1e-4f);
    wc.steerAngle = 0;
    force();
    EXPECT_NEAR(hit.forwardDir.x, 0, 1e-4f);
    EXPECT_NEAR(hit.forwardDir.z, 1, 1e-4f);
}

// Guards buoyancy: a half-dense box floats half under, stays put when kinematic and sinks without buoyancy.
TEST_F(MotorTest, ABoxFloatsHalfUnderWater) {
    GameObject::Create("Water").AddComponent<WaterLevel>();
    struct Case {
        const char* name;
        bool kinematic;
        bool buoyant;
    };
    for (Case c : {Case{"floats", false, true}, Case{"kinematic", true, true}, Case{"no buoyancy", false, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& box = Box("Boat", {0, 1, 0}, {1, 1, 1});
        Rigidbody& rb = Body(box, 500, true, c.kinematic);
        auto& b = box.AddComponent<Buoyancy>();
        b.points = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
        b.damping = 3;
        b.set_enabled(c.buoyant);
        engine.RunFor(5);
        float y = box.transform().position().y;
        if (c.kinematic)
            EXPECT_EQ(y, 1);
        else if (c.buoyant)
            EXPECT_NEAR(y, 0, 0.05f);
        else
            EXPECT_LT(y, -20);
        (void)rb;
        DestroyImmediate(&box);
    }
}

// Drives a boat in its own fixed step, as the game's boat controller does.
class BoatDriver : public Behaviour {
public:
    void FixedUpdate() override { GetComponent<ShipPhysics>()->PhysicsStep(); }
};

// Guards the ship drive: full throttle on the touch controls' "Vertical" axis reaches the top speed and
// holds it there; with the axes switched off the drive keeps the throttle it is given.
TEST_F(MotorTest, FullThrottleReachesTopSpeed) {
    for (bool fromAxes : {true, false}) {
        GameObject& boat = Box("Boat", {0, 0, 0}, {2, 1, 4});
        Rigidbody& rb = Body(boat, 500, false);
        auto& ship = boat.AddComponent<ShipPhysics>();
        ship.readInputAxes = fromAxes;
        if (fromAxes)
            TouchInput::SetAxis("Vertical", 1);
        else
            ship.throttle = 1;
        boat.AddComponent<BoatDriver>();
        engine.RunFor(5);
        EXPECT_NEAR(rb.velocity().z, ship.maxSpeed, ship.maxSpeed * 0.1f) << fromAxes;
        TouchInput::SetAxis("Vertical", 0);
        DestroyImmediate(&boat);
    }
}

}  // namespace
}  // namespace kvl::testing
