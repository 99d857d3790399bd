#include "engine/navigation/NavMeshData.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <lz4.h>

#include "engine/navigation/DetourVectors.h"
#include "engine/navigation/NavMeshBakeCache.h"
#include "engine/navigation/NavMeshTileCheck.h"
#include "engine/object/Object.h"
#include "engine/runtime/Debug.h"

namespace kvl {

using detour_vectors::ToFloats;
using detour_vectors::ToVector;

namespace {

constexpr int kMaxLayersPerTile = 4;
constexpr int kMaxObstacles = 256;
constexpr int kMaxCrowdAgents = 512;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxQueryNodes = 4096;

// Recast keeps area 0 for "not walkable", so the project's area a lives in Recast as a + 1 until the polygons
// are made, where it becomes the polygon's area again and its flag bit (1 << a) for the area masks.
unsigned char ToRecastArea(int area) {
    if (area < 0 || area >= 32 || area == 1) return RC_NULL_AREA;  // 1 is "Not Walkable"
    return static_cast<unsigned char>(area + 1);
}

unsigned short IncludeFlags(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

// Tiles go through LZ4 on their way to the tile cache and to the disk: a layer's grids shrink tenfold and more,
// and a layer is unpacked again in microseconds when a carving cut rebuilds its tile. A block that does not
// unpack to exactly its layer's grids (the layer's header sits just before the part handed to the compressor) is
// refused, so a short one never leaves part of a grid unset.
struct Lz4Compressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return LZ4_compressBound(bufferSize); }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        const int size = LZ4_compress_default(reinterpret_cast<const char*>(buffer),
                                              reinterpret_cast<char*>(compressed), bufferSize, maxCompressedSize);
        if (size <= 0) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        *compressedSize = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        const unsigned char* layer = compressed - dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader)));
        const auto expected = static_cast<int>(NavMeshTileCheck::LayerGridBytes(layer));
        if (expected > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        const int size = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed), reinterpret_cast<char*>(buffer),
                                             compressedSize, expected);
        if (size != expected) return DT_FAILURE;
        *bufferSize = size;
        return DT_SUCCESS;
    }
};

// Gives each polygon the project's area back and the flag bit that area masks select.
struct AreaFlagsProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            int area = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? 0 : polyAreas[i] - 1;
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(area < 16 ? 1u << area : 0);
        }
    }
};

struct QuietContext : rcContext {
    QuietContext() : rcContext(false) {}
};

// A filter for an area mask, with the default cost of every area.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(IncludeFlags(areaMask));
    filter.setExcludeFlags(0);
    return filter;
}

std::size_t HashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

std::size_t HashFloat(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

// The baked layers of every tile: what the cache of built meshes keeps, so that the same geometry and
// settings skip the bake.
struct NavMeshData::Tiles {
    float origin[3];
    Bounds bounds;
    int tilesX = 0, tilesZ = 0;
    std::vector<std::vector<unsigned char>> layers;
    // The mesh tiles the layers make, in the order the mesh takes them in, their links cleared: a load adds them
    // as they are and leaves the layers to the carving rebuilds.
    std::vector<std::vector<unsigned char>> built;
};

// The tile cache reads a layer through its compressor first of all, as it starts rebuilding a tile for carving:
// a tile that no cut touches any more goes back to its baked state there, without the rebuild (the rebuild would
// make the same bytes), and the compressor's refusal ends the cache's own attempt before it touches the mesh.
namespace {
struct CarvingCompressor : Lz4Compressor {
    explicit CarvingCompressor(NavMeshData& mesh) : mesh(mesh) {}
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
    NavMeshData& mesh;
    std::uint64_t rebuilds = 0;
};

// A cut not yet handed to the tile cache: a cylinder (bottom centre, radius, height) or a box (centre, half
// extents, yaw in radians).
struct WaitingCut {
    std::uint32_t handle;
    bool box;
    float center[3];
    float extents[3];
    float yaw;
    int due;  // the step it is handed over at the latest
};
}  // namespace

// The carving changes wait here for their turn: the tile cache takes a batch of them only once it has rebuilt
// every tile of the last, so that an obstacle removed while its cut still waits costs nothing, and the cuts of a
// batch share their tiles' rebuilds.
struct NavMeshData::Helpers {
    explicit Helpers(NavMeshData& mesh) : compressor(mesh) {}
    CarvingCompressor compressor;
    AreaFlagsProcess process;
    dtTileCacheAlloc allocator;
    // Where each baked mesh tile lies among the built ones, by grid place and storey.
    std::unordered_map<std::uint64_t, std::size_t> builtAt;
    std::vector<WaitingCut> waiting;                              // oldest first
    std::vector<dtObstacleRef> leaving;                           // handed-over cuts to remove, oldest first
    std::unordered_map<std::uint32_t, dtObstacleRef> handedOver;  // by handle
    std::uint32_t lastHandle = 0;
    int step = 0;
    bool cacheUpToDate = true;

    // Queues a cut for its turn; its handle, or 0 when the tile cache could not hold it with every cut it has.
    std::uint32_t Queue(WaitingCut cut) {
        if (waiting.size() + handedOver.size() + leaving.size() >= static_cast<std::size_t>(kMaxObstacles)) return 0;
        if (++lastHandle == 0) ++lastHandle;
        cut.handle = lastHandle;
        cut.due = step + CarvingWindowSteps;
        waiting.push_back(cut);
        return cut.handle;
    }
};

namespace {
std::uint64_t PlaceKey(int tx, int tz, int layer) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tx)) << 32) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(tz)) << 16) | static_cast<std::uint16_t>(layer);
}
}  // namespace

dtStatus CarvingCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                       const int maxBufferSize, int* bufferSize) {
    // The layer's header sits just before the part handed to the compressor.
    const unsigned char* layer = compressed - dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader)));
    if (mesh.RestoreIfUncut(layer)) return DT_FAILURE;
    ++rebuilds;
    return Lz4Compressor::decompress(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

bool NavMeshData::RestoreIfUncut(const unsigned char* layer) {
    dtTileCacheLayerHeader header;
    std::memcpy(&header, layer, sizeof header);
    const dtCompressedTile* tile = tileCache_->getTileAt(header.tx, header.ty, header.tlayer);
    if (!tile) return false;
    const dtCompressedTileRef ref = tileCache_->getTileRef(tile);
    // The cuts a rebuild would carve into the tile: those not on their way out that touch it.
    for (int i = 0; i < tileCache_->getObstacleCount(); ++i) {
        const dtTileCacheObstacle* cut = tileCache_->getObstacle(i);
        if (cut->state == DT_OBSTACLE_EMPTY || cut->state == DT_OBSTACLE_REMOVING) continue;
        if (std::find(cut->touched, cut->touched + cut->ntouched, ref) != cut->touched + cut->ntouched) return false;
    }
    // As the rebuild would: the tile there goes, and the baked one (if the bake made one) takes its place.
    navMesh_->removeTile(navMesh_->getTileRefAt(header.tx, header.ty, header.tlayer), nullptr, nullptr);
    auto it = helpers_->builtAt.find(PlaceKey(header.tx, header.ty, header.tlayer));
    if (it == helpers_->builtAt.end()) return true;
    const std::vector<unsigned char>& bytes = tiles_->built[it->second];
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (!data) return true;
    std::memcpy(data, bytes.data(), bytes.size());
    if (dtStatusFailed(navMesh_->addTile(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data);
    return true;
}

namespace {

// The last few bakes, newest last: a scene loaded again, or a test world built again, skips its bake, while
// a long session of different locations keeps only a handful in memory.
constexpr std::size_t kCachedBakes = 6;

struct BuildCache {
    std::vector<std::pair<std::size_t, std::shared_ptr<const void>>> entries;  // type-erased Tiles

    std::shared_ptr<const void> Find(std::size_t key) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->first != key) continue;
            auto entry = *it;
            entries.erase(it);
            entries.push_back(entry);
            return entry.second;
        }
        return nullptr;
    }
    void Add(std::size_t key, std::shared_ptr<const void> tiles) {
        if (entries.size() >= kCachedBakes) entries.erase(entries.begin());
        entries.emplace_back(key, std::move(tiles));
    }
};

BuildCache& cache() {
    static BuildCache c;
    return c;
}

std::size_t BuildKey(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources,
                     const std::vector<NavMeshAreaVolume>& volumes) {
    std::size_t h = 0;
    for (float f : {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.voxelSize, s.voxelHeight})
        h = HashCombine(h, HashFloat(f));
    h = HashCombine(h, static_cast<std::size_t>(s.tileSize));
    for (const auto& source : sources) {
        h = HashCombine(h, static_cast<std::size_t>(source.area));
        for (const auto& v : source.vertices)
            h = HashCombine(HashCombine(HashCombine(h, HashFloat(v.x)), HashFloat(v.y)), HashFloat(v.z));
        for (int i : source.indices) h = HashCombine(h, static_cast<std::size_t>(i));
    }
    for (const auto& v : volumes) {
        for (float f : {v.center.x, v.center.y, v.center.z, v.size.x, v.size.y, v.size.z, v.yawDegrees})
            h = HashCombine(h, HashFloat(f));
        h = HashCombine(h, static_cast<std::size_t>(v.area));
    }
    return h;
}

// A second, independent hash of what BuildKey hashes, kept in a disk entry beside the key: an entry of other
// inputs that happens to share the key's file name is told apart and baked again.
std::uint64_t BuildCheck(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources,
                         const std::vector<NavMeshAreaVolume>& volumes) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint32_t value) {
        for (int i = 0; i < 4; ++i, value >>= 8) h = (h ^ (value & 0xffu)) * 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) { mix(static_cast<std::uint32_t>(HashFloat(f))); };
    for (float f : {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.voxelSize, s.voxelHeight}) mixFloat(f);
    mix(static_cast<std::uint32_t>(s.tileSize));
    for (const auto& source : sources) {
        mix(static_cast<std::uint32_t>(source.area));
        mix(static_cast<std::uint32_t>(source.vertices.size()));
        for (const auto& v : source.vertices) mixFloat(v.x), mixFloat(v.y), mixFloat(v.z);
        mix(static_cast<std::uint32_t>(source.indices.size()));
        for (int i : source.indices) mix(static_cast<std::uint32_t>(i));
    }
    for (const auto& v : volumes) {
        for (float f : {v.center.x, v.center.y, v.center.z, v.size.x, v.size.y, v.size.z, v.yawDegrees}) mixFloat(f);
        mix(static_cast<std::uint32_t>(v.area));
    }
    return h;
}

}  // namespace

