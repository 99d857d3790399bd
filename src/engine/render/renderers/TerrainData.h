#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;
class Texture2D;

/// How a detail prototype is drawn.
enum class DetailRenderMode { GrassBillboard, VertexLit, Grass };

/// One kind of detail (grass or small mesh) scattered over a terrain.
struct DetailPrototype {
    Ref<GameObject> prototype;                          // the mesh object drawn, or null for a texture
    std::shared_ptr<const Texture2D> prototypeTexture;  // the grass texture, or null for a mesh
    float minWidth = 1, maxWidth = 2, minHeight = 1, maxHeight = 2;
    float noiseSpread = 0.1f;
    float bendFactor = 0.1f;
    Color healthyColor{0.263f, 0.976f, 0.165f, 1};
    Color dryColor{0.804f, 0.737f, 0.102f, 1};
    DetailRenderMode renderMode = DetailRenderMode::Grass;
};

// A terrain's detail content (state only, nothing is drawn): the waving grass, the detail prototypes and
// one density map per prototype (a layer) of detailWidth × detailHeight cells.
class TerrainData {
public:
    float wavingGrassStrength = 0.5f;
    float wavingGrassAmount = 0.5f;
    float wavingGrassSpeed = 0.5f;
    Color wavingGrassTint{0.698f, 0.6f, 0.502f, 1};
    /// The detail prototypes; each has its layer.
    std::vector<DetailPrototype> detailPrototypes;

    /// Cells per side of each detail layer.
    int detailResolution() const { return detailResolution_; }
    /// Cells per side of one drawing patch.
    int detailResolutionPerPatch() const { return detailResolutionPerPatch_; }
    /// Width of the detail layers in cells (the resolution).
    int detailWidth() const { return detailResolution_; }
    /// Height of the detail layers in cells (the resolution).
    int detailHeight() const { return detailResolution_; }
    /// Sets the resolution (at least 0) and the patch size (at least 8); every layer is cleared.
    void SetDetailResolution(int detailResolution, int resolutionPerPatch);
    /// Number of detail layers: one per prototype.
    int detailLayerCount() const { return static_cast<int>(detailPrototypes.size()); }

    /// The densities of a layer in a block, rows of width cells (y outer); cells outside the map read 0.
    std::vector<std::vector<int>> GetDetailLayer(int xBase, int yBase, int width, int height, int layer) const;
    /// Writes a block of densities (rows, y outer) into a layer; cells outside the map are left out. A layer
    /// the terrain does not have changes nothing.
    void SetDetailLayer(int xBase, int yBase, int layer, const std::vector<std::vector<int>>& details);
    /// Brings the layers in line with the prototypes (new ones empty, surplus ones dropped); counted.
    void RefreshPrototypes();
    /// Number of RefreshPrototypes calls.
    int refreshCount() const { return refreshCount_; }

private:
    void FitLayers();
    int detailResolution_ = 1024;
    int detailResolutionPerPatch_ = 16;
    std::vector<std::vector<int>> layers_;  // one row-major map per layer, y outer
    int refreshCount_ = 0;
};

}  // namespace kvl
