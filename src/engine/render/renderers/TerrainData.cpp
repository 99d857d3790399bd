/*
 * Stores detail densities as one flat, row-major map per prototype and copies rectangular blocks
 * in and out of them. The prototype list is public and can change at any time, so the maps may lag
 * behind it until FitLayers runs. Writing, refreshing and setting the resolution all run it;
 * reading is const and does not.
 */
#include "engine/render/renderers/TerrainData.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/materials/Texture2D.h"

namespace kvl {

void TerrainData::SetDetailResolution(int detailResolution, int resolutionPerPatch) {
    detailResolution_ = std::max(0, detailResolution);
    detailResolutionPerPatch_ = std::max(8, resolutionPerPatch);
    // Cleared first because resizing keeps old cells, and with a new row length those would land
    // at other positions.
    layers_.clear();
    FitLayers();
}

void TerrainData::FitLayers() {
    const auto cells = static_cast<std::size_t>(detailResolution_) * static_cast<std::size_t>(detailResolution_);
    layers_.resize(detailPrototypes.size());
    // Only added cells become 0; existing densities survive.
    for (auto& layer : layers_) layer.resize(cells, 0);
}

std::vector<std::vector<int>> TerrainData::GetDetailLayer(int xBase, int yBase, int width, int height,
                                                          int layer) const {
    std::vector<std::vector<int>> block(static_cast<std::size_t>(std::max(0, height)),
                                        std::vector<int>(static_cast<std::size_t>(std::max(0, width)), 0));
    // A prototype added since the last fitting has no map yet and reads as zeros.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return block;
    const auto& map = layers_[static_cast<std::size_t>(layer)];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int mx = xBase + x, my = yBase + y;
            if (mx < 0 || my < 0 || mx >= detailResolution_ || my >= detailResolution_) continue;
            // With a resolution of 4, cell x 1, y 2 is at 2 * 4 + 1 = 9.
            block[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                map[static_cast<std::size_t>(my) * static_cast<std::size_t>(detailResolution_) +
                    static_cast<std::size_t>(mx)];
        }
    return block;
}

void TerrainData::SetDetailLayer(int xBase, int yBase, int layer, const std::vector<std::vector<int>>& details) {
    // Lets a prototype added just before be written without calling RefreshPrototypes.
    FitLayers();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    auto& map = layers_[static_cast<std::size_t>(layer)];
    for (std::size_t y = 0; y < details.size(); ++y)
        for (std::size_t x = 0; x < details[y].size(); ++x) {
            const int mx = xBase + static_cast<int>(x), my = yBase + static_cast<int>(y);
            if (mx < 0 || my < 0 || mx >= detailResolution_ || my >= detailResolution_) continue;
            map[static_cast<std::size_t>(my) * static_cast<std::size_t>(detailResolution_) +
                static_cast<std::size_t>(mx)] = details[y][x];
        }
}

void TerrainData::RefreshPrototypes() {
    FitLayers();
    ++refreshCount_;
}

}  // namespace kvl
