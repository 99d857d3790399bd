/*
 * Pushes a body up at its submerged points before each solver step of the physics world. Enabling
 * the component registers it with the current world and disabling takes it off again. Each step
 * reads the water level once, then treats the points independently, so uneven depths also tilt the
 * body.
 */
#include "engine/extras/motion/Buoyancy.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/extras/motion/WaterLevel.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Buoyancy);

void Buoyancy::PhysicsStep(float) {
    Rigidbody* rb = GetComponentInParent<Rigidbody>();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!rb || rb->isKinematic() || !world) return;
    float level = WaterLevel::CurrentLevel();
    float g = std::fabs(world->gravity().y);
    // With no points given, the object's origin serves as the single one.
    std::vector<Vector3> list = points.empty() ? std::vector<Vector3>{Vector3::zero} : points;
    // Damping is split evenly by mass: a 100 kg body with 4 points has a share of 25 kg each.
    float share = rb->mass() / static_cast<float>(list.size());
    for (const Vector3& p : list) {
        Vector3 world = transform().TransformPoint(p);
        float depth = level - world.y;
        if (depth <= 0) continue;
        // With the default density and volume, g = 9.81 and depth 0.5, the push is 1000 * 9.81 *
        // 0.25 * 0.5, about 1226 N. A share of 25 kg sinking at 2 m/s adds 50 N at damping 1;
        // rising at that speed takes 50 N off, so the sum can turn negative near the surface.
        float lift = waterDensity * g * volumePerPoint * depth - damping * share * rb->GetPointVelocity(world).y;
        rb->AddForceAtPosition(Vector3(0, lift, 0), world);
    }
}

void Buoyancy::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBeforeSolverStep(*this);
}

void Buoyancy::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBeforeSolverStep(*this);
}

void Buoyancy::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    Read(p, "volumePerPoint", volumePerPoint);
    Read(p, "waterDensity", waterDensity);
    Read(p, "damping", damping);
    if (description::Has(p, "points")) {
        // A described list replaces the present points instead of adding to them.
        points.clear();
        for (const auto& v : description::At(p, "points")) points.push_back(description::ReadVector3(v));
    }
}

}  // namespace kvl