void NavMeshData::ClearBuildCache() { cache().entries.clear(); }

std::size_t NavMeshData::Hash(const std::vector<NavMeshBuildSource>& sources,
                              const std::vector<NavMeshAreaVolume>& volumes) {
    return BuildKey(NavMeshBuildSettings{}, sources, volumes);
}

namespace {

// Every source's triangles in one soup, with the Recast area of each triangle.
struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// Flattens the sources, skipping triangles whose indices fall outside their source; false when nothing is left.
bool FlattenSources(const std::vector<NavMeshBuildSource>& sources, TriangleSoup& soup) {
    bool any = false;
    for (const auto& source : sources) {
        const int base = soup.vertexCount();
        for (const auto& v : source.vertices) {
            soup.vertices.insert(soup.vertices.end(), {v.x, v.y, v.z});
            if (!any)
                soup.bounds = Bounds(v, Vector3::zero), any = true;
            else
                soup.bounds.Encapsulate(v);
        }
        const int count = static_cast<int>(source.vertices.size());
        for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            int a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            soup.triangles.insert(soup.triangles.end(), {base + a, base + b, base + c});
            soup.areas.push_back(ToRecastArea(source.area));
        }
    }
    return any && !soup.triangles.empty();
}

// The voxel and region settings shared by every tile of an agent type's bake over the given bounds.
rcConfig TileConfig(const NavMeshBuildSettings& settings, const Bounds& bounds) {
    rcConfig cfg{};
    cfg.cs = settings.voxelSize;
    cfg.ch = settings.voxelHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = settings.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    ToFloats(bounds.min(), cfg.bmin);
    ToFloats(bounds.max(), cfg.bmax);
    return cfg;
}

// The configuration of tile (tx, tz): its column of the bounds, widened by the border that lets erosion and
// regions see across the tile's edges.
rcConfig ConfigOfTile(const rcConfig& cfg, int tx, int tz, float agentHeight) {
    const float tileWorld = cfg.tileSize * cfg.cs;
    const float border = cfg.borderSize * cfg.cs;
    rcConfig tile = cfg;
    tile.bmin[0] = cfg.bmin[0] + tx * tileWorld - border;
    tile.bmin[2] = cfg.bmin[2] + tz * tileWorld - border;
    tile.bmax[0] = cfg.bmin[0] + (tx + 1) * tileWorld + border;
    tile.bmax[2] = cfg.bmin[2] + (tz + 1) * tileWorld + border;
    tile.bmin[1] = cfg.bmin[1] - 1.0f;
    tile.bmax[1] = cfg.bmax[1] + agentHeight;
    return tile;
}

using Heightfield = std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)>;
using LayerSet = std::unique_ptr<rcHeightfieldLayerSet, void (*)(rcHeightfieldLayerSet*)>;

// Voxelises the tile's triangles: the walkable area of each (by slope, then the source's own area, so that steep
// faces stay unwalkable) was marked once for the whole soup. Null when Recast fails.
Heightfield RasterizeTile(rcContext& ctx, const rcConfig& tile, const TriangleSoup& soup,
                          const std::vector<int>& triangles, const std::vector<unsigned char>& areas) {
    Heightfield solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!solid || !rcCreateHeightfield(&ctx, *solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch))
        return Heightfield(nullptr, rcFreeHeightField);
    if (!rcRasterizeTriangles(&ctx, soup.vertices.data(), soup.vertexCount(), triangles.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, tile.walkableClimb))
        return Heightfield(nullptr, rcFreeHeightField);
    return solid;
}

// Filters out the spans an agent cannot stand on.
void FilterSpans(rcContext& ctx, const rcConfig& tile, rcHeightfield& solid) {
    rcFilterLowHangingWalkableObstacles(&ctx, tile.walkableClimb, solid);
    rcFilterLedgeSpans(&ctx, tile.walkableHeight, tile.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&ctx, tile.walkableHeight, solid);
}

// The open spans of a tile, shrunk by the agent's radius. Null when Recast fails.
CompactHeightfield ErodedSpans(rcContext& ctx, const rcConfig& tile, rcHeightfield& solid) {
    CompactHeightfield chf(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!chf || !rcBuildCompactHeightfield(&ctx, tile.walkableHeight, tile.walkableClimb, solid, *chf) ||
        !rcErodeWalkableArea(&ctx, tile.walkableRadius, *chf))
        return CompactHeightfield(nullptr, rcFreeCompactHeightfield);
    return chf;
}

// Gives the spans inside each area volume (a box turned about Y) the volume's area.
void MarkAreaVolumes(rcContext& ctx, const std::vector<NavMeshAreaVolume>& volumes, rcCompactHeightfield& chf) {
    for (const auto& volume : volumes) {
        const Vector3 e = volume.size * 0.5f;
        const float yaw = volume.yawDegrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(yaw), s = std::sin(yaw);
        const float corners[4][2] = {{-e.x, -e.z}, {e.x, -e.z}, {e.x, e.z}, {-e.x, e.z}};
        float poly[12];
        for (int k = 0; k < 4; ++k) {
            poly[k * 3 + 0] = volume.center.x + corners[k][0] * c + corners[k][1] * s;
            poly[k * 3 + 1] = volume.center.y - e.y;
            poly[k * 3 + 2] = volume.center.z - corners[k][0] * s + corners[k][1] * c;
        }
        rcMarkConvexPolyArea(&ctx, poly, 4, volume.center.y - e.y, volume.center.y + e.y, ToRecastArea(volume.area),
                             chf);
    }
}

// The tile cache's header of one layer of tile (tx, tz).
dtTileCacheLayerHeader LayerHeader(const rcHeightfieldLayer& layer, int tx, int tz, int index) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = index;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    return header;
}

// Stores the first layers of a tile (storeys one above another) as the tile cache reads them.
void StoreLayers(const rcHeightfieldLayerSet& layers, int tx, int tz, std::vector<std::vector<unsigned char>>& out) {
    Lz4Compressor compressor;
    for (int i = 0; i < std::min(layers.nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers.layers[i];
        dtTileCacheLayerHeader header = LayerHeader(layer, tx, tz, i);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &dataSize)))
            continue;
        out.emplace_back(data, data + dataSize);
        dtFree(data);
    }
}

