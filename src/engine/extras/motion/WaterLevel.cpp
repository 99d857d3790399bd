/*
 * Finds the water height by searching the live objects on each call, so a moved or removed marker
 * counts at the next query.
 */
#include "engine/extras/motion/WaterLevel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WaterLevel);

float WaterLevel::CurrentLevel() {
    std::vector<WaterLevel*> all = GameObject::FindObjectsOfType<WaterLevel>();
    return all.empty() ? 0.0f : all.front()->transform().position().y;
}

}  // namespace kvl
