#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace kvl {

// Keeps its object at the reference's world position each frame (a muzzle flash on a moving barrel).
class CopyPositionOnUpdate : public Behaviour {
public:
    Ref<Transform> referenceTransform;

    void Update() override;
};

}  // namespace kvl
