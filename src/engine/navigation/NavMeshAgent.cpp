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
#include "engine/physics/colliders/Collider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

using detour_vectors::ToFloats;
using detour_vectors::ToVector;

KVL2_REGISTER_COMPONENT(NavMeshAgent);

namespace {

constexpr int kMaxCorners = 256;
// A crowd agent's corridor holds 256 polygons and takes one less (Detour asserts on a full one); a longer
// path is handed over in parts of at most this many, the next part joined on once half of it is walked.
constexpr int kCorridorPolygons = 255;
constexpr int kCorridorRefill = kCorridorPolygons / 2;
// Seconds of wanting to walk over which an agent's progress is judged; less than a tenth of the way its speed
// would take it there means it is stuck.
constexpr float kProgressWindow = 1.0f;
constexpr float kStuckShare = 0.1f;
constexpr unsigned char kSteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
// How far round it an agent looks for neighbours and walls to avoid, in radii.
constexpr float kQueryRadii = 12;

// The crowd's avoidance parameter set of a quality (the set of Low is 0).
unsigned char AvoidanceSet(ObstacleAvoidanceType type) {
    return static_cast<unsigned char>(std::max(static_cast<int>(type) - 1, 0));
}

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
    DropPath();
    isStopped_ = false;
    velocityOverride_ = false;
    velocity_ = desiredVelocity_ = Vector3::zero;
    Attach(transform().position());
}

void NavMeshAgent::OnDisable() {
    Detach();
    DropPath();
    velocity_ = desiredVelocity_ = Vector3::zero;
    if (NavigationSystem* system = NavigationSystem::Current()) system->RemoveAgent(*this);
}

void NavMeshAgent::DropPath() {
    hasPath_ = false;
    path_.ClearCorners();
    pathAhead_.clear();
    aheadLength_ = 0;
    remainingFrame_ = -1;
    recovering_ = false;
    progressClock_ = 0;
}

bool NavMeshAgent::FindAttachPoint(const Vector3& position, NavMeshData*& mesh, Vector3& onMesh) const {
    NavigationSystem* system = NavigationSystem::Current();
    mesh = system ? system->MeshFor(agentTypeID) : nullptr;
    if (!mesh) return false;
    const float horizontal = 2 * radius + 0.5f;
    return mesh->Nearest(position, Vector3(horizontal, height, horizontal), areaMask, onMesh);
}

bool NavMeshAgent::Attach(const Vector3& position) {
    Detach();
    simulatedPosition_ = position;
    writtenPosition_ = transform().position();
    NavMeshData* mesh = nullptr;
    Vector3 nearest;
    return FindAttachPoint(position, mesh, nearest) && JoinCrowd(*mesh, nearest);
}

bool NavMeshAgent::JoinCrowd(NavMeshData& mesh, const Vector3& at) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    params.collisionQueryRange = radius * kQueryRadii;
    params.pathOptimizationRange = radius * 30;
    params.separationWeight = 2;
    params.updateFlags = kSteeringFlags;
    if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = AvoidanceSet(obstacleAvoidanceType);
    }
    params.queryFilterType = static_cast<unsigned char>(mesh.CrowdFilterFor(areaMask));
    params.userData = this;
    float pos[3];
    ToFloats(at, pos);
    int index = mesh.AddCrowdMember(pos, params, this);
    if (index < 0) return false;
    mesh_ = &mesh;
    crowdIndex_ = index;
    simulatedPosition_ = at;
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
    DropPath();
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
    path_.corners_ = std::move(corners);
    path_.status_ = status;
    destination_ = path_.corners_.back();
    HandToCrowd(polygons);
    agent->partial = status == NavMeshPathStatus::PathPartial;
    hasPath_ = true;
    pathStale_ = false;
    recovering_ = false;
    progressClock_ = 0;
    progressFrom_ = simulatedPosition_;
    remainingFrame_ = -1;
    remainingEstimate_ = 0;  // walk the corridor at the first step
    travelled_ = 0;
    return true;
}

void NavMeshAgent::HandToCrowd(const std::vector<std::uint64_t>& polygons) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    const int count = static_cast<int>(polygons.size());
    const int held = std::min(count, kCorridorPolygons);
    std::vector<dtPolyRef> refs(polygons.begin(), polygons.begin() + held);
    float end[3];
    ToFloats(destination_, end);
    pathAhead_.clear();
    aheadLength_ = 0;
    if (held < count) {
        // The corridor ends where the path enters the first polygon it does not hold: that point is on the
        // path's own line, so the agent walks the line it would walk with the whole path in its corridor.
        pathAhead_.assign(polygons.begin() + held, polygons.end());
        Vector3 handOver;
        SplitPoint(polygons, ToVector(agent->npos), static_cast<dtPolyRef>(pathAhead_.front()), handOver, aheadLength_);
        ToFloats(handOver, end);
    }
    agent->corridor.reset(refs.front(), agent->npos);
    agent->corridor.setCorridor(end, refs.data(), held);
    agent->targetRef = refs.back();
    heldEnd_ = refs.back();
    dtVcopy(agent->targetPos, end);
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    agent->targetReplan = false;
    agent->targetReplanTime = 0;
}