// Whether an area volume can mark a span of the tile: unless the volume's footprint, turned any way, stands clear
// of the tile's box by a cell (a volume not all finite reaches every tile).
bool VolumeReaches(const std::vector<NavMeshAreaVolume>& volumes, const rcConfig& tile) {
    for (const auto& volume : volumes) {
        const float reach = 0.5f * std::hypot(volume.size.x, volume.size.z) + tile.cs;
        const bool clear = volume.center.x + reach < tile.bmin[0] || volume.center.x - reach > tile.bmax[0] ||
                           volume.center.z + reach < tile.bmin[2] || volume.center.z - reach > tile.bmax[2];
        if (!clear) return true;
    }
    return false;
}

// A tile's voxels as words, a run of like columns as one: what the rest of a tile's bake reads of them. Two tiles
// of an agent type with the same voxels and no area volume get the same layers but for their place.
std::vector<std::uint32_t> VoxelKey(const rcHeightfield& solid) {
    std::vector<std::uint32_t> key, column, previous;
    std::uint32_t repeats = 0;
    auto flush = [&] {
        if (repeats == 0) return;
        key.push_back(repeats);
        key.push_back(static_cast<std::uint32_t>(previous.size()));
        key.insert(key.end(), previous.begin(), previous.end());
    };
    for (int i = 0; i < solid.width * solid.height; ++i) {
        column.clear();
        for (const rcSpan* span = solid.spans[i]; span; span = span->next)
            column.push_back(span->smin | span->smax << RC_SPAN_HEIGHT_BITS | span->area << (2 * RC_SPAN_HEIGHT_BITS));
        if (repeats > 0 && column == previous) {
            ++repeats;
            continue;
        }
        flush();
        previous.swap(column);
        repeats = 1;
    }
    flush();
    return key;
}

// The layers of the tiles an agent type's bake has made, by their voxels, so that a tile like one already baked
// (the open ground of a large location) takes that tile's layers moved to its own place.
class LayerMemo {
public:
    // The layers of a tile baked from the same voxels, placed at (tx, tz); false when none was kept.
    bool CopyInto(const std::vector<std::uint32_t>& key, const rcConfig& tile, int tx, int tz,
                  std::vector<std::vector<unsigned char>>& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = byHash_.find(HashOf(key));
        if (found == byHash_.end()) return false;
        for (const Entry& entry : found->second) {
            if (entry.key != key) continue;
            for (const auto& layer : entry.layers) out.push_back(Placed(layer, tile, tx, tz));
            return true;
        }
        return false;
    }

    // Keeps a tile's layers for the tiles like it, up to a bound on what the memo holds.
    void Keep(std::vector<std::uint32_t> key, const std::vector<std::vector<unsigned char>>& layers) {
        std::size_t size = key.size() * sizeof(std::uint32_t);
        for (const auto& layer : layers) size += layer.size();
        std::lock_guard<std::mutex> lock(mutex_);
        if (held_ + size > kMaxHeldBytes) return;
        std::vector<Entry>& entries = byHash_[HashOf(key)];
        for (const Entry& entry : entries)
            if (entry.key == key) return;
        held_ += size;
        entries.push_back({std::move(key), layers});
    }

private:
    static constexpr std::size_t kMaxHeldBytes = 16u << 20;

    struct Entry {
        std::vector<std::uint32_t> key;
        std::vector<std::vector<unsigned char>> layers;
    };

    static std::size_t HashOf(const std::vector<std::uint32_t>& key) {
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint32_t word : key) hash = (hash ^ word) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }

    // A layer moved to tile (tx, tz): its header's place, as the layer build sets it from the tile's box less the
    // border; the grids and heights are the voxels' own.
    static std::vector<unsigned char> Placed(const std::vector<unsigned char>& layer, const rcConfig& tile, int tx,
                                             int tz) {
        std::vector<unsigned char> out = layer;
        dtTileCacheLayerHeader header;
        std::memcpy(&header, out.data(), sizeof header);
        header.tx = tx;
        header.ty = tz;
        const float border = tile.borderSize * tile.cs;
        header.bmin[0] = tile.bmin[0] + border;
        header.bmin[2] = tile.bmin[2] + border;
        header.bmax[0] = tile.bmax[0] - border;
        header.bmax[2] = tile.bmax[2] - border;
        std::memcpy(out.data(), &header, sizeof header);
        return out;
    }

    std::mutex mutex_;
    std::unordered_map<std::size_t, std::vector<Entry>> byHash_;
    std::size_t held_ = 0;
};

// The key of open flat ground: a tile each of whose triangles misses its box by more than a cell, or is flat and
// either covers the whole box, a cell to spare, or lies in the plane of one that does with its area. Where the
// covering triangles stand apart by three voxels or more, their spans stay apart, and Recast gives every column of
// the tile the same spans, from those triangles' heights and areas, wherever the tile lies. Empty for any other
// tile.
std::vector<std::uint32_t> FlatKey(const rcConfig& tile, const TriangleSoup& soup, const std::vector<int>& list,
                                   const std::vector<unsigned char>& walkable) {
    const float lo[2] = {tile.bmin[0] - tile.cs, tile.bmin[2] - tile.cs};
    const float hi[2] = {tile.bmax[0] + tile.cs, tile.bmax[2] + tile.cs};
    std::vector<std::pair<float, unsigned char>> covering, within;  // (height, area)
    auto covers = [&](const float* const v[3]) {
        // The widened box lies inside the triangle when its corners all lie on the inner side of every edge.
        const float area = (v[1][0] - v[0][0]) * (v[2][2] - v[0][2]) - (v[1][2] - v[0][2]) * (v[2][0] - v[0][0]);
        if (area == 0) return false;
        for (const float x : {lo[0], hi[0]})
            for (const float z : {lo[1], hi[1]})
                for (int k = 0; k < 3; ++k) {
                    const float* a = v[k];
                    const float* b = v[(k + 1) % 3];
                    const float side = (b[0] - a[0]) * (z - a[2]) - (b[2] - a[2]) * (x - a[0]);
                    if (!(area > 0 ? side > 0 : side < 0)) return false;
                }
        return true;
    };
    for (int t : list) {
        const float* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &soup.vertices[static_cast<std::size_t>(soup.triangles[t * 3 + k]) * 3];
        const float minX = std::min({v[0][0], v[1][0], v[2][0]}), maxX = std::max({v[0][0], v[1][0], v[2][0]});
        const float minZ = std::min({v[0][2], v[1][2], v[2][2]}), maxZ = std::max({v[0][2], v[1][2], v[2][2]});
        if (maxX < lo[0] || minX > hi[0] || maxZ < lo[1] || minZ > hi[1]) continue;
        if (v[0][1] != v[1][1] || v[0][1] != v[2][1]) return {};
        (covers(v) ? covering : within).emplace_back(v[0][1], walkable[static_cast<std::size_t>(t)]);
    }
    for (std::size_t i = 0; i < covering.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (covering[i].first == covering[j].first ? covering[i].second != covering[j].second
                                                       : std::abs(covering[i].first - covering[j].first) < 3 * tile.ch)
                return {};
    for (const auto& flat : within)
        if (std::find(covering.begin(), covering.end(), flat) == covering.end()) return {};
    std::vector<std::uint32_t> key{static_cast<std::uint32_t>(covering.size())};
    for (const auto& [height, area] : covering) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &height, sizeof bits);
        key.push_back(bits);
        key.push_back(area);
    }
    return key;
}

// Bakes one tile into layers: voxels, walkable spans, area volumes, then the layers the cache keeps; when no area
// volume reaches the tile, one whose voxels the memo knows takes the layers kept for them. False when Recast
// cannot bake the tile (it is left out, its area off the mesh).
bool BakeTile(rcContext& ctx, const rcConfig& tile, int tx, int tz, const TriangleSoup& soup,
              const std::vector<int>& triangles, const std::vector<unsigned char>& areas,
              const std::vector<NavMeshAreaVolume>& volumes, LayerMemo* memo,
              std::vector<std::vector<unsigned char>>& layersOut) {
    Heightfield solid = RasterizeTile(ctx, tile, soup, triangles, areas);
    if (!solid) return false;
    std::vector<std::uint32_t> key;
    if (memo) {
        key = VoxelKey(*solid);
        if (memo->CopyInto(key, tile, tx, tz, layersOut)) return true;
    }
    FilterSpans(ctx, tile, *solid);
    CompactHeightfield chf = ErodedSpans(ctx, tile, *solid);
    if (!chf) return false;
    MarkAreaVolumes(ctx, volumes, *chf);
    LayerSet layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, tile.borderSize, tile.walkableHeight, *layers)) return false;
    StoreLayers(*layers, tx, tz, layersOut);
    if (memo) memo->Keep(std::move(key), layersOut);
    return true;
}

