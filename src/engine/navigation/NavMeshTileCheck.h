#pragma once

#include <cstddef>
#include <optional>

namespace kvl {

// Tile data read from outside the process (a cache entry) checked before the navigation library takes it: the
// library trusts every count and index a tile holds and follows them into its arrays unchecked, so a tile that
// passes is one whose every count fits its bytes and whose every index lands inside the array it points into.
class NavMeshTileCheck {
public:
    /// Where the parts of a mesh tile lie in its data, as the mesh reads them.
    struct Layout {
        std::size_t polys = 0, links = 0, linksSize = 0, detailMeshes = 0, detailVerts = 0, detailTris = 0, bvNodes = 0;
    };
    /// The layout of a mesh tile; nothing when the header's counts are negative or do not fit in size bytes.
    static std::optional<Layout> LayoutOf(const unsigned char* data, std::size_t size);
    /// Whether a mesh tile of a mesh whose tiles hold at most maxPolys polygons is safe to add: its layout fits,
    /// it holds ground polygons only, every vertex, neighbour, detail and tree index is within its counts, and its
    /// polygons and their links are laid out so that a ray walked across them always moves on.
    static bool SoundMeshTile(const unsigned char* data, std::size_t size, int maxPolys);
    /// Whether a tile-cache layer of size bytes (its header, then what the compressor made) has a sound header
    /// for a grid of tilesX by tilesZ tiles; grids, when given, are its decompressed heights, areas and
    /// connections, whose connections must stay inside the layer.
    static bool SoundLayer(const unsigned char* layer, std::size_t size, int tilesX, int tilesZ, int maxLayers,
                           const unsigned char* grids = nullptr);
    /// The bytes of a layer's decompressed grids: three per cell.
    static std::size_t LayerGridBytes(const unsigned char* layer);
};

}  // namespace kvl
