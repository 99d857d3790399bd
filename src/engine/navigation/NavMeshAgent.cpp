#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/navigation/DetourVectors.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

using detour_vectors::ToFloats;
using detour_vectors::ToVector;

KVL2_REGISTER_COMPONENT(NavMeshAgent);

namespace {

constexpr int kMaxCorners = 256;

dtCrowdAgent* AgentOf(NavMeshData* mesh, int index) {
    return mesh && index >= 0 ? mesh->crowd()->getEditableAgent(index) : nullptr;
}

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      agentTypeID(other.agentTypeID),
      radius(other.radius),
      height(other.height),
      baseOffset(other.baseOffset),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      autoBraking(other.autoBraking),
      obstacleAvoidanceType(other.obstacleAvoidanceType),
      avoidancePriority(other.avoidancePriority),
      areaMask(other.areaMask),
      updatePosition(other.updatePosition),
      updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis) {}

NavMeshAgent::~NavMeshAgent() {
    Detach();
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem* system = NavigationSystem::Current();
    if (!system) return;
    system->AddAgent(*this);
    // A fresh start where the object stands now: no path, not stopped, the settings kept.
    hasPath_ = false;
    isStopped_ = false;
    velocityOverride_ = false;
    path_.ClearCorners();
    velocity_ = desiredVelocity_ = Vector3::zero;
    Attach(transform().position());
}

void NavMeshAgent::OnDisable() {
    Detach();
    hasPath_ = false;
    path_.ClearCorners();
    velocity_ = desiredVelocity_ = Vector3::zero;
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveAgent(*this);
}

bool NavMeshAgent::Attach(const Vector3& position) {
    Detach();
    NavigationSystem* system = NavigationSystem::Current();
    NavMeshData* mesh = system ? system->MeshFor(agentTypeID) : nullptr;
    simulatedPosition_ = position;
    writtenPosition_ = transform().position();
    if (!mesh) return false;
    const float horizontal = 2 * radius + 0.5f;
    Vector3 nearest;
    if (!mesh->Nearest(position, Vector3(horizontal, height, horizontal), areaMask, nearest)) return false;
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    params.collisionQueryRange = radius * 12;
    params.pathOptimizationRange = radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(obstacleAvoidanceType) - 1);
    }
    params.queryFilterType = static_cast<unsigned char>(mesh->CrowdFilterFor(areaMask));
    params.userData = this;
    float pos[3];
    ToFloats(nearest, pos);
    int index = mesh->crowd()->addAgent(pos, &params);
    if (index < 0) return false;
    mesh_ = mesh;
    crowdIndex_ = index;
    simulatedPosition_ = nearest;
    return true;
}

void NavMeshAgent::Detach() {
    if (mesh_ && crowdIndex_ >= 0) mesh_->crowd()->removeAgent(crowdIndex_);
    mesh_ = nullptr;
    crowdIndex_ = -1;
}

void NavMeshAgent::Reattach() {
    if (!isActiveAndEnabled()) return;
    bool hadPath = hasPath_;
    Vector3 target = destination_;
    Attach(transform().position());
    hasPath_ = false;
    path_.ClearCorners();
    if (hadPath && isOnNavMesh()) SetDestination(target);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !isOnNavMesh()) {
        Debug::LogWarning(
            "\"SetDestination\" can only be called on an active agent that has been placed on a "
            "navigation mesh.",
            this);
        return false;
    }
    std::vector<Vector3> corners;
    std::vector<std::uint64_t> polygons;
    NavMeshPathStatus status;
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    Vector3 from = ToVector(agent->npos);
    if (!mesh_->FindPath(from, target, areaMask, corners, status, &polygons) || polygons.empty()) {
        Debug::LogWarning("No navigation mesh lies near the destination", this);
        return false;
    }
    std::vector<dtPolyRef> refs(polygons.begin(), polygons.end());
    float end[3];
    ToFloats(corners.back(), end);
    agent->corridor.reset(refs.front(), agent->npos);
    agent->corridor.setCorridor(end, refs.data(), static_cast<int>(refs.size()));
    agent->targetRef = refs.back();
    dtVcopy(agent->targetPos, end);
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    agent->targetReplan = false;
    agent->targetReplanTime = 0;
    agent->partial = status == NavMeshPathStatus::PathPartial;
    path_.corners_ = std::move(corners);
    path_.status_ = status;
    destination_ = path_.corners_.back();
    hasPath_ = true;
    pathStale_ = false;
    remainingFrame_ = -1;
    remainingEstimate_ = 0;  // walk the corridor at the first step
    travelled_ = 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) mesh_->crowd()->resetMoveTarget(crowdIndex_);
    hasPath_ = false;
    path_.ClearCorners();
    remainingFrame_ = -1;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    hasPath_ = false;
    path_.ClearCorners();
    velocity_ = desiredVelocity_ = Vector3::zero;
    if (!Attach(position)) return false;
    if (updatePosition) {
        transform().set_position(simulatedPosition_ + Vector3::up * baseOffset);
        writtenPosition_ = transform().position();
    }
    return true;
}

