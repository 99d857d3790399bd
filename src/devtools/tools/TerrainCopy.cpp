/*
 * Copies the detail setup of one terrain into another terrain's data: grass waving, detail
 * prototypes, then the detail layers. Start checks both ends and hands the target's data to
 * CloneTerrain, which writes into it in place instead of giving the target a new data object.
 * Prototypes and resolution go in before the layers, and the refresh comes last.
 */
#include "devtools/tools/TerrainCopy.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/Terrain.h"
#include "engine/runtime/Debug.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TerrainCopy);

namespace {
constexpr int DetailResolutionPerPatch = 16;
}  // namespace

void TerrainCopy::Start() {
    // Tests the references before their data, since reading terrainData through an unset reference
    // is not possible. On failure the target stays untouched.
    if (!sourceTerrain || !targetTerrain || !sourceTerrain->terrainData || !targetTerrain->terrainData) {
        Debug::LogError("TerrainCopy: " + gameObject().name() + " needs a source and a target terrain with data");
        return;
    }
    CloneTerrain(*sourceTerrain, *targetTerrain->terrainData, targetTerrain->gameObject().name());
}

void TerrainCopy::CloneTerrain(const Terrain& source, TerrainData& workData, const std::string& /*desiredObjectName*/) {
    if (!source.terrainData) return;
    const TerrainData& from = *source.terrainData;
    workData.wavingGrassStrength = from.wavingGrassStrength;
    workData.wavingGrassAmount = from.wavingGrassAmount;
    workData.wavingGrassSpeed = from.wavingGrassSpeed;
    workData.wavingGrassTint = from.wavingGrassTint;

    // The old prototypes go first, so a second run replaces the list instead of doubling it.
    workData.detailPrototypes.clear();
    for (const DetailPrototype& prototype : from.detailPrototypes) {
        DetailPrototype copy;
        copy.prototype = prototype.prototype;
        copy.prototypeTexture = prototype.prototypeTexture;
        copy.minWidth = prototype.minWidth;
        copy.maxWidth = prototype.maxWidth;
        copy.minHeight = prototype.minHeight;
        copy.maxHeight = prototype.maxHeight;
        copy.noiseSpread = prototype.noiseSpread;
        copy.bendFactor = prototype.bendFactor;
        copy.healthyColor = prototype.healthyColor;
        copy.dryColor = prototype.dryColor;
        copy.renderMode = prototype.renderMode;
        workData.detailPrototypes.push_back(copy);
    }
    // Set before the loop, so each layer is written into a grid that already has the source's
    // size.
    workData.SetDetailResolution(from.detailResolution(), DetailResolutionPerPatch);
    for (int layer = 0; layer < from.detailLayerCount(); ++layer) {
        workData.SetDetailLayer(0, 0, layer, from.GetDetailLayer(0, 0, from.detailWidth(), from.detailHeight(), layer));
        workData.SetDetailLayer(0, 0, layer,
                                from.GetDetailLayer(0, 0, from.detailResolution(), from.detailResolution(), layer));
    }
    // Comes after prototypes and layers are both in place.
    workData.RefreshPrototypes();
    Debug::Log("Complete");
}

}  // namespace kvl
