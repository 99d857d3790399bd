#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

/// The footprint of an obstacle.
enum class NavMeshObstacleShape { Capsule, Box };

// Something agents must not walk through. A carving obstacle cuts its footprint out of the mesh once it has
// been still for carvingTimeToStationary; moved beyond carvingMoveThreshold it lets paths through again until
// it is still once more. A non-carving obstacle is only steered round, like a standing agent.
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

private:
    void Cut();
    void Uncut();
    void PlaceStandIns();
    void RemoveStandIns();
    std::vector<std::uint32_t> cuts_;  // one per mesh, while cut
    std::vector<int> standIns_;        // crowd agents standing for a non-carving obstacle, one per mesh
    Vector3 cutPosition_;
    Vector3 lastPosition_;
    float stillFor_ = 0;
    bool cut_ = false;
};

}  // namespace kvl