void NavMeshAgent::Move(const Vector3& offset) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    float target[3];
    ToFloats(ToVector(agent->npos) + offset, target);
    agent->corridor.movePosition(target, mesh_->query(), mesh_->crowd()->getFilter(agent->params.queryFilterType));
    dtVcopy(agent->npos, agent->corridor.getPos());
    simulatedPosition_ = ToVector(agent->npos);
    if (updatePosition) {
        transform().set_position(simulatedPosition_ + Vector3::up * baseOffset);
        writtenPosition_ = transform().position();
    }
}

void NavMeshAgent::set_velocity(const Vector3& value) {
    overrideVelocity_ = value;
    velocityOverride_ = true;
}

Vector3 NavMeshAgent::steeringTarget() const {
    const dtCrowdAgent* agent = mesh_ && crowdIndex_ >= 0 ? mesh_->crowd()->getAgent(crowdIndex_) : nullptr;
    if (!agent || agent->ncorners == 0) return hasPath_ ? destination_ : simulatedPosition_;
    return ToVector(agent->cornerVerts);
}

float NavMeshAgent::ComputeRemaining() const {
    const dtCrowdAgent* agent = mesh_ && crowdIndex_ >= 0 ? mesh_->crowd()->getAgent(crowdIndex_) : nullptr;
    if (!agent || !hasPath_) return 0;
    const dtPolyRef* polys = agent->corridor.getPath();
    int count = agent->corridor.getPathCount();
    if (count == 0) return 0;
    float straight[kMaxCorners * 3];
    int n = 0;
    mesh_->query()->findStraightPath(agent->npos, agent->corridor.getTarget(), polys, count, straight, nullptr, nullptr,
                                     &n, kMaxCorners);
    float total = 0;
    Vector3 previous = ToVector(agent->npos);
    for (int i = 0; i < n; ++i) {
        Vector3 corner = ToVector(straight + i * 3);
        total += Vector3::Distance(previous, corner);
        previous = corner;
    }
    return total;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    // Walked along the corridor at most once a frame; arrival tests read it many times.
    if (remainingFrame_ != Time::frameCount()) {
        remainingCache_ = ComputeRemaining();
        remainingFrame_ = Time::frameCount();
    }
    return remainingCache_;
}

void NavMeshAgent::PrepareUpdate() {
    if (!isOnNavMesh()) return;
    Vector3 now = transform().position();
    // Without position updates the simulation follows the transform; with them, only a move made by someone
    // else (a push, a scripted placement) brings the agent to the transform.
    if (Vector3::Distance(now, writtenPosition_) > 1e-4f || !updatePosition) {
        Vector3 onMesh = now - Vector3::up * baseOffset;
        if (Vector3::Distance(onMesh, simulatedPosition_) > 1e-4f) Move(onMesh - simulatedPosition_);
        writtenPosition_ = now;
    }
}