// One agent type's bake in the making: its tiles' configuration, the walkable area of every triangle for its
// slope, and for each tile the triangles that can reach it (in the soup's order, as Recast would meet them:
// a triangle outside a tile's box leaves no span in it, so leaving it out changes nothing).
struct TypeBake {
    rcConfig cfg{};
    float agentHeight = 0;
    int tilesX = 0, tilesZ = 0;
    std::vector<unsigned char> walkable;
    std::vector<std::vector<int>> tileTriangles;                      // by tile, tz * tilesX + tx
    std::vector<std::vector<std::vector<unsigned char>>> tileLayers;  // by tile
    LayerMemo flatTiles;                                              // by FlatKey
    LayerMemo voxelTiles;                                             // by VoxelKey

    void Prepare(rcContext& ctx, const NavMeshBuildSettings& settings, const TriangleSoup& soup) {
        cfg = TileConfig(settings, soup.bounds);
        agentHeight = settings.agentHeight;
        int gridW = 0, gridH = 0;
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
        tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
        tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;
        const int ntris = soup.triangleCount();
        walkable.assign(static_cast<std::size_t>(ntris), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.vertices.data(), soup.vertexCount(),
                                soup.triangles.data(), ntris, walkable.data());
        for (int i = 0; i < ntris; ++i)
            if (walkable[i] == RC_WALKABLE_AREA) walkable[i] = soup.areas[i];
        tileTriangles.assign(static_cast<std::size_t>(tilesX * tilesZ), {});
        tileLayers.assign(static_cast<std::size_t>(tilesX * tilesZ), {});
        const float tileWorld = cfg.tileSize * cfg.cs;
        const float border = cfg.borderSize * cfg.cs;
        // One tile more on each side than the boxes strictly need: an extra candidate costs a bounds test.
        auto column = [&](float at, float origin, int count, float widen) {
            int index = static_cast<int>(std::floor((at - origin + widen) / tileWorld));
            return std::clamp(index + (widen < 0 ? -1 : 1), 0, count - 1);
        };
        for (int t = 0; t < ntris; ++t) {
            float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
            for (int k = 0; k < 3; ++k) {
                const float* v = &soup.vertices[static_cast<std::size_t>(soup.triangles[t * 3 + k]) * 3];
                lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
                lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
            }
            const int x0 = column(lo[0], cfg.bmin[0], tilesX, -border), x1 = column(hi[0], cfg.bmin[0], tilesX, border);
            const int z0 = column(lo[1], cfg.bmin[2], tilesZ, -border), z1 = column(hi[1], cfg.bmin[2], tilesZ, border);
            for (int tz = z0; tz <= z1; ++tz)
                for (int tx = x0; tx <= x1; ++tx)
                    tileTriangles[static_cast<std::size_t>(tz * tilesX + tx)].push_back(t);
        }
    }

    void BakeTileAt(rcContext& ctx, int tile, const TriangleSoup& soup, const std::vector<NavMeshAreaVolume>& volumes) {
        const int tx = tile % tilesX, tz = tile / tilesX;
        const std::vector<int>& list = tileTriangles[static_cast<std::size_t>(tile)];
        const rcConfig config = ConfigOfTile(cfg, tx, tz, agentHeight);
        std::vector<std::vector<unsigned char>>& out = tileLayers[static_cast<std::size_t>(tile)];
        // Tiles alike but for their place share one bake, known before voxelising when the tile is open flat
        // ground, after it otherwise; an area volume marks by place, so a tile it reaches bakes on its own.
        const bool alone = VolumeReaches(volumes, config);
        std::vector<std::uint32_t> flat;
        if (!alone) {
            flat = FlatKey(config, soup, list, walkable);
            if (!flat.empty() && flatTiles.CopyInto(flat, config, tx, tz, out)) return;
        }
        std::vector<int> triangles;
        std::vector<unsigned char> areas;
        triangles.reserve(list.size() * 3);
        areas.reserve(list.size());
        for (int t : list) {
            triangles.insert(triangles.end(), soup.triangles.begin() + t * 3, soup.triangles.begin() + t * 3 + 3);
            areas.push_back(walkable[static_cast<std::size_t>(t)]);
        }
        if (BakeTile(ctx, config, tx, tz, soup, triangles, areas, volumes, alone ? nullptr : &voxelTiles, out) &&
            !flat.empty())
            flatTiles.Keep(std::move(flat), out);
    }
};

// Runs work(0) .. work(count - 1) on up to threads workers (the calling thread among them); each index runs once.
template <typename Work>
void RunOnWorkers(int count, int threads, Work&& work) {
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i);
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < std::min(threads, count); ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
}

}  // namespace

namespace {

dtTileCacheParams TileCacheParamsFor(const NavMeshBuildSettings& s, const float origin[3], int tilesX, int tilesZ) {
    dtTileCacheParams params{};
    std::copy(origin, origin + 3, params.orig);
    params.cs = s.voxelSize;
    params.ch = s.voxelHeight;
    params.width = s.tileSize;
    params.height = s.tileSize;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.maxSimplificationError = 1.3f;
    params.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
    params.maxObstacles = kMaxObstacles;
    return params;
}

dtNavMeshParams NavMeshParamsFor(const NavMeshBuildSettings& s, const float origin[3], int tilesX, int tilesZ) {
    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(tilesX * tilesZ * kMaxLayersPerTile))), 14);
    dtNavMeshParams params{};
    std::copy(origin, origin + 3, params.orig);
    params.tileWidth = s.tileSize * s.voxelSize;
    params.tileHeight = s.tileSize * s.voxelSize;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    return params;
}

// A mesh tile's data without the links the mesh made as it took the tile and its neighbours in: the mesh links a
// tile afresh when it takes it, so these bytes stand for the tile whatever was linked before.
std::vector<unsigned char> UnlinkedTile(const dtMeshTile& tile) {
    std::vector<unsigned char> bytes(tile.data, tile.data + tile.dataSize);
    if (auto layout = NavMeshTileCheck::LayoutOf(bytes.data(), bytes.size())) {
        std::memset(bytes.data() + layout->links, 0, layout->linksSize);
        for (int i = 0; i < tile.header->polyCount; ++i) {
            const unsigned int none = 0;
            std::memcpy(bytes.data() + layout->polys + i * sizeof(dtPoly) + offsetof(dtPoly, firstLink), &none,
                        sizeof none);
        }
    }
    return bytes;
}

// The mesh tiles of one row of a bake, as a mesh built tile by tile from all the layers holds them: each worker
// has a tile cache and a mesh of its own, and the row's tiles come out in the order the mesh took them.
std::vector<std::vector<unsigned char>> BuildRow(const NavMeshBuildSettings& settings, const float origin[3],
                                                 int tilesX, int tilesZ,
                                                 const std::vector<const std::vector<unsigned char>*>& layers, int tz) {
    std::vector<std::vector<unsigned char>> out;
    Lz4Compressor compressor;
    AreaFlagsProcess process;
    dtTileCacheAlloc allocator;
    const dtTileCacheParams tcparams = TileCacheParamsFor(settings, origin, tilesX, tilesZ);
    const dtNavMeshParams params = NavMeshParamsFor(settings, origin, tilesX, tilesZ);
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> tileCache(dtAllocTileCache(), dtFreeTileCache);
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> navMesh(dtAllocNavMesh(), dtFreeNavMesh);
    if (!tileCache || dtStatusFailed(tileCache->init(&tcparams, &allocator, &compressor, &process)) || !navMesh ||
        dtStatusFailed(navMesh->init(&params)))
        return out;
    // The cache only reads the layers it does not own. It is given the row's own layers, in bake order: a tile
    // is built from the layers at its own place alone, met in the order they were added.
    for (const auto* layer : layers)
        tileCache->addTile(const_cast<unsigned char*>(layer->data()), static_cast<int>(layer->size()), 0, nullptr);
    for (int tx = 0; tx < tilesX; ++tx) tileCache->buildNavMeshTilesAt(tx, tz, navMesh.get());
    const dtNavMesh& mesh = *navMesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) out.push_back(UnlinkedTile(*tile));
    return out;
}

}  // namespace

int NavMeshData::BakeThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

