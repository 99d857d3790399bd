/*
 * Builds a dungeon by growing outwards from one room at the origin. Generate first works on plain
 * data: it measures each template, then places rooms against open doorways wherever their world
 * boxes stay clear of those already placed. Only when the layout is settled does it instantiate
 * the rooms and cap the doorways left over. All layout choices come from one seeded generator, so
 * the order and number of draws are part of what a seed means.
 */
#include "engine/extras/dungeon/DungeonGenerator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Xoshiro256.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DungeonGenerator);

namespace {

// After this many failed draws a doorway is given up for good and stays unjoined.
constexpr int kTriesPerDoorway = 24;
// Rooms that only touch along a wall are not overlapping.
constexpr float kTouchTolerance = 0.05f;

// Position and rotation are relative to the room, so a placement only has to apply the room's own
// transform.
struct Doorway {
    Vector3 localPosition;
    Quaternion localRotation;
};

struct Tile {
    const GameObject* prefab;
    std::vector<Doorway> doors;
    Bounds footprint;  // in the tile's own space
};

// A room chosen but not yet instantiated; joined runs parallel to tile->doors.
struct Placed {
    Vector3 position;
    Quaternion rotation;
    const Tile* tile;
    std::vector<bool> joined;
};

// Looks at direct children only. The name test is a prefix match, so "DoorNorth" and "Doorway"
// both count, while "DoorCap" is left out. Without a "Bounds" child a size of (10, 4, 10) is
// centred at y = 2, so it reaches from the floor at 0 up to 4.
Tile Describe(const GameObject& prefab, const Vector3& defaultSize) {
    Tile tile{&prefab, {}, Bounds(Vector3(0, defaultSize.y * 0.5f, 0), defaultSize)};
    for (const auto& child : prefab.children()) {
        if (child->name().rfind("Door", 0) == 0 && child->name() != "DoorCap")
            tile.doors.push_back({child->transform().localPosition(), child->transform().localRotation()});
        if (child->name() == "Bounds")
            tile.footprint = Bounds(child->transform().localPosition(), child->transform().localScale());
    }
    return tile;
}

// The world box of a footprint turned by a rotation about Y (rooms join at right angles or any yaw alike).
Bounds WorldBox(const Tile& tile, const Vector3& position, const Quaternion& rotation) {
    Bounds box;
    // The box must start at the first corner; growing a default box would pull in a point that is
    // not part of the room.
    bool first = true;
    Vector3 e = tile.footprint.extents;
    // The bits of i pick the sign per axis: i = 5 is +x, -y, +z. At odd yaws the resulting box is
    // larger than the turned room, so the overlap test errs towards rejecting.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner =
            tile.footprint.center + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        Vector3 world = position + rotation * corner;
        if (first)
            box = Bounds(world, Vector3::zero), first = false;
        else
            box.Encapsulate(world);
    }
    return box;
}

// Boxes must intersect by more than the tolerance on all three axes. Spans -5..5 and 5..15 on x
// give 5 < 4.95, which is false, so these neighbours are accepted.
bool Overlap(const Bounds& a, const Bounds& b) {
    Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    return amin.x < bmax.x - kTouchTolerance && bmin.x < amax.x - kTouchTolerance &&
           amin.z < bmax.z - kTouchTolerance && bmin.z < amax.z - kTouchTolerance &&
           amin.y < bmax.y - kTouchTolerance && bmin.y < amax.y - kTouchTolerance;
}

// With a single choice nothing is drawn from the generator, so going from one template to two also
// shifts the later draws of the same seed.
int Draw(Xoshiro256& rng, int count) { return count <= 1 ? 0 : static_cast<int>(rng.Below(count)); }

}  // namespace

void DungeonGenerator::Awake() { Generate(); }

