/*
 * Records just the lights it switches off itself, so lights that were already dark stay dark and
 * destroyed ones are skipped.
 */
#include "characters/looks/SnapshotLights.h"

#include "engine/object/GameObject.h"

namespace kvl {

SnapshotLights::SnapshotLights() {
    for (Light* light : GameObject::FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        light->set_enabled(false);
        lights_.emplace_back(light);
    }
}

SnapshotLights::~SnapshotLights() {
    for (const Ref<Light>& light : lights_)
        if (light) light->set_enabled(true);
}

}  // namespace kvl
