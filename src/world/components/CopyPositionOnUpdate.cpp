/*
 * Copies the reference's world position on every update, leaving rotation and scale alone; without
 * a reference the object stays put.
 */
#include "world/components/CopyPositionOnUpdate.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CopyPositionOnUpdate);

void CopyPositionOnUpdate::Update() {
    if (referenceTransform) transform().set_position(referenceTransform->position());
}

}  // namespace kvl
