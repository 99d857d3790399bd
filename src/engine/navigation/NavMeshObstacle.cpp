/*
 * Keeps agents off an obstacle in one of two ways, chosen at each Step by the carving flag: a cut
 * in the navigation meshes, or a crowd member of speed 0 that agents steer round. Step takes back
 * what the other way left behind before it places anything. Cut handles and crowd indices sit at
 * the index of their mesh in the system's list, so a null mesh still fills a slot, with 0 or -1.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <nlohmann/json.hpp>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(NavMeshObstacle);

NavMeshObstacle::~NavMeshObstacle() {
    Uncut();
    RemoveStandIns();
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveObstacle(*this);
}

void NavMeshObstacle::OnEnable() {
    NavigationSystem* system = NavigationSystem::Current();
    if (!system) return;
    system->AddObstacle(*this);
    // Starting from the present position, the first Step does not take the placing of the obstacle
    // for a move.
    lastPosition_ = transform().TransformPoint(center);
    stillFor_ = 0;
}

void NavMeshObstacle::OnDisable() {
    Uncut();
    RemoveStandIns();
    // The uncut is only queued: the next navigation step rebuilds the tiles, as it does for every cut, so that an
    // agent resuming after an attack pause does not pay for a rebuild in the middle of the frame.
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveObstacle(*this);
}

void NavMeshObstacle::Step(float dt) {
    Vector3 position = transform().TransformPoint(center);
    bool moved = Vector3::Distance(position, lastPosition_) > 1e-4f;
    lastPosition_ = position;
    if (!carving) {
        Uncut();
        PlaceStandIns();
        return;
    }
    RemoveStandIns();
    // A step that moves more than 1e-4 starts the wait anew: with steps of 0.125 and the default
    // 0.5, the fourth still step in a row cuts.
    stillFor_ = moved ? 0 : stillFor_ + dt;
    // Measured from where the cut was made, not from the last step, so slow drift adds up: at the
    // default 0.1, four steps of 0.03 lift the cut. Uncutting comes first so that, with
    // carveOnlyStationary off, the next line cuts at the new place in the same step.
    if (cut_ && Vector3::Distance(position, cutPosition_) > carvingMoveThreshold) Uncut();
    if (!cut_ && (!carveOnlyStationary || stillFor_ >= carvingTimeToStationary)) Cut();
}

void NavMeshObstacle::Cut() {
    NavigationSystem* system = NavigationSystem::Current();
    if (!system) return;
    const Transform& t = transform();
    // The pose is kept so that MeshAdded can give a mesh baked later the same cut as the others,
    // even after drift within the threshold.
    cutPosition_ = t.TransformPoint(center);
    cutScale_ = t.lossyScale();
    cutYaw_ = t.eulerAngles().y;
    cuts_.clear();
    for (const auto& mesh : system->meshes()) cuts_.push_back(mesh ? CutInto(*mesh) : 0);
    cut_ = true;
}

std::uint32_t NavMeshObstacle::CutInto(NavMeshData& mesh) const {
    // The cut grows by the agent's radius, so that agents keep their distance from the obstacle.
    const float grow = mesh.settings().agentRadius;
    const Vector3& scale = cutScale_;
    if (shape == NavMeshObstacleShape::Capsule) {
        // A cylinder has one radius, so the wider horizontal scale wins: radius 0.5 at scale (2,
        // 1, 1) for an agent of 0.3 gives 1.3.
        float r = radius * std::max(std::abs(scale.x), std::abs(scale.z)) + grow;
        float h = height * std::abs(scale.y);
        // The cylinder is placed by its bottom centre, hence half the height down: height 2
        // centred at y 1 starts at y 0.
        return mesh.AddCylinderObstacle(cutPosition_ - Vector3::up * (h * 0.5f), r, h);
    }
    Vector3 half(std::abs(size.x * scale.x) * 0.5f + grow, std::abs(size.y * scale.y) * 0.5f,
                 std::abs(size.z * scale.z) * 0.5f + grow);
    return mesh.AddBoxObstacle(cutPosition_, half, cutYaw_);
}

void NavMeshObstacle::MeshAdded(std::size_t i) {
    NavigationSystem* system = NavigationSystem::Current();
    if (!system || i >= system->meshes().size() || !system->meshes()[i]) return;
    NavMeshData& mesh = *system->meshes()[i];
    // Only an empty slot is filled; a second cut over a live handle would lose the handle needed
    // to remove the first.
    if (cut_ && i < cuts_.size() && !cuts_[i]) cuts_[i] = CutInto(mesh);
    if (i < standIns_.size() && standIns_[i] < 0) standIns_[i] = AddStandIn(mesh, transform().TransformPoint(center));
}

void NavMeshObstacle::Uncut() {
    if (!cut_) return;
    NavigationSystem* system = NavigationSystem::Current();
    if (system) {
        const auto& meshes = system->meshes();
        for (std::size_t i = 0; i < cuts_.size() && i < meshes.size(); ++i)
            if (meshes[i]) meshes[i]->RemoveObstacle(cuts_[i]);
    }
    cuts_.clear();
    cut_ = false;
}

void NavMeshObstacle::PlaceStandIns() {
    NavigationSystem* system = NavigationSystem::Current();
    if (!system) return;
    const auto& meshes = system->meshes();
    Vector3 position = transform().TransformPoint(center);
    if (standIns_.size() != meshes.size()) {
        RemoveStandIns();
        for (const auto& mesh : meshes) standIns_.push_back(mesh ? AddStandIn(*mesh, position) : -1);
    }
    for (std::size_t i = 0; i < standIns_.size(); ++i) {
        if (standIns_[i] < 0 || !meshes[i]) continue;
        dtCrowdAgent* agent = meshes[i]->crowd()->getEditableAgent(standIns_[i]);
        float pos[3] = {position.x, position.y, position.z};
        dtVcopy(agent->npos, pos);
        float vel[3] = {velocity.x, velocity.y, velocity.z};
        dtVcopy(agent->vel, vel);
    }
}

int NavMeshObstacle::AddStandIn(NavMeshData& mesh, const Vector3& position) const {
    // A standing crowd member of speed 0: agents steer round it as round a waiting agent.
    const float r = shape == NavMeshObstacleShape::Capsule ? radius : std::max(size.x, size.z) * 0.5f;
    dtCrowdAgentParams params{};
    params.radius = r;
    params.height = shape == NavMeshObstacleShape::Capsule ? height : size.y;
    params.collisionQueryRange = r * 4;
    params.pathOptimizationRange = r * 8;
    params.maxAcceleration = 0;
    params.maxSpeed = 0;
    float pos[3] = {position.x, position.y, position.z};
    return mesh.AddCrowdMember(pos, params, this);
}

void NavMeshObstacle::RemoveStandIns() {
    NavigationSystem* system = NavigationSystem::Current();
    if (system) {
        const auto& meshes = system->meshes();
        for (std::size_t i = 0; i < standIns_.size() && i < meshes.size(); ++i)
            if (meshes[i] && standIns_[i] >= 0) meshes[i]->crowd()->removeAgent(standIns_[i]);
    }
    standIns_.clear();
}

void NavMeshObstacle::Detach() {
    cuts_.clear();
    cut_ = false;
    standIns_.clear();
}

void NavMeshObstacle::ApplyDescription(const nlohmann::json& p) {
    // Without the key the shape stays as it is; a string other than "Capsule" means a box.
    if (description::Has(p, "shape"))
        shape = description::At(p, "shape").get<std::string>() == "Capsule" ? NavMeshObstacleShape::Capsule
                                                                            : NavMeshObstacleShape::Box;
    description::Read(p, "center", center);
    description::Read(p, "size", size);
    radius = description::Value(p, "radius", radius);
    height = description::Value(p, "height", height);
    carving = description::Value(p, "carving", carving);
    carveOnlyStationary = description::Value(p, "carveOnlyStationary", carveOnlyStationary);
    carvingMoveThreshold = description::Value(p, "carvingMoveThreshold", carvingMoveThreshold);
    carvingTimeToStationary = description::Value(p, "carvingTimeToStationary", carvingTimeToStationary);
}

}  // namespace kvl
