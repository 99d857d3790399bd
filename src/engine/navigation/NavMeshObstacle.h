#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

class NavMeshData;

/// The footprint of an obstacle.
enum class NavMeshObstacleShape { Capsule, Box };

// Something agents must not walk through. A carving obstacle cuts its footprint out of the mesh once it has
// been still for carvingTimeToStationary (the cut then waits its turn, NavMeshData::CarvingWindowSteps navigation
// steps at most); moved beyond carvingMoveThreshold it lets paths through again until it is still once more. A
// non-carving obstacle is only steered round, like a standing agent.
class NavMeshObstacle : public Behaviour {
public:
    ~NavMeshObstacle() override;

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center;
    Vector3 size = Vector3::one;
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;
    Vector3 velocity;

    void OnEnable() override;
    void OnDisable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Brings the carving in line with the obstacle's pose and stillness (used by the system).
    void Step(float dt);
    /// Forgets the cut, whose mesh is going away (used by the system).
    void Detach();
    /// Carves (or stands in) the mesh of settings index i, baked after the others, as it does the others.
    void MeshAdded(std::size_t i);

private:
    void Cut();
    // The cut of the pose it was made at, in one mesh: its handle, 0 when the mesh's cache is full.
    std::uint32_t CutInto(NavMeshData& mesh) const;
    int AddStandIn(NavMeshData& mesh, const Vector3& position) const;
    void Uncut();
    void PlaceStandIns();
    void RemoveStandIns();
    std::vector<std::uint32_t> cuts_;  // one per mesh, while cut
    std::vector<int> standIns_;        // crowd agents standing for a non-carving obstacle, one per mesh
    Vector3 cutPosition_;
    Vector3 cutScale_;
    float cutYaw_ = 0;
    Vector3 lastPosition_;
    float stillFor_ = 0;
    bool cut_ = false;
};

}  // namespace kvl