// Bakes the tiles of every agent type given: the sources as one soup, then every type's tiles, each on whichever
// worker is free. Each tile's layers land in a slot of its own and are joined in tile order afterwards, so the
// result does not depend on the number of workers. A type with nothing walkable gets tiles without layers.
std::vector<std::shared_ptr<const NavMeshData::Tiles>> NavMeshData::BakeAll(
    const std::vector<NavMeshBuildSettings>& settings, const std::vector<NavMeshBuildSource>& sources,
    const std::vector<NavMeshAreaVolume>& volumes, int threads) {
    std::vector<std::shared_ptr<const Tiles>> out;
    TriangleSoup soup;
    const bool any = FlattenSources(sources, soup);
    std::vector<TypeBake> types(any ? settings.size() : 0);
    RunOnWorkers(static_cast<int>(types.size()), threads, [&](int i) {
        QuietContext ctx;
        types[static_cast<std::size_t>(i)].Prepare(ctx, settings[static_cast<std::size_t>(i)], soup);
    });
    std::vector<std::pair<int, int>> jobs;  // (type, tile)
    for (std::size_t t = 0; t < types.size(); ++t)
        for (int tile = 0; tile < types[t].tilesX * types[t].tilesZ; ++tile)
            jobs.emplace_back(static_cast<int>(t), tile);
    // The tiles with the most triangles first, so that no worker is left with a heavy tile as the others finish.
    auto weight = [&](const std::pair<int, int>& job) {
        return types[static_cast<std::size_t>(job.first)].tileTriangles[static_cast<std::size_t>(job.second)].size();
    };
    std::stable_sort(jobs.begin(), jobs.end(), [&](const auto& a, const auto& b) { return weight(a) > weight(b); });
    RunOnWorkers(static_cast<int>(jobs.size()), threads, [&](int j) {
        QuietContext ctx;
        types[static_cast<std::size_t>(jobs[j].first)].BakeTileAt(ctx, jobs[j].second, soup, volumes);
    });
    std::vector<std::shared_ptr<Tiles>> made;
    for (std::size_t t = 0; t < settings.size(); ++t) {
        auto tiles = std::make_shared<Tiles>();
        if (t < types.size()) {
            TypeBake& type = types[t];
            std::copy(type.cfg.bmin, type.cfg.bmin + 3, tiles->origin);
            tiles->bounds = soup.bounds;
            tiles->tilesX = type.tilesX;
            tiles->tilesZ = type.tilesZ;
            for (auto& layers : type.tileLayers)
                for (auto& layer : layers) tiles->layers.push_back(std::move(layer));
        }
        made.push_back(tiles);
    }
    // The mesh tiles row by row, each row on whichever worker is free, joined in row order: the order in which
    // one mesh building every row in turn takes them in.
    std::vector<std::pair<std::size_t, int>> rows;  // (type, row)
    for (std::size_t t = 0; t < types.size(); ++t)
        if (!made[t]->layers.empty())
            for (int tz = 0; tz < made[t]->tilesZ; ++tz) rows.emplace_back(t, tz);
    // The rows with the most layers first, as with the tiles above; each row keeps its own slot.
    std::vector<std::size_t> rowOrder(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) rowOrder[r] = r;
    std::vector<std::size_t> rowWeights(rows.size());
    std::vector<std::vector<const std::vector<unsigned char>*>> rowLayers(rows.size());
    for (std::size_t r = 0, first = 0; r < rows.size(); ++r) {
        if (r > 0 && rows[r].first != rows[r - 1].first) first = r;
        const Tiles& tiles = *made[rows[r].first];
        if (r != first) continue;
        // One pass over a type's layers hands each to its row.
        for (const auto& layer : tiles.layers) {
            dtTileCacheLayerHeader header;
            std::memcpy(&header, layer.data(), sizeof header);
            if (header.ty < 0 || header.ty >= tiles.tilesZ) continue;
            const std::size_t row = first + static_cast<std::size_t>(header.ty);
            rowLayers[row].push_back(&layer);
            rowWeights[row] += layer.size();
        }
    }
    std::stable_sort(rowOrder.begin(), rowOrder.end(),
                     [&](std::size_t a, std::size_t b) { return rowWeights[a] > rowWeights[b]; });
    std::vector<std::vector<std::vector<unsigned char>>> rowTiles(rows.size());
    RunOnWorkers(static_cast<int>(rows.size()), threads, [&](int j) {
        const std::size_t r = rowOrder[static_cast<std::size_t>(j)];
        const Tiles& tiles = *made[rows[r].first];
        rowTiles[r] =
            BuildRow(settings[rows[r].first], tiles.origin, tiles.tilesX, tiles.tilesZ, rowLayers[r], rows[r].second);
    });
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (auto& tile : rowTiles[r]) made[rows[r].first]->built.push_back(std::move(tile));
    for (auto& tiles : made) out.push_back(std::move(tiles));
    return out;
}

namespace {

// The disk form of a bake: origin, bounds, tile grid, then each layer's size and bytes as the tile cache keeps them
// (a header, then its grids through the compressor), then each mesh tile's size, its packed size and its bytes
// through LZ4; all native-endian.
class ByteWriter {
public:
    template <typename T>
    void Put(const T& value) {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    std::vector<unsigned char> bytes;
};

// Reads within the payload only: a read past its end fails and every later read fails too.
class ByteReader {
public:
    explicit ByteReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    template <typename T>
    bool Get(T& value) {
        if (!ok_ || bytes_.size() - at_ < sizeof(T)) return ok_ = false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    // The next size bytes, in place; null past the end.
    const unsigned char* Skip(std::size_t size) {
        if (!ok_ || bytes_.size() - at_ < size) return ok_ = false, nullptr;
        const unsigned char* at = bytes_.data() + at_;
        at_ += size;
        return at;
    }
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// A grid the tile cache and the mesh hold without outgrowing their tables (the mesh's tile ids are 14 bits).
constexpr std::uint64_t kMaxGridTiles = 1u << 16;
// No baked mesh tile comes near this; LZ4 cannot make a block larger than 255 times its packed size either.
constexpr std::uint32_t kMaxMeshTileBytes = 1u << 24;

// Packed mesh tiles: the decompressed size, then the LZ4 block.
std::vector<unsigned char> PackTile(const std::vector<unsigned char>& tile) {
    std::vector<unsigned char> packed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(tile.size()))));
    const int size =
        LZ4_compress_default(reinterpret_cast<const char*>(tile.data()), reinterpret_cast<char*>(packed.data()),
                             static_cast<int>(tile.size()), static_cast<int>(packed.size()));
    packed.resize(static_cast<std::size_t>(std::max(size, 0)));
    return packed;
}

}  // namespace

std::vector<unsigned char> NavMeshData::Serialize(const Tiles& tiles) {
    std::vector<std::vector<unsigned char>> packed(tiles.built.size());
    RunOnWorkers(static_cast<int>(packed.size()), BakeThreads(), [&](int i) {
        packed[static_cast<std::size_t>(i)] = PackTile(tiles.built[static_cast<std::size_t>(i)]);
    });
    ByteWriter w;
    // Sized once rather than grown by doubling.
    std::size_t size = sizeof(float) * 9 + sizeof(std::int32_t) * 2 + sizeof(std::uint32_t) * 2;
    for (const auto& layer : tiles.layers) size += sizeof(std::uint32_t) + layer.size();
    for (const auto& tile : packed) size += sizeof(std::uint32_t) * 2 + tile.size();
    w.bytes.reserve(size);
    for (float f : tiles.origin) w.Put(f);
    for (float f : {tiles.bounds.center.x, tiles.bounds.center.y, tiles.bounds.center.z, tiles.bounds.extents.x,
                    tiles.bounds.extents.y, tiles.bounds.extents.z})
        w.Put(f);
    w.Put(static_cast<std::int32_t>(tiles.tilesX));
    w.Put(static_cast<std::int32_t>(tiles.tilesZ));
    w.Put(static_cast<std::uint32_t>(tiles.layers.size()));
    for (const auto& layer : tiles.layers) {
        w.Put(static_cast<std::uint32_t>(layer.size()));
        w.bytes.insert(w.bytes.end(), layer.begin(), layer.end());
    }
    w.Put(static_cast<std::uint32_t>(packed.size()));
    for (std::size_t i = 0; i < packed.size(); ++i) {
        w.Put(static_cast<std::uint32_t>(tiles.built[i].size()));
        w.Put(static_cast<std::uint32_t>(packed[i].size()));
        w.bytes.insert(w.bytes.end(), packed[i].begin(), packed[i].end());
    }
    return std::move(w.bytes);
}

