// The stand-in shared vehicle templates, one per model group: a traffic car on its navigation agent whose
// model container holds one model per vehicle type of the group, named as the type, each with its paints.
// The body's trigger meets the road's connections and the hits.
#include <memory>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "data/characters/Vehicle.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "vehicles/body/VehicleBodyParts.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/level/LevelDressing.h"

namespace kvl {

namespace {

// A stand-in body: 2 m wide, 1.5 m high, 4 m long, standing on the ground, its nose along +Z.
constexpr float kWidth = 2.0f, kHeight = 1.5f, kLength = 4.0f;
constexpr float kWheelRadius = 0.35f;
constexpr float kClearance = 0.3f;

std::shared_ptr<Mesh> BodyMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (float x : {-kWidth / 2, kWidth / 2})
        for (float y : {0.0f, kHeight})
            for (float z : {-kLength / 2, kLength / 2}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

void Child(GameObject& parent, const char* name, Vector3 local) {
    parent.AddChild(name).transform().set_localPosition(local);
}

std::shared_ptr<Mesh> WheelMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (float x : {-0.12f, 0.12f})
        for (float y : {-kWheelRadius, kWheelRadius})
            for (float z : {-kWheelRadius, kWheelRadius}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

void Wheel(GameObject& model, const char* name, Vector3 local, const std::shared_ptr<Mesh>& mesh) {
    GameObject& wheel = model.AddChild(name);
    wheel.transform().set_localPosition(local);
    wheel.AddComponent<MeshFilter>().set_sharedMesh(mesh);
}

// The paints a traffic car may get; the record remembers the one it got by name.
std::vector<std::shared_ptr<const Material>> Paints() {
    std::vector<std::shared_ptr<const Material>> paints;
    for (const char* name : {"VehiclePaint_Red", "VehiclePaint_Blue", "VehiclePaint_White"}) {
        auto paint = std::make_shared<Material>();
        paint->set_name(name);
        paints.push_back(paint);
    }
    return paints;
}

void BuildModel(GameObject& container, const std::string& name,
                const std::vector<std::shared_ptr<const Material>>& paints) {
    GameObject& model = container.AddChild(name);
    model.AddComponent<VehicleBodyParts>();
    model.AddComponent<MeshFilter>().set_sharedMesh(BodyMesh());
    model.AddComponent<MeshRenderer>().set_sharedMaterial(paints.front());
    // The paint goes on the renderer of its own object, so it sits beside the body's renderer.
    model.AddComponent<RandomMaterial>().materials = paints;
    // The body's collider, which hits and crashes meet; it clears the ground, so that a car on its wheels (a
    // free body, or driven by the hero) does not scrape along it.
    auto& shell = model.AddComponent<BoxCollider>();
    shell.set_center({0, (kClearance + kHeight) / 2, 0});
    shell.set_size({kWidth, kHeight - kClearance, kLength});
    const float x = kWidth / 2 - 0.2f, z = kLength / 2 - 0.7f;
    // Each wheel has its mesh, which the hero's vehicle fits its wheel colliders to.
    auto wheelMesh = WheelMesh();
    Wheel(model, "wheel_fl", {-x, kWheelRadius, z}, wheelMesh);
    Wheel(model, "wheel_fr", {x, kWheelRadius, z}, wheelMesh);
    Wheel(model, "wheel_rl", {-x, kWheelRadius, -z}, wheelMesh);
    Wheel(model, "wheel_rr", {x, kWheelRadius, -z}, wheelMesh);
    Child(model, "DriverSeat", {-0.4f, 0.6f, 0.2f});
    Child(model, "DriverSeat2", {0.4f, 0.6f, 0.2f});
    Child(model, "SmokePosition", {0, 1.0f, kLength / 2 - 0.4f});
}

void BuildTrafficVehicle(GameObject& root, ZTConsts::VehicleEnvironments group) {
    auto& body = root.AddComponent<Rigidbody>();
    body.set_isKinematic(true);
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.radius = kWidth / 2;
    agent.height = kHeight;
    const float x = kWidth / 2 - 0.2f, z = kLength / 2 - 0.7f;
    for (Vector3 at : {Vector3(-x, kWheelRadius, z), Vector3(x, kWheelRadius, z), Vector3(-x, kWheelRadius, -z),
                       Vector3(x, kWheelRadius, -z)}) {
        auto& wheel = root.AddChild("WheelCollider").AddComponent<CapsuleCollider>();
        wheel.transform().set_localPosition(at);
        wheel.set_radius(kWheelRadius);
        wheel.set_height(0.3f);
        wheel.set_direction(0);
    }
    const auto paints = Paints();
    auto& trigger = root.AddComponent<BoxCollider>();
    trigger.set_isTrigger(true);
    trigger.set_size({kWidth, kHeight, kLength});
    trigger.set_center({0, kHeight / 2, 0});
    GameObject& container = root.AddChild("ModelContainer");
    for (const auto& entry : EnumEntries<ZTConsts::VehicleTypes>()) {
        if (Vehicle(entry.value).PrefabEnvironment != group) continue;
        BuildModel(container, std::string(entry.name), paints);
    }
    root.AddComponent<TrafficVehicleController>().ModelContainer = &container;
}

}  // namespace

KVL2_TEMPLATE("Vehicles/TrafficVehicleNone",
              [](GameObject& root) { BuildTrafficVehicle(root, ZTConsts::VehicleEnvironments::None); });
KVL2_TEMPLATE("Vehicles/TrafficVehicleModern",
              [](GameObject& root) { BuildTrafficVehicle(root, ZTConsts::VehicleEnvironments::Modern); });
KVL2_TEMPLATE("Vehicles/TrafficVehicleFarm",
              [](GameObject& root) { BuildTrafficVehicle(root, ZTConsts::VehicleEnvironments::Farm); });

}  // namespace kvl
