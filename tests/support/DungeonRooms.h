#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace kvl::testing {

/// A doorway of a dungeon room: a named child facing out of the room.
inline void Door(GameObject& room, const char* name, Vector3 at, float yaw) {
    GameObject& door = room.AddChild(name);
    door.transform().set_localPosition(at);
    door.transform().set_localRotation(Quaternion::Euler(0, yaw, 0));
}

/// The four doorways of a 10 x 10 m hall, one in the middle of each wall.
inline void FourDoorways(GameObject& room) {
    Door(room, "DoorN", {0, 0, 5}, 0);
    Door(room, "DoorS", {0, 0, -5}, 180);
    Door(room, "DoorE", {5, 0, 0}, 90);
    Door(room, "DoorW", {-5, 0, 0}, -90);
}

}  // namespace kvl::testing