void NavMeshAgent::SplitPoint(const std::vector<std::uint64_t>& polygons, const Vector3& from, std::uint64_t entered,
                              Vector3& point, float& lengthAfter) const {
    // The straight path with a point at every polygon edge it crosses, each marked with the polygon it enters.
    const int count = static_cast<int>(polygons.size());
    std::vector<dtPolyRef> refs(polygons.begin(), polygons.end());
    const int capacity = 2 * count + 2;
    std::vector<float> points(static_cast<std::size_t>(capacity) * 3);
    std::vector<dtPolyRef> pointRefs(capacity);
    float start[3], end[3];
    ToFloats(from, start);
    ToFloats(destination_, end);
    int n = 0;
    mesh_->query()->findStraightPath(start, end, refs.data(), count, points.data(), nullptr, pointRefs.data(), &n,
                                     capacity, DT_STRAIGHTPATH_ALL_CROSSINGS);
    int split = -1;
    for (int i = 0; i < n && split < 0; ++i)
        if (pointRefs[i] == entered) split = i;
    if (split < 0) {
        // Not reached by the walk (it cannot happen with a whole path): the nearest point of the held part.
        float nearest[3];
        mesh_->query()->closestPointOnPoly(refs[kCorridorPolygons - 1], end, nearest, nullptr);
        point = ToVector(nearest);
        lengthAfter = Vector3::Distance(point, destination_);
        return;
    }
    point = ToVector(&points[split * 3]);
    lengthAfter = 0;
    for (int i = split + 1; i < n; ++i)
        lengthAfter += Vector3::Distance(ToVector(&points[(i - 1) * 3]), ToVector(&points[i * 3]));
}

void NavMeshAgent::RefillCorridor() {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent || pathAhead_.empty() || agent->targetState != DT_CROWDAGENT_TARGET_VALID ||
        agent->corridor.getPathCount() > kCorridorRefill)
        return;
    std::vector<std::uint64_t> polygons(agent->corridor.getPath(),
                                        agent->corridor.getPath() + agent->corridor.getPathCount());
    // The crowd re-plans inside its corridor, so it still ends where the next part begins; should it not
    // (the mesh changed under the path), the rest is planned afresh from where the agent stands.
    if (agent->corridor.getLastPoly() == heldEnd_ && agent->targetRef == heldEnd_) {
        polygons.insert(polygons.end(), pathAhead_.begin(), pathAhead_.end());
    } else {
        std::vector<Vector3> corners;
        NavMeshPathStatus status;
        polygons.clear();
        if (!mesh_->FindPath(ToVector(agent->npos), destination_, areaMask, corners, status, &polygons) ||
            polygons.empty())
            return;
    }
    HandToCrowd(polygons);
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) mesh_->crowd()->resetMoveTarget(crowdIndex_);
    DropPath();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Only a point on the mesh moves the agent: a failed warp leaves it attached where it stood, path and all.
    NavMeshData* mesh = nullptr;
    Vector3 onMesh;
    if (!isActiveAndEnabled() || !FindAttachPoint(position, mesh, onMesh)) return false;
    Detach();  // frees the crowd slot that the agent takes again at the new point
    DropPath();
    velocity_ = desiredVelocity_ = Vector3::zero;
    if (!JoinCrowd(*mesh, onMesh)) return false;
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
    // A written velocity leaves the corridor cut back to the agent's own polygon until the crowd plans again
    // in its next update: the way left is measured along a fresh path meanwhile, never read as arrived.
    if (dtVdist2DSqr(agent->corridor.getTarget(), agent->targetPos) > 1e-6f) {
        std::vector<Vector3> corners;
        NavMeshPathStatus status;
        if (!mesh_->FindPath(ToVector(agent->npos), destination_, areaMask, corners, status, nullptr)) return 0;
        float length = 0;
        Vector3 from = ToVector(agent->npos);
        for (const Vector3& corner : corners) {
            length += Vector3::Distance(from, corner);
            from = corner;
        }
        return length;
    }
    float straight[kMaxCorners * 3];
    int n = 0;
    mesh_->query()->findStraightPath(agent->npos, agent->corridor.getTarget(), polys, count, straight, nullptr, nullptr,
                                     &n, kMaxCorners);
    float total = aheadLength_;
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

void NavMeshAgent::BeforeStep(bool plan) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    RefillCorridor();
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
    // In full; the system may lower both for an agent far from every view.
    agent->params.collisionQueryRange = agent->params.radius * kQueryRadii;
    agent->params.obstacleAvoidanceType = AvoidanceSet(obstacleAvoidanceType);
    ChooseAvoidance();
    // An agent held on its path at no speed wants no velocity, and the avoidance could only choose none for it:
    // its samples are left out.
    if (limit <= 0 && !velocityOverride_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID)
        agent->params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    // Between planning sub-steps the agent steers along its corridor and keeps clear of others by separation
    // and the crowd's collision pass; the sampled avoidance (half of an update's cost) waits for the next frame.
    if (!plan)
        agent->params.updateFlags &= ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO);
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