// Null unless the bytes hold a whole bake that the navigation library can take as it is: every layer a tile-cache
// layer of a tile inside the grid whose grids unpack whole and stay inside the layer, every mesh tile one whose
// counts fit it and whose indices stay inside its arrays (the library follows them unchecked). The layers and
// tiles are checked on the bake's workers.
std::shared_ptr<const NavMeshData::Tiles> NavMeshData::Deserialize(const std::vector<unsigned char>& bytes) {
    ByteReader r(bytes);
    auto tiles = std::make_shared<Tiles>();
    float bounds[6];
    for (float& f : tiles->origin) r.Get(f);
    for (float& f : bounds) r.Get(f);
    std::int32_t tilesX = 0, tilesZ = 0;
    std::uint32_t count = 0;
    if (!r.Get(tilesX) || !r.Get(tilesZ) || !r.Get(count)) return nullptr;
    const std::uint64_t places = static_cast<std::uint64_t>(std::max(tilesX, 0)) * std::max(tilesZ, 0);
    if (tilesX < 1 || tilesZ < 1 || places > kMaxGridTiles || count > places * kMaxLayersPerTile) return nullptr;
    for (float f : bounds)
        if (!std::isfinite(f)) return nullptr;
    for (float f : tiles->origin)
        if (!std::isfinite(f)) return nullptr;
    tiles->bounds.center = Vector3(bounds[0], bounds[1], bounds[2]);
    tiles->bounds.extents = Vector3(bounds[3], bounds[4], bounds[5]);
    tiles->tilesX = tilesX;
    tiles->tilesZ = tilesZ;
    tiles->layers.resize(count);
    for (auto& layer : tiles->layers) {
        std::uint32_t size = 0;
        const unsigned char* at = r.Get(size) ? r.Skip(size) : nullptr;
        if (!at || !NavMeshTileCheck::SoundLayer(at, size, tilesX, tilesZ, kMaxLayersPerTile)) return nullptr;
        layer.assign(at, at + size);
    }
    if (!r.Get(count) || count > places * kMaxLayersPerTile) return nullptr;
    struct Packed {
        std::uint32_t size = 0, packedSize = 0;
        const unsigned char* bytes = nullptr;
    };
    std::vector<Packed> packed(count);
    for (Packed& tile : packed) {
        if (!r.Get(tile.size) || !r.Get(tile.packedSize) || tile.size > kMaxMeshTileBytes ||
            tile.size > 255ull * tile.packedSize + 16 || !(tile.bytes = r.Skip(tile.packedSize)))
            return nullptr;
    }
    if (!r.AtEnd()) return nullptr;
    const int maxPolys = NavMeshParamsFor(NavMeshBuildSettings{}, tiles->origin, tilesX, tilesZ).maxPolys;
    const std::size_t layerHeader =
        static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtTileCacheLayerHeader))));
    tiles->built.resize(count);
    std::atomic<bool> sound{true};
    const int layerCount = static_cast<int>(tiles->layers.size());
    RunOnWorkers(layerCount + static_cast<int>(count), BakeThreads(), [&](int job) {
        if (!sound.load(std::memory_order_relaxed)) return;
        bool ok = false;
        if (job < layerCount) {
            const std::vector<unsigned char>& layer = tiles->layers[static_cast<std::size_t>(job)];
            std::vector<unsigned char> grids(NavMeshTileCheck::LayerGridBytes(layer.data()));
            const int size = LZ4_decompress_safe(
                reinterpret_cast<const char*>(layer.data() + layerHeader), reinterpret_cast<char*>(grids.data()),
                static_cast<int>(layer.size() - layerHeader), static_cast<int>(grids.size()));
            ok = size == static_cast<int>(grids.size()) &&
                 NavMeshTileCheck::SoundLayer(layer.data(), layer.size(), tilesX, tilesZ, kMaxLayersPerTile,
                                              grids.data());
        } else {
            const Packed& from = packed[static_cast<std::size_t>(job - layerCount)];
            std::vector<unsigned char>& tile = tiles->built[static_cast<std::size_t>(job - layerCount)];
            tile.resize(from.size);
            const int size =
                LZ4_decompress_safe(reinterpret_cast<const char*>(from.bytes), reinterpret_cast<char*>(tile.data()),
                                    static_cast<int>(from.packedSize), static_cast<int>(tile.size()));
            ok = size == static_cast<int>(tile.size()) &&
                 NavMeshTileCheck::SoundMeshTile(tile.data(), tile.size(), maxPolys);
            if (ok) {
                dtMeshHeader header;
                std::memcpy(&header, tile.data(), sizeof header);
                ok = header.x >= 0 && header.y >= 0 && header.x < tilesX && header.y < tilesZ && header.layer >= 0 &&
                     header.layer < kMaxLayersPerTile;
            }
        }
        if (!ok) sound.store(false, std::memory_order_relaxed);
    });
    if (!sound) return nullptr;
    return tiles;
}

std::vector<unsigned char> NavMeshData::BakedBytes(const NavMeshBuildSettings& settings,
                                                   const std::vector<NavMeshBuildSource>& sources,
                                                   const std::vector<NavMeshAreaVolume>& volumes, int threads) {
    return Serialize(*BakeAll({settings}, sources, volumes, threads).front());
}

std::unique_ptr<NavMeshData> NavMeshData::FromStoredBake(const NavMeshBuildSettings& settings,
                                                         const std::vector<unsigned char>& bytes) {
    std::shared_ptr<const Tiles> tiles = Deserialize(bytes);
    if (!tiles || tiles->layers.empty()) return nullptr;
    std::unique_ptr<NavMeshData> mesh(new NavMeshData());
    mesh->settings_ = settings;
    if (!mesh->Create(std::move(tiles))) mesh.reset();
    return mesh;
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& settings,
                                                const std::vector<NavMeshBuildSource>& sources,
                                                const std::vector<NavMeshAreaVolume>& volumes) {
    return std::move(BuildAll({settings}, sources, volumes).front());
}

std::vector<std::unique_ptr<NavMeshData>> NavMeshData::BuildAll(const std::vector<NavMeshBuildSettings>& settings,
                                                                const std::vector<NavMeshBuildSource>& sources,
                                                                const std::vector<NavMeshAreaVolume>& volumes) {
    // Memory first, then disk; what neither holds is baked, all types together, and kept in both.
    std::vector<std::shared_ptr<const Tiles>> found(settings.size());
    std::vector<std::size_t> keys(settings.size());
    std::vector<std::uint64_t> checks(settings.size());
    std::vector<NavMeshBuildSettings> missing;
    std::vector<std::size_t> missingAt;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        keys[i] = BuildKey(settings[i], sources, volumes);
        if (auto cached = cache().Find(keys[i])) {
            found[i] = std::static_pointer_cast<const Tiles>(cached);
            continue;
        }
        checks[i] = BuildCheck(settings[i], sources, volumes);
        if (auto bytes = NavMeshBakeCache::Read(keys[i], checks[i])) {
            if (auto tiles = Deserialize(*bytes)) {
                found[i] = tiles;
                cache().Add(keys[i], tiles);
                continue;
            }
            Debug::LogWarning("The navigation cache entry " + NavMeshBakeCache::EntryPath(keys[i]).string() +
                              " holds no whole bake: it is ignored and baked again");
        }
        missing.push_back(settings[i]);
        missingAt.push_back(i);
    }
    // New bakes are written to disk on worker threads, each type on its own, while this thread sets the meshes
    // up from the same (unchanging) tiles; their warnings are logged here once they are done.
    std::vector<std::string> writeFailures(missing.size());
    struct JoinedOnExit {
        std::thread thread;
        ~JoinedOnExit() {
            if (thread.joinable()) thread.join();
        }
    } writer;
    if (!missing.empty()) {
        std::vector<std::shared_ptr<const Tiles>> baked = BakeAll(missing, sources, volumes, BakeThreads());
        for (std::size_t m = 0; m < missing.size(); ++m) {
            const std::size_t i = missingAt[m];
            found[i] = baked[m];
            cache().Add(keys[i], baked[m]);
        }
        writer.thread = std::thread([&writeFailures, &keys, &checks, &missingAt, baked = std::move(baked)] {
            RunOnWorkers(static_cast<int>(baked.size()), BakeThreads(), [&](int m) {
                const std::size_t i = missingAt[static_cast<std::size_t>(m)];
                NavMeshBakeCache::Write(keys[i], checks[i], Serialize(*baked[static_cast<std::size_t>(m)]),
                                        writeFailures[static_cast<std::size_t>(m)]);
            });
        });
    }
    std::vector<std::unique_ptr<NavMeshData>> meshes;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        std::unique_ptr<NavMeshData> mesh;
        if (found[i] && !found[i]->layers.empty()) {
            mesh.reset(new NavMeshData());
            mesh->settings_ = settings[i];
            if (!mesh->Create(found[i])) mesh.reset();
        }
        meshes.push_back(std::move(mesh));
    }
    if (writer.thread.joinable()) writer.thread.join();
    for (const std::string& failure : writeFailures)
        if (!failure.empty()) Debug::LogWarning(failure);
    return meshes;
}

