#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Terrain;
class TerrainData;

// Copies one terrain's detail content (waving grass, detail prototypes and layers) onto another on its
// first frame.
class TerrainCopy : public Behaviour {
public:
    Ref<Terrain> sourceTerrain;
    Ref<Terrain> targetTerrain;

    void Start() override;
    /// Copies the source's grass settings, prototypes, resolution and layers into the data, then refreshes
    /// its prototypes; desiredObjectName is not used.
    void CloneTerrain(const Terrain& source, TerrainData& workData, const std::string& desiredObjectName);
};

}  // namespace kvl
