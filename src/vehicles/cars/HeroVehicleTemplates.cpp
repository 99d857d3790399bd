// The physics templates the hero drives, one per kind of vehicle physics: the drivable vehicle's controller,
// the vehicle physics on a body with four wheel colliders (front-left, front-right, rear-left, rear-right),
// the tire effects, the sounds and the driving input. A placeholder body and placeholder wheels let a
// template drive on its own; entering a vehicle strips them for the vehicle's own model.
#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/VehicleAudio.h"
#include "vehicles/physics/VehicleStandardInput.h"
#include "vehicles/physics/VehicleTireEffects.h"

namespace kvl {

namespace {

using Kind = ZTConsts::VehicleControllerPrefabs;
enum class Drive { Front, Rear, All };

// What tells one kind from another; the record's factors scale the forces further when a vehicle is entered.
struct PhysicsKind {
    Kind kind;
    float mass;  // kg
    Drive drive;
    float driveForce;  // N
    float brakeForce;  // N
    float topSpeed;    // m/s, until the record's top speeds replace it
    float steerAngle;  // degrees
    float tireFriction;
    float wheelRadius;  // m
    float track;        // m between the left and right wheels
    float wheelbase;    // m between the front and rear wheels
};

constexpr PhysicsKind Kinds[] = {
    {Kind::Bus, 8000, Drive::Rear, 16000, 32000, 22, 30, 1.0f, 0.5f, 2.2f, 6.0f},
    {Kind::Drift, 1200, Drive::Rear, 3000, 4000, 45, 45, 0.85f, 0.35f, 1.6f, 2.7f},
    {Kind::Sedan, 1300, Drive::Front, 2600, 4000, 40, 35, 1.0f, 0.35f, 1.6f, 2.7f},
    {Kind::SportFront, 1250, Drive::Front, 3200, 4500, 50, 35, 1.05f, 0.35f, 1.6f, 2.6f},
    {Kind::SportRear, 1250, Drive::Rear, 3400, 4500, 55, 35, 1.05f, 0.35f, 1.6f, 2.6f},
    {Kind::SportFull, 1350, Drive::All, 3800, 4800, 55, 35, 1.1f, 0.35f, 1.6f, 2.6f},
    {Kind::Truck, 6000, Drive::Rear, 12000, 24000, 25, 30, 1.0f, 0.5f, 2.1f, 4.8f},
    {Kind::Jeep, 1900, Drive::All, 4000, 5500, 38, 35, 1.0f, 0.42f, 1.7f, 2.8f},
    {Kind::Van, 2200, Drive::Rear, 4200, 6000, 33, 33, 1.0f, 0.38f, 1.7f, 3.2f},
    {Kind::Muscle, 1600, Drive::Rear, 4200, 5000, 50, 33, 0.95f, 0.37f, 1.6f, 2.8f},
};

// Wheel centres stand this far above the template's origin beyond their radius, so that the suspension
// holds the body clear of the ground at rest.
constexpr float WheelRise = 0.2f;

std::shared_ptr<Mesh> BoxMesh(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    for (float x : {-size.x / 2, size.x / 2})
        for (float y : {-size.y / 2, size.y / 2})
            for (float z : {-size.z / 2, size.z / 2}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

void BuildPhysicsTemplate(GameObject& root, const PhysicsKind& k) {
    auto& body = root.AddComponent<Rigidbody>();
    body.set_mass(k.mass);

    // The placeholder body, with its collider: stripped on entering, as its mesh goes.
    GameObject& placeholder = root.AddChild("PlaceholderBody");
    const Vector3 size(k.track + 0.2f, 1.2f, k.wheelbase + 1.4f);
    placeholder.transform().set_localPosition({0, 0.3f + size.y / 2, 0});
    placeholder.AddComponent<MeshFilter>().set_sharedMesh(BoxMesh(size));
    placeholder.AddComponent<BoxCollider>().set_size(size);

    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const float x = k.track / 2, z = k.wheelbase / 2;
    const Vector3 places[] = {{-x, 0, z}, {x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
    std::vector<Torvan::Wheel> wheels;
    for (int i = 0; i < 4; ++i) {
        GameObject& w = root.AddChild(names[i]);
        w.transform().set_localPosition(places[i] + Vector3(0, k.wheelRadius + WheelRise, 0));
        auto& collider = w.AddComponent<WheelCollider>();
        collider.radius = k.wheelRadius;
        // A quarter of the weight compresses the spring by about a tenth of a metre.
        collider.suspensionSpring.spring = 30 * k.mass;
        collider.suspensionSpring.damper = 3.75f * k.mass;
        GameObject& mesh = w.AddChild("PlaceholderWheel");
        mesh.AddComponent<MeshFilter>().set_sharedMesh(BoxMesh({0.25f, 2 * k.wheelRadius, 2 * k.wheelRadius}));
        Torvan::Wheel wheel;
        wheel.wheelCollider = &collider;
        wheel.wheelTransform = &mesh.transform();
        const bool front = i < 2;
        wheel.steer = front;
        wheel.drive = k.drive == Drive::All || (front ? k.drive == Drive::Front : k.drive == Drive::Rear);
        wheel.brake = true;
        wheel.handbrake = !front;
        wheels.push_back(wheel);
    }

    auto& controller = root.AddComponent<Torvan::QelVehicleController>();
    controller.wheels = wheels;
    controller.maxDriveForce = k.driveForce;
    controller.maxBrakeForce = k.brakeForce;
    controller.maxSpeedForward = k.topSpeed;
    controller.maxSteerAngle = k.steerAngle;
    controller.tireFriction = k.tireFriction;

    root.AddComponent<Torvan::VehicleTireEffects>().target = &controller;
    root.AddComponent<Torvan::VehicleAudio>().target = &controller;
    auto& input = root.AddComponent<Torvan::VehicleStandardInput>();
    input.target = &controller;
    root.AddComponent<HeroVehicleController>();
}

const PhysicsKind& KindOf(Kind kind) {
    for (const PhysicsKind& k : Kinds)
        if (k.kind == kind) return k;
    return Kinds[0];
}

}  // namespace

KVL2_TEMPLATE("Vehicles/Physics/Bus", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Bus)); });
KVL2_TEMPLATE("Vehicles/Physics/Drift", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Drift)); });
KVL2_TEMPLATE("Vehicles/Physics/Sedan", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Sedan)); });
KVL2_TEMPLATE("Vehicles/Physics/SportFront",
              [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::SportFront)); });
KVL2_TEMPLATE("Vehicles/Physics/SportRear",
              [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::SportRear)); });
KVL2_TEMPLATE("Vehicles/Physics/SportFull",
              [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::SportFull)); });
KVL2_TEMPLATE("Vehicles/Physics/Truck", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Truck)); });
KVL2_TEMPLATE("Vehicles/Physics/Jeep", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Jeep)); });
KVL2_TEMPLATE("Vehicles/Physics/Van", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Van)); });
KVL2_TEMPLATE("Vehicles/Physics/Muscle", [](GameObject& root) { BuildPhysicsTemplate(root, KindOf(Kind::Muscle)); });

}  // namespace kvl
