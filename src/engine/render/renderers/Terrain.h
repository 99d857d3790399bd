#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/renderers/TerrainData.h"

namespace kvl {

// A terrain's drawing side (state only): the detail data it draws. The height field that bodies stand on
// is its object's TerrainCollider.
class Terrain : public Behaviour {
public:
    Terrain();
    Terrain(const Terrain& other);
    ~Terrain() override;

    /// The terrain's data; shared between copies, as the asset is.
    std::shared_ptr<TerrainData> terrainData = std::make_shared<TerrainData>();

    /// Every enabled terrain on an active object, by creation.
    static std::vector<Terrain*> activeTerrains();
};

}  // namespace kvl
