#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class NavMeshData;

/// How carefully an agent steers round other agents.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};

// A character that walks the navigation mesh of its agent type. The path is computed inside SetDestination,
// so everything about it is valid on return; the agent then follows the corners at up to speed, changing
// speed at acceleration, braking to stop at stoppingDistance, and turning at angularSpeed. A path longer than
// the crowd's corridor is handed to it in parts as the agent walks; an agent that makes no headway for a while
// (a head-on jam) breaks the tie with its equals.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    int agentTypeID = 0;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0;
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    /// Rank in avoidance, lower numbers first: an agent ignores the neighbours it outranks and they give way.
    int avoidancePriority = 50;
    int areaMask = -1;
    bool updatePosition = true;
    bool updateRotation = true;
    bool updateUpAxis = true;

    /// Plans a path to the point; false (with a warning) when disabled, off the mesh or no mesh is near it.
    bool SetDestination(const Vector3& target);
    /// Drops the path; the agent slows to a stop.
    void ResetPath();
    /// Moves the agent to a point at once (a teleport), dropping the path; false when no mesh is near it.
    bool Warp(const Vector3& position);
    /// Moves the agent by an offset along the mesh surface.
    void Move(const Vector3& offset);

    /// Whether the agent stands on a mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// Always false: paths are computed inside SetDestination.
    bool pathPending() const { return false; }
    /// Whether the agent has a path.
    bool hasPath() const { return hasPath_; }
    /// Whether the path went stale (the mesh changed under it).
    bool isPathStale() const { return pathStale_; }
    /// The status of the current path.
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    /// The current path.
    const NavMeshPath& path() const { return path_; }
    /// The destination of the current path (the point set, moved onto the mesh); without one, where the agent stands.
    Vector3 destination() const { return hasPath_ ? destination_ : simulatedPosition_; }
    /// The length along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    /// Whether steering is held (the agent decelerates and keeps its path).
    bool isStopped() const { return isStopped_; }
    void set_isStopped(bool value) { isStopped_ = value; }
    /// The velocity of the last update.
    Vector3 velocity() const { return velocity_; }
    /// Replaces steering with this velocity for the next update; steering resumes from it.
    void set_velocity(const Vector3& value);
    /// The velocity steering wanted in the last update.
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    /// The simulated position (the transform's unless updatePosition is off).
    Vector3 nextPosition() const { return simulatedPosition_; }
    /// The corner the agent steers towards.
    Vector3 steeringTarget() const;

    void OnEnable() override;
    void OnDisable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Puts the agent back on the (re)built mesh of its type at its current position (used by the system).
    void Reattach();
    /// Drops the agent's link to its mesh, which is going away (used by the system).
    void Detach();
    /// Follows moves of the transform made outside the agent, before the agent update (used by the system).
    void PrepareUpdate();
    /// The mesh the agent walks, or null when it is off every mesh (used by the system).
    NavMeshData* mesh() const { return mesh_; }
    /// The agent's slot in its mesh's crowd, -1 when it is off every mesh (used by the system).
    int crowdIndex() const { return crowdIndex_; }
    /// Prepares one sub-step: speed limit with braking, the velocity override; the avoidance of others and the
    /// corridor's shortening only in a planning sub-step, the first of a frame (used by the system).
    void BeforeStep(bool plan);
    /// Takes the crowd's result of a sub-step (used by the system).
    void AfterStep(float dt);
    /// Writes the simulated pose to the transform at the end of the agent update (used by the system).
    void SyncTransform(float dt);

private:
    void DropPath();
    bool FindAttachPoint(const Vector3& position, NavMeshData*& mesh, Vector3& onMesh) const;
    bool Attach(const Vector3& position);
    bool JoinCrowd(NavMeshData& mesh, const Vector3& at);
    void HandToCrowd(const std::vector<std::uint64_t>& polygons);
    void SplitPoint(const std::vector<std::uint64_t>& polygons, const Vector3& from, std::uint64_t entered,
                    Vector3& point, float& lengthAfter) const;
    void RefillCorridor();
    float ComputeRemaining() const;
    bool Outranks(const NavMeshAgent& other, int otherIndex) const;
    void ChooseAvoidance();
    void TrackProgress(float dt, bool wantsToWalk);
    // The colliders moved with the agent, looked up again only when the hierarchy's components change.
    const std::vector<Ref<Collider>>& SweptColliders();

    NavMeshData* mesh_ = nullptr;
    int crowdIndex_ = -1;
    bool hasPath_ = false;
    bool pathStale_ = false;
    bool isStopped_ = false;
    bool velocityOverride_ = false;
    NavMeshPath path_;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 overrideVelocity_;
    Vector3 desiredVelocity_;
    Vector3 simulatedPosition_;
    Vector3 writtenPosition_;
    std::vector<std::uint64_t> pathAhead_;  // the path's polygons beyond the crowd's corridor
    std::uint64_t heldEnd_ = 0;             // the corridor's last polygon when the path went beyond it
    float aheadLength_ = 0;                 // the path's length from the corridor's end to the destination
    std::uint64_t savedTargetRef_ = 0;
    Vector3 savedTargetPos_;
    mutable float remainingCache_ = 0;
    float remainingEstimate_ = 0;  // the last corridor walk, for braking
    float travelled_ = 0;          // distance moved since that walk
    mutable std::int64_t remainingFrame_ = -1;
    bool walking_ = false;     // wanted to walk in the last step
    bool recovering_ = false;  // stuck a while ago and not yet clear: ties of priority are broken
    float progressClock_ = 0;  // seconds of wanting to walk since progressFrom_
    Vector3 progressFrom_;
    Vector3 stuckAt_;
    std::vector<Ref<Collider>> sweptColliders_;
    std::uint64_t sweptVersion_ = ~0ull;  // the hierarchy's version when the list was taken
    Ref<GameObject> sweptOwner_;          // the object the list was taken on
};

}  // namespace kvl
