#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// Lays out a dungeon from room templates joined at their doorways: children named "Door*", whose forward
// axis points out of the room. Generated in Awake, so a scene's navigation bake includes it; the same seed
// gives the same layout. A room's footprint is its child "Bounds" (position and scale) or roomSize about its
// origin; rooms never overlap. A doorway left unjoined gets a copy of doorCap when one is set.
class DungeonGenerator : public Behaviour {
public:
    /// Template paths of the rooms.
    std::vector<std::string> tiles;
    /// Template path of the piece that closes an unjoined doorway (empty: none).
    std::string doorCap;
    /// Seed of the layout; 0 draws one from the engine's random source.
    std::uint64_t seed = 0;
    /// Fewest and most rooms (the count is drawn between them).
    int minRooms = 3;
    int maxRooms = 6;
    /// Footprint of a room without a "Bounds" child, centred above its origin.
    Vector3 roomSize = Vector3(10, 4, 10);

    void Awake() override;
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Builds the layout now under root(), replacing an earlier one.
    void Generate();
    /// The object the rooms are built under (this object).
    Transform& root() { return transform(); }
    /// The rooms built, in the order they were placed.
    const std::vector<Ref<GameObject>>& rooms() const { return rooms_; }
    /// The seed the last layout used (the drawn one when seed is 0).
    std::uint64_t usedSeed() const { return usedSeed_; }

private:
    std::vector<Ref<GameObject>> rooms_;
    std::vector<Ref<GameObject>> caps_;
    std::uint64_t usedSeed_ = 0;
};

}  // namespace kvl
