#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Light.h"

namespace kvl {

// The scene's lights switched off for an off-screen snapshot: every enabled light goes off when this is made
// and comes back on when it goes, whatever happened in between, so that no path of a snapshot leaves the
// scene dark.
class SnapshotLights {
public:
    SnapshotLights();
    ~SnapshotLights();
    SnapshotLights(const SnapshotLights&) = delete;
    SnapshotLights& operator=(const SnapshotLights&) = delete;

private:
    std::vector<Ref<Light>> lights_;
};

}  // namespace kvl
