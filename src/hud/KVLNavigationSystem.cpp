/*
 * Stores the player and camera the navigation kit follows; starting it also counts the start,
 * while a later change of target does not.
 */
#include "hud/KVLNavigationSystem.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVLNavigationSystem);

void KVLNavigationSystem::Initialize(Transform* player, Camera* camera) {
    ++Initializations;
    UpdateTarget(player, camera);
}

void KVLNavigationSystem::UpdateTarget(Transform* player, Camera* camera) {
    Player = player;
    PlayerCamera = camera;
}

}  // namespace kvl