void NavMeshAgent::AfterStep(float dt) {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    Vector3 now = ToVector(agent->npos);
    travelled_ += Vector3::Distance(now, simulatedPosition_);
    simulatedPosition_ = now;
    velocity_ = ToVector(agent->vel);
    desiredVelocity_ = ToVector(agent->dvel);
    walking_ = hasPath_ && !isStopped_ && !velocityOverride_ && agent->params.maxSpeed > 0.1f;
    TrackProgress(dt, walking_);
}

bool NavMeshAgent::Outranks(const NavMeshAgent& other, int otherIndex) const {
    if (avoidancePriority != other.avoidancePriority) return avoidancePriority < other.avoidancePriority;
    // Equals avoid each other until one of them is stuck; then the one in the lower crowd slot keeps its way
    // and the other gives way, which breaks the symmetry of a head-on jam in an order that replays.
    return (recovering_ || other.recovering_) && crowdIndex_ < otherIndex;
}

void NavMeshAgent::ChooseAvoidance() {
    dtCrowdAgent* agent = AgentOf(mesh_, crowdIndex_);
    if (!agent) return;
    if (obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance) {
        agent->params.updateFlags = kSteeringFlags;
        return;
    }
    // Detour's crowd avoids every neighbour alike, so the priority acts through the neighbours the crowd found
    // last: an agent that outranks all of them ignores them, as a higher priority (a lower number) does, and
    // walks without avoidance. A crowd member that is no agent (an obstacle) is never outranked.
    dtCrowd& crowd = *mesh_->crowd();
    bool outranksAll = agent->nneis > 0;
    bool givesWay = false;  // a neighbour that outranks it is walking
    bool crowded = false;   // a neighbour inside the personal space of the two
    for (int i = 0; i < agent->nneis; ++i) {
        const int index = agent->neis[i].idx;
        const dtCrowdAgent* other = crowd.getAgent(index);
        if (other) {
            const float space = 2 * (agent->params.radius + other->params.radius);
            if (agent->neis[i].dist < space * space) crowded = true;
        }
        const auto* neighbour =
            other && other->active ? static_cast<const NavMeshAgent*>(other->params.userData) : nullptr;
        if (!neighbour || !Outranks(*neighbour, index)) outranksAll = false;
        if (neighbour && neighbour->walking_ && neighbour->Outranks(*this, crowdIndex_)) givesWay = true;
    }
    unsigned char flags = kSteeringFlags;
    if (!outranksAll) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // The separation push makes an agent give way, but it is also what holds a stuck agent in place against
    // neighbours that do not move on (through a wall too), so a stuck agent that gives way to nobody walking
    // goes without it.
    // Detour pushes apart every neighbour within the whole query range (twelve radii), which near a goal,
    // where an agent slows down, outweighs its seeking and holds it short; only neighbours inside the
    // personal space of the two push.
    if (!outranksAll && crowded && (givesWay || !recovering_)) flags |= DT_CROWD_SEPARATION;
    agent->params.updateFlags = flags;
}

void NavMeshAgent::TrackProgress(float dt, bool wantsToWalk) {
    if (recovering_ && (!wantsToWalk || Vector3::Distance(simulatedPosition_, stuckAt_) > 4 * radius))
        recovering_ = false;
    if (!wantsToWalk) {
        progressClock_ = 0;
        progressFrom_ = simulatedPosition_;
        return;
    }
    progressClock_ += dt;
    if (progressClock_ < kProgressWindow) return;
    if (!recovering_ && Vector3::Distance(simulatedPosition_, progressFrom_) < kStuckShare * speed * progressClock_) {
        recovering_ = true;
        stuckAt_ = simulatedPosition_;
    }
    progressClock_ = 0;
    progressFrom_ = simulatedPosition_;
}

const std::vector<Ref<Collider>>& NavMeshAgent::SweptColliders() {
    // Rebuilt only when the hierarchy changed the objects, components or active states it holds. A copied agent
    // carries its original's list and version, which its own object's version may happen to equal.
    const std::uint64_t version = gameObject().hierarchyVersion();
    if (version == sweptVersion_ && sweptOwner_.get() == &gameObject()) return sweptColliders_;
    sweptVersion_ = version;
    sweptOwner_ = &gameObject();
    sweptColliders_.clear();
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>()) sweptColliders_.emplace_back(collider);
    return sweptColliders_;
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
        for (const Ref<Collider>& collider : SweptColliders())
            if (Collider* c = collider.get()) c->RecordSweptMove(from, fromRotation, versionBefore);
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