void NavMeshAgent::BeforeStep() {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    float limit = speed;
    if (isStopped_ || !hasPath_) {
        limit = 0;
    } else {
        // The corridor walk is only needed near the end, where braking starts; farther off, an estimate that
        // can only overstate the remaining distance by what was travelled since the last walk is enough.
        float brakingReach = stoppingDistance + speed * speed / (2 * std::max(acceleration, 0.01f)) + 1.0f;
        if (remainingEstimate_ - travelled_ <= brakingReach) {
            remainingEstimate_ = ComputeRemaining();
            travelled_ = 0;
        }
        float remaining = remainingEstimate_ - travelled_;
        if (remaining <= stoppingDistance)
            limit = 0;
        else if (autoBraking)
            limit = std::min(speed, std::sqrt(2 * acceleration * (remaining - stoppingDistance)));
    }
    agent->params.maxSpeed = limit;
    agent->params.maxAcceleration = acceleration;
    if (velocityOverride_) {
        if (agent->targetState != DT_CROWDAGENT_TARGET_VELOCITY) {
            savedTargetRef_ = agent->targetRef;
            savedTargetPos_ = ToVector(agent->targetPos);
        }
        ToFloats(overrideVelocity_, agent->vel);
        ToFloats(overrideVelocity_, agent->targetPos);
        agent->params.maxSpeed = std::max(limit, overrideVelocity_.magnitude());
        agent->targetState = DT_CROWDAGENT_TARGET_VELOCITY;
    }
}

void NavMeshAgent::AfterStep(float) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    Vector3 now = ToVector(agent->npos);
    travelled_ += Vector3::Distance(now, simulatedPosition_);
    simulatedPosition_ = now;
    velocity_ = ToVector(agent->vel);
    desiredVelocity_ = ToVector(agent->dvel);
}

void NavMeshAgent::SyncTransform(float dt) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    if (velocityOverride_) {
        // Steering comes back from the written velocity, along the path the agent had.
        velocityOverride_ = false;
        if (hasPath_) {
            agent->targetState = DT_CROWDAGENT_TARGET_VALID;
            agent->targetRef = static_cast<dtPolyRef>(savedTargetRef_);
            ToFloats(savedTargetPos_, agent->targetPos);
        } else {
            mesh_->crowd()->resetMoveTarget(crowdIndex_);
        }
    }
    if (updatePosition) {
        Vector3 from = transform().position();
        Quaternion fromRotation = transform().rotation();
        std::uint64_t versionBefore = transform().poseVersion();
        transform().set_position(simulatedPosition_ + Vector3::up * baseOffset);
        writtenPosition_ = transform().position();
        // A walk, not a teleport: the physics sweeps the agent's colliders along it, so a fast time scale
        // still crosses every trigger on the way.
        for (Collider* collider : gameObject().GetComponentsInChildren<Collider>())
            collider->RecordSweptMove(from, fromRotation, versionBefore);
    }
    Vector3 flat(velocity_.x, 0, velocity_.z);
    if (updateRotation && flat.magnitude() > 0.01f) {
        Quaternion wanted = Quaternion::LookRotation(flat);
        transform().set_rotation(Quaternion::RotateTowards(transform().rotation(), wanted, angularSpeed * dt));
    }
}

void NavMeshAgent::ApplyDescription(const nlohmann::json& p) {
    agentTypeID = description::Value(p, "agentTypeID", agentTypeID);
    radius = description::Value(p, "radius", radius);
    height = description::Value(p, "height", height);
    baseOffset = description::Value(p, "baseOffset", baseOffset);
    speed = description::Value(p, "speed", speed);
    angularSpeed = description::Value(p, "angularSpeed", angularSpeed);
    acceleration = description::Value(p, "acceleration", acceleration);
    stoppingDistance = description::Value(p, "stoppingDistance", stoppingDistance);
    autoBraking = description::Value(p, "autoBraking", autoBraking);
    obstacleAvoidanceType = static_cast<ObstacleAvoidanceType>(
        std::clamp(description::Value(p, "obstacleAvoidanceType", static_cast<int>(obstacleAvoidanceType)), 0, 4));
    avoidancePriority = description::Value(p, "avoidancePriority", avoidancePriority);
    areaMask = description::Value(p, "areaMask", areaMask);
    updatePosition = description::Value(p, "updatePosition", updatePosition);
    updateRotation = description::Value(p, "updateRotation", updateRotation);
    updateUpAxis = description::Value(p, "updateUpAxis", updateUpAxis);
}

}  // namespace kvl