void DungeonGenerator::Generate() {
    // The previous layout goes at once, before anything new is built, and it goes even if no
    // template loads below.
    for (auto& o : rooms_)
        if (o) DestroyImmediate(o.get());
    for (auto& o : caps_)
        if (o) DestroyImmediate(o.get());
    rooms_.clear();
    caps_.clear();

    std::vector<Tile> kinds;
    for (const std::string& path : tiles)
        if (const GameObject* prefab = Resources::Load(path)) kinds.push_back(Describe(*prefab, roomSize));
    if (kinds.empty()) {
        Debug::LogWarning("The dungeon has no room templates to lay out", this);
        return;
    }
    // Storing the drawn value lets a random layout be repeated by setting it as the seed.
    usedSeed_ = seed != 0 ? seed : static_cast<std::uint64_t>(Random::Range(1, 0x7fffffff));
    Xoshiro256 rng(usedSeed_);
    // Defaults 3 and 6 give 3 to 6 rooms. If minRooms is the larger, maxRooms wins: 8 and 5 give
    // exactly 5. There is at least one room.
    int low = std::max(1, std::min(minRooms, maxRooms));
    int high = std::max(low, maxRooms);
    int wanted = low + Draw(rng, high - low + 1);

    std::vector<Placed> placed;
    std::vector<Bounds> boxes;
    // Placed rooms keep pointers into kinds, so that vector must not change from here on.
    const Tile& start = kinds[Draw(rng, static_cast<int>(kinds.size()))];
    placed.push_back({Vector3::zero, Quaternion::identity, &start, std::vector<bool>(start.doors.size(), false)});
    boxes.push_back(WorldBox(start, Vector3::zero, Quaternion::identity));

    // Open doorways are tried oldest first, so the layout grows outwards from the first room.
    std::vector<std::pair<int, int>> open;
    for (int d = 0; d < static_cast<int>(start.doors.size()); ++d) open.emplace_back(0, d);
    std::size_t next = 0;
    // Stops early when the open doorways run out, so the dungeon can have fewer rooms than wanted.
    while (static_cast<int>(placed.size()) < wanted && next < open.size()) {
        auto [roomIndex, doorIndex] = open[next++];
        const Placed& from = placed[roomIndex];
        Vector3 doorPosition = from.position + from.rotation * from.tile->doors[doorIndex].localPosition;
        Quaternion doorRotation = from.rotation * from.tile->doors[doorIndex].localRotation;
        for (int attempt = 0; attempt < kTriesPerDoorway; ++attempt) {
            const Tile& kind = kinds[Draw(rng, static_cast<int>(kinds.size()))];
            // A template without doorways can only ever be the first room; drawing it here uses up
            // an attempt.
            if (kind.doors.empty()) continue;
            int join = Draw(rng, static_cast<int>(kind.doors.size()));
            // The new room's doorway faces the open one: same point, opposite direction.
            Quaternion facing = doorRotation * Quaternion::Euler(0, 180, 0);
            // Undoing the joining door's own rotation makes that door, once the room is turned,
            // point along facing. With both doors at local (0, 0, 5) and unturned, a first room at
            // the origin gives the new one a yaw of 180 and the position (0, 0, 5) - (0, 0, -5) =
            // (0, 0, 10).
            Quaternion rotation = facing * Quaternion::Inverse(kind.doors[join].localRotation);
            Vector3 position = doorPosition - rotation * kind.doors[join].localPosition;
            Bounds box = WorldBox(kind, position, rotation);
            if (std::any_of(boxes.begin(), boxes.end(), [&](const Bounds& b) { return Overlap(b, box); })) continue;
            // Both sides of the joint are marked, or a cap would be built inside the passage.
            placed[roomIndex].joined[doorIndex] = true;
            placed.push_back({position, rotation, &kind, std::vector<bool>(kind.doors.size(), false)});
            placed.back().joined[join] = true;
            boxes.push_back(box);
            int newIndex = static_cast<int>(placed.size()) - 1;
            for (int d = 0; d < static_cast<int>(kind.doors.size()); ++d)
                if (d != join) open.emplace_back(newIndex, d);
            break;
        }
    }

    const GameObject* cap = doorCap.empty() ? nullptr : Resources::Load(doorCap);
    for (const Placed& room : placed) {
        GameObject& object = Instantiate(*room.tile->prefab, room.position, room.rotation, &root());
        rooms_.emplace_back(object);
        if (!cap) continue;
        // A doorway that happens to meet another room without having been joined is capped too.
        for (std::size_t d = 0; d < room.joined.size(); ++d) {
            if (room.joined[d]) continue;
            Vector3 at = room.position + room.rotation * room.tile->doors[d].localPosition;
            Quaternion facing = room.rotation * room.tile->doors[d].localRotation;
            caps_.emplace_back(Instantiate(*cap, at, facing, &root()));
        }
    }
}

void DungeonGenerator::ApplyDescription(const nlohmann::json& p) {
    if (auto it = description::Find(p, "tiles"); it != p.end() && it->is_array())
        tiles = it->get<std::vector<std::string>>();
    doorCap = description::Value(p, "doorCap", doorCap);
    seed = description::Value(p, "seed", seed);
    minRooms = description::Value(p, "minRooms", minRooms);
    maxRooms = description::Value(p, "maxRooms", maxRooms);
    description::Read(p, "roomSize", roomSize);
}

}  // namespace kvl
