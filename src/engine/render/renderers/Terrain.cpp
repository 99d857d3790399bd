#include "engine/render/renderers/Terrain.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Terrain);

namespace {
// Every terrain alive, so that listing them walks the terrains, not the scenes. A terrain leaves the list as
// it is destroyed, and an engine destroys every terrain it holds as it stops.
std::vector<Terrain*>& liveTerrains() {
    static std::vector<Terrain*> terrains;
    return terrains;
}
}  // namespace

Terrain::Terrain() { liveTerrains().push_back(this); }

Terrain::Terrain(const Terrain& other) : Behaviour(other), terrainData(other.terrainData) {
    liveTerrains().push_back(this);
}

Terrain::~Terrain() { std::erase(liveTerrains(), this); }

std::vector<Terrain*> Terrain::activeTerrains() {
    std::vector<Terrain*> out;
    for (Terrain* terrain : liveTerrains())
        if (terrain->isActiveAndEnabled()) out.push_back(terrain);
    return out;
}

}  // namespace kvl
