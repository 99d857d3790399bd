#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// An object the camera can lock onto, aimed at its position plus the offset.
class CameraTargetable : public Behaviour {
public:
    Vector3 offset;
};

}  // namespace kvl
