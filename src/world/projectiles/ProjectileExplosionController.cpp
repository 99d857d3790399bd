/*
 * Ends an impact effect by itself: Start begins a timed wait, after which the whole game object is
 * destroyed, not just this component.
 */
#include "world/projectiles/ProjectileExplosionController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectileExplosionController);

void ProjectileExplosionController::Start() { StartRoutine(DestroyLater(DestroyTime)); }

Routine ProjectileExplosionController::DestroyLater(float delay) {
    co_await WaitForSeconds{delay};
    Destroy(&gameObject());
}

}  // namespace kvl