bool NavMeshData::Create(std::shared_ptr<const Tiles> tiles) {
    tiles_ = std::move(tiles);
    bounds_ = tiles_->bounds;
    helpers_ = std::make_unique<Helpers>(*this);
    const NavMeshBuildSettings& s = settings_;

    const dtTileCacheParams tcparams = TileCacheParamsFor(s, tiles_->origin, tiles_->tilesX, tiles_->tilesZ);
    tileCache_ = dtAllocTileCache();
    if (!tileCache_ ||
        dtStatusFailed(tileCache_->init(&tcparams, &helpers_->allocator, &helpers_->compressor, &helpers_->process))) {
        Debug::LogError("The navigation mesh's tile cache could not be set up");
        return false;
    }
    const dtNavMeshParams params = NavMeshParamsFor(s, tiles_->origin, tiles_->tilesX, tiles_->tilesZ);
    navMesh_ = dtAllocNavMesh();
    if (!navMesh_ || dtStatusFailed(navMesh_->init(&params))) {
        Debug::LogError("The navigation mesh could not be set up");
        return false;
    }
    // The caches take copies they may free: the kept layers and tiles serve the next build of the same geometry.
    auto copyOf = [](const std::vector<unsigned char>& bytes) {
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
        if (data) std::memcpy(data, bytes.data(), bytes.size());
        return data;
    };
    for (const auto& layer : tiles_->layers) {
        unsigned char* data = copyOf(layer);
        if (data && dtStatusFailed(tileCache_->addTile(data, static_cast<int>(layer.size()),
                                                       DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            dtFree(data);
    }
    for (std::size_t i = 0; i < tiles_->built.size(); ++i) {
        const std::vector<unsigned char>& tile = tiles_->built[i];
        dtMeshHeader header;
        std::memcpy(&header, tile.data(), sizeof header);
        helpers_->builtAt.emplace(PlaceKey(header.x, header.y, header.layer), i);
        unsigned char* data = copyOf(tile);
        if (data &&
            dtStatusFailed(navMesh_->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(data);
    }

    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(navMesh_, kMaxQueryNodes))) {
        Debug::LogError("The navigation mesh's query could not be set up");
        return false;
    }
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(kMaxCrowdAgents, std::max(s.agentRadius, 2.0f), navMesh_)) {
        Debug::LogError("The navigation mesh's crowd could not be set up");
        return false;
    }
    // Avoidance qualities Low to High: more sampled directions and rings. Detour's adaptive sampling writes
    // every sample of a ring only for an odd number of directions (with an even one it reads one sample per
    // ring that it never wrote, and agents steer by whatever the stack held), so every quality has an odd one.
    struct Sampling {
        unsigned char directions, rings, depth;
    };
    constexpr Sampling kQualities[4] = {{5, 2, 1}, {7, 2, 2}, {7, 3, 3}, {9, 3, 4}};
    for (int q = 0; q < 4; ++q) {
        dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kQualities[q].directions;
        p.adaptiveRings = kQualities[q].rings;
        p.adaptiveDepth = kQualities[q].depth;
        crowd_->setObstacleAvoidanceParams(q, &p);
    }
    crowdFilterMasks_.assign(1, -1);
    *crowd_->getEditableFilter(0) = FilterFor(-1);
    return true;
}

NavMeshData::~NavMeshData() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(navMesh_);
    dtFreeTileCache(tileCache_);
}

std::vector<std::vector<unsigned char>> NavMeshData::UnlinkedTiles() const {
    std::vector<std::pair<std::array<int, 3>, std::vector<unsigned char>>> placed;
    const dtNavMesh& mesh = *navMesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            placed.emplace_back(std::array<int, 3>{tile->header->y, tile->header->x, tile->header->layer},
                                UnlinkedTile(*tile));
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<unsigned char>> out;
    for (auto& [place, bytes] : placed) out.push_back(std::move(bytes));
    return out;
}

int NavMeshData::CrowdFilterFor(int areaMask) {
    auto it = std::find(crowdFilterMasks_.begin(), crowdFilterMasks_.end(), areaMask);
    if (it != crowdFilterMasks_.end()) return static_cast<int>(it - crowdFilterMasks_.begin());
    if (crowdFilterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    crowdFilterMasks_.push_back(areaMask);
    int slot = static_cast<int>(crowdFilterMasks_.size() - 1);
    *crowd_->getEditableFilter(slot) = FilterFor(areaMask);
    return slot;
}

namespace {
// The nearest polygon in a box round a point, under a filter the caller made once for all its searches.
bool NearestUnder(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& position,
                  const Vector3& halfExtents, Vector3& nearest, std::uint64_t* polygon) {
    float center[3], extents[3], point[3];
    ToFloats(position, center);
    ToFloats(halfExtents, extents);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query.findNearestPoly(center, extents, &filter, &ref, point)) || !ref) return false;
    nearest = ToVector(point);
    if (polygon) *polygon = ref;
    return true;
}
}  // namespace

bool NavMeshData::Nearest(const Vector3& position, const Vector3& halfExtents, int areaMask, Vector3& nearest,
                          std::uint64_t* polygon) const {
    return NearestUnder(*query_, FilterFor(areaMask), position, halfExtents, nearest, polygon);
}

bool NavMeshData::Sample(const Vector3& position, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!(maxDistance >= 0)) return false;
    // The search box grows round the point, or round its nearest point on the mesh's bounds when it lies
    // outside them, until it holds the point found: a point within the box's half size is the nearest, since
    // anything outside the box lies farther. The box never grows past the mesh, so "any distance", infinity
    // included, is a bounded search that starts small.
    Vector3 lo = bounds_.min(), hi = bounds_.max();
    Vector3 from = Vector3::Min(Vector3::Max(position, lo), hi);
    float outside = Vector3::Distance(position, from);
    if (outside > maxDistance) return false;
    float limit = std::min(maxDistance, Vector3::Distance(lo, hi) + 1.0f);
    float size = std::min(limit, 2.0f);
    Vector3 nearest;
    std::uint64_t ref = 0;
    const dtQueryFilter filter = FilterFor(areaMask);
    for (;;) {
        if (NearestUnder(*query_, filter, from, Vector3(size, size, size), nearest, &ref) &&
            Vector3::Distance(from, nearest) <= size)
            break;
        ref = 0;
        if (size >= limit) break;
        size = std::min(limit, size * 2);
    }
    if (!ref) return false;
    float distance = Vector3::Distance(position, nearest);
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    navMesh_->getPolyArea(static_cast<dtPolyRef>(ref), &area);
    hit.position = nearest;
    hit.normal = Vector3::up;
    hit.distance = distance;
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMeshData::FindPath(const Vector3& source, const Vector3& target, int areaMask, std::vector<Vector3>& corners,
                           NavMeshPathStatus& status, std::vector<std::uint64_t>* polygons) const {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
    const float horizontal = settings_.agentRadius * 2 + 0.5f;
    Vector3 extents(horizontal, settings_.agentHeight, horizontal);
    Vector3 start, end;
    std::uint64_t startRef = 0, endRef = 0;
    const dtQueryFilter filter = FilterFor(areaMask);
    if (!NearestUnder(*query_, filter, source, extents, start, &startRef) ||
        !NearestUnder(*query_, filter, target, extents, end, &endRef))
        return false;
    float startPos[3], endPos[3];
    ToFloats(start, startPos);
    ToFloats(end, endPos);
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    dtStatus found = query_->findPath(startRef, endRef, startPos, endPos, &filter, path, &count, kMaxPathPolygons);
    if (dtStatusFailed(found) || count == 0) return false;
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || path[count - 1] != endRef;
    if (partial) query_->closestPointOnPoly(path[count - 1], endPos, endPos, nullptr);
    float straight[kMaxPathPolygons * 3];
    int straightCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startPos, endPos, path, count, straight, nullptr, nullptr,
                                                &straightCount, kMaxPathPolygons)) ||
        straightCount == 0)
        return false;
    for (int i = 0; i < straightCount; ++i) corners.push_back(ToVector(straight + i * 3));
    if (polygons) polygons->assign(path, path + count);
    status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshData::Raycast(const Vector3& source, const Vector3& target, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    const float horizontal = settings_.agentRadius * 2 + 0.5f;
    Vector3 start;
    std::uint64_t startRef = 0;
    const dtQueryFilter filter = FilterFor(areaMask);
    if (!NearestUnder(*query_, filter, source, Vector3(horizontal, settings_.agentHeight, horizontal), start,
                      &startRef)) {
        return true;  // off the mesh: blocked at once, as the reference engine reports it
    }
    float startPos[3], endPos[3], normal[3] = {0, 0, 0}, t = 0;
    ToFloats(start, startPos);
    ToFloats(target, endPos);
    dtPolyRef visited[kMaxPathPolygons];
    int visitedCount = 0;
    query_->raycast(startRef, startPos, endPos, &filter, &t, normal, visited, &visitedCount, kMaxPathPolygons);
    bool blocked = t <= 1.0f;
    Vector3 end = blocked ? start + (Vector3(endPos[0], endPos[1], endPos[2]) - start) * t : target;
    if (visitedCount > 0) {
        float onMesh[3];
        float endFloats[3];
        ToFloats(end, endFloats);
        if (dtStatusSucceed(query_->closestPointOnPoly(visited[visitedCount - 1], endFloats, onMesh, nullptr)))
            end = ToVector(onMesh);
        unsigned char area = 0;
        navMesh_->getPolyArea(visited[visitedCount - 1], &area);
        hit.mask = 1 << area;
    }
    hit.position = end;
    hit.normal = blocked ? ToVector(normal) : Vector3::zero;
    hit.distance = Vector3::Distance(start, end);
    hit.hit = blocked;
    return blocked;
}

