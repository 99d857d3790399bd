/*
 * Deactivates its object before requesting destruction, so it is already inactive even if the
 * removal takes effect later.
 */
#include "world/components/DestroyInProduction.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyInProduction);

void DestroyInProduction::Awake() {
    gameObject().SetActive(false);
    Destroy(&gameObject());
}

}  // namespace kvl