std::uint32_t NavMeshData::AddCylinderObstacle(const Vector3& bottomCenter, float radius, float height) {
    WaitingCut cut{0, false, {}, {radius, height, 0}, 0, 0};
    ToFloats(bottomCenter, cut.center);
    return helpers_->Queue(cut);
}

std::uint32_t NavMeshData::AddBoxObstacle(const Vector3& center, const Vector3& halfExtents, float yawDegrees) {
    WaitingCut cut{0, true, {}, {}, yawDegrees * 3.14159265358979f / 180.0f, 0};
    ToFloats(center, cut.center);
    ToFloats(halfExtents, cut.extents);
    return helpers_->Queue(cut);
}

void NavMeshData::RemoveObstacle(std::uint32_t handle) {
    if (!handle) return;
    Helpers& c = *helpers_;
    if (std::erase_if(c.waiting, [&](const WaitingCut& cut) { return cut.handle == handle; }) > 0) return;
    auto it = c.handedOver.find(handle);
    if (it == c.handedOver.end()) return;
    c.leaving.push_back(it->second);
    c.handedOver.erase(it);
}

bool NavMeshData::UpdateObstacles() { return Carve(false); }

void NavMeshData::ApplyObstacles() {
    for (int step = 0; step < 1000 && !Carve(true); ++step) {
    }
}

std::uint64_t NavMeshData::carvingRebuilds() const { return helpers_->compressor.rebuilds; }

bool NavMeshData::Carve(bool now) {
    // Each update of the tile cache takes in the batch handed over and rebuilds the oldest tile waiting: a burst of
    // changes costs at most MaxTileRebuildsPerStep tiles a step, and the rest follow, oldest first, in the next
    // steps. A batch done within the step makes room for the next one.
    Helpers& c = *helpers_;
    ++c.step;
    for (int budget = MaxTileRebuildsPerStep; budget > 0;) {
        if (c.cacheUpToDate && !HandOver(now)) break;
        c.cacheUpToDate = false;
        while (budget > 0 && !c.cacheUpToDate) {
            tileCache_->update(0, navMesh_, &c.cacheUpToDate);
            --budget;
        }
    }
    return c.cacheUpToDate && c.waiting.empty() && c.leaving.empty();
}

namespace {
// The tiles a cut will touch, found as the tile cache finds them, from the bounds it gives such an obstacle.
int TouchedTiles(const dtTileCache& cache, const WaitingCut& cut, dtCompressedTileRef* tiles, int max) {
    dtTileCacheObstacle obstacle{};
    if (cut.box) {
        obstacle.type = DT_OBSTACLE_ORIENTED_BOX;
        dtVcopy(obstacle.orientedBox.center, cut.center);
        dtVcopy(obstacle.orientedBox.halfExtents, cut.extents);
    } else {
        obstacle.type = DT_OBSTACLE_CYLINDER;
        dtVcopy(obstacle.cylinder.pos, cut.center);
        obstacle.cylinder.radius = cut.extents[0];
        obstacle.cylinder.height = cut.extents[1];
    }
    float bmin[3], bmax[3];
    cache.getObstacleBounds(&obstacle, bmin, bmax);
    int n = 0;
    cache.queryTiles(bmin, bmax, tiles, &n, max);
    return n;
}
}  // namespace

bool NavMeshData::HandOver(bool now) {
    // The batch: every uncut first (an agent waits on it to stand where its obstacle was), then the cuts whose turn
    // has come, oldest first, then any waiting cut whose tiles the batch rebuilds anyway. A cut touches at most 8.
    constexpr auto kBatchTiles = static_cast<std::size_t>(MaxTilesPerBatch);
    constexpr int kCutTiles = 8;
    Helpers& c = *helpers_;
    std::vector<dtCompressedTileRef> tiles;
    auto fits = [&](const dtCompressedTileRef* touched, int n, bool extraAllowed) {
        std::size_t extra = 0;
        for (int i = 0; i < n; ++i) extra += std::find(tiles.begin(), tiles.end(), touched[i]) == tiles.end() ? 1 : 0;
        if (extra > 0 && !extraAllowed) return false;
        if (tiles.size() + extra > kBatchTiles) return false;
        for (int i = 0; i < n; ++i)
            if (std::find(tiles.begin(), tiles.end(), touched[i]) == tiles.end()) tiles.push_back(touched[i]);
        return true;
    };
    bool handed = false;
    std::size_t gone = 0;
    for (; gone < c.leaving.size(); ++gone) {
        const dtTileCacheObstacle* cut = tileCache_->getObstacleByRef(c.leaving[gone]);
        if (cut && !fits(cut->touched, cut->ntouched, true)) break;
        if (dtStatusFailed(tileCache_->removeObstacle(c.leaving[gone]))) break;
        handed = true;
    }
    c.leaving.erase(c.leaving.begin(), c.leaving.begin() + static_cast<std::ptrdiff_t>(gone));
    if (gone < c.leaving.size() && handed) return true;
    for (bool due : {true, false}) {
        for (auto it = c.waiting.begin(); it != c.waiting.end();) {
            const bool turn = now || it->due <= c.step;
            if (turn != due) {
                ++it;
                continue;
            }
            dtCompressedTileRef touched[kCutTiles];
            const int n = TouchedTiles(*tileCache_, *it, touched, kCutTiles);
            if (!fits(touched, n, due)) {
                if (due) break;
                ++it;
                continue;
            }
            dtObstacleRef ref = 0;
            const dtStatus status = it->box ? tileCache_->addBoxObstacle(it->center, it->extents, it->yaw, &ref)
                                            : tileCache_->addObstacle(it->center, it->extents[0], it->extents[1], &ref);
            if (dtStatusFailed(status)) return handed;
            c.handedOver.emplace(it->handle, ref);
            it = c.waiting.erase(it);
            handed = true;
        }
    }
    return handed;
}

int NavMeshData::AddCrowdMember(const float position[3], const dtCrowdAgentParams& params, const Object* context) {
    if (!crowd_) return -1;
    int index = crowd_->addAgent(position, &params);
    if (index < 0) {
        int members = 0;
        for (int i = 0; i < crowd_->getAgentCount(); ++i) members += crowd_->getAgent(i)->active ? 1 : 0;
        if (members >= crowd_->getAgentCount())
            Debug::LogError(
                "The navigation crowd is full (" + std::to_string(members) + " members): this one stays off the mesh",
                context);
    }
    return index;
}

int NavMeshData::crowdCapacity() { return kMaxCrowdAgents; }

}  // namespace kvl
