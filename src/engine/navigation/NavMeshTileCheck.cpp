#include "engine/navigation/NavMeshTileCheck.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace kvl {

namespace {

template <typename T>
T At(const unsigned char* data, std::size_t offset, std::size_t index) {
    T value;
    std::memcpy(&value, data + offset + index * sizeof(T), sizeof(T));
    return value;
}

// Far beyond any location, and small enough that Detour's squared distances stay finite: a coordinate past it would
// make every distance of a nearest-point search infinite, and the search then reads a corner it never found.
constexpr float kWorldBound = 1.0e6f;

bool InWorld(float value) { return std::isfinite(value) && std::fabs(value) <= kWorldBound; }

bool InWorld(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!InWorld(values[i])) return false;
    return true;
}

bool InWorldTriples(const unsigned char* data, std::size_t offset, int count) {
    for (int i = 0; i < count * 3; ++i)
        if (!InWorld(At<float>(data, offset, static_cast<std::size_t>(i)))) return false;
    return true;
}

std::size_t LayerHeaderBytes() { return static_cast<std::size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader))); }

// The bakes place vertices on the cell grid; the sums that place them round by far less than these. How far a vertex
// on a tile's side may lie from it, in metres:
constexpr double kOffSide = 1.0e-3;
// and how far inward a polygon may turn at a vertex between two edges in line, as the sine of the angle:
constexpr double kInwardTurn = 1.0e-4;

// Detour's raycast walks from a polygon to the neighbour across the edge the ray leaves it by, until the ray ends or
// meets a wall, and sets itself no bound: it ends only because each step carries the ray on. That holds when every
// polygon winds as the bakes wind them and bulges nowhere inward, when a neighbour inside the tile shares the edge
// back, and when an edge leading to the next tile lies on the side of the tile it names; otherwise two polygons can
// hand the ray back and forth for ever.
bool WalkablePolygon(const unsigned char* data, const dtMeshHeader& h, const NavMeshTileCheck::Layout& layout,
                     int index) {
    const dtPoly poly = At<dtPoly>(data, layout.polys, static_cast<std::size_t>(index));
    const int n = poly.vertCount;
    const std::size_t vertsAt = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
    auto vertex = [&](int j) {
        const std::size_t at = std::size_t(poly.verts[(j + n) % n]) * 3;
        return std::array<double, 2>{At<float>(data, vertsAt, at), At<float>(data, vertsAt, at + 2)};
    };
    // Twice the area of the triangle a, b, c on the ground, positive when it winds as the bakes wind polygons.
    auto turn = [](const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
        return (c[0] - a[0]) * (b[1] - a[1]) - (b[0] - a[0]) * (c[1] - a[1]);
    };
    double area = 0;
    for (int j = 0; j < n; ++j) {
        const auto a = vertex(j - 1), b = vertex(j), c = vertex(j + 1);
        const double inward = -turn(a, b, c);
        if (inward > kInwardTurn * std::hypot(b[0] - a[0], b[1] - a[1]) * std::hypot(c[0] - b[0], c[1] - b[1]))
            return false;
        area += turn(vertex(0), b, c);
    }
    if (!(area > 0)) return false;
    for (int j = 0; j < n; ++j) {
        const unsigned short nei = poly.neis[j];
        const unsigned short from = poly.verts[j], to = poly.verts[(j + 1) % n];
        if (nei & DT_EXT_LINK) {
            const int side = nei & 0xff;
            if (nei != (DT_EXT_LINK | side) || side % 2 != 0 || side > 6) return false;
            const int axis = side == 0 || side == 4 ? 0 : 1;
            const double border = side < 4 ? h.bmax[axis * 2] : h.bmin[axis * 2];
            for (int end : {j, j + 1})
                if (std::fabs(vertex(end)[axis] - border) > kOffSide) return false;
        } else if (nei != 0) {
            const int other = nei - 1;
            if (other == index) return false;
            const dtPoly next = At<dtPoly>(data, layout.polys, static_cast<std::size_t>(other));
            bool back = false;
            for (int k = 0; k < next.vertCount && !back; ++k)
                back = next.verts[k] == to && next.verts[(k + 1) % next.vertCount] == from && next.neis[k] == index + 1;
            if (!back) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<NavMeshTileCheck::Layout> NavMeshTileCheck::LayoutOf(const unsigned char* data, std::size_t size) {
    if (size < sizeof(dtMeshHeader)) return std::nullopt;
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    for (int count : {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                      h.bvNodeCount, h.offMeshConCount})
        if (count < 0) return std::nullopt;
    auto align = [](std::uint64_t n) { return (n + 3) & ~std::uint64_t(3); };
    auto part = [&](std::size_t item, int count) { return align(std::uint64_t(item) * std::uint64_t(count)); };
    Layout layout;
    std::uint64_t at = align(sizeof(dtMeshHeader)) + part(sizeof(float) * 3, h.vertCount);
    layout.polys = static_cast<std::size_t>(at);
    at += part(sizeof(dtPoly), h.polyCount);
    layout.links = static_cast<std::size_t>(at);
    layout.linksSize = static_cast<std::size_t>(part(sizeof(dtLink), h.maxLinkCount));
    at += layout.linksSize;
    layout.detailMeshes = static_cast<std::size_t>(at);
    at += part(sizeof(dtPolyDetail), h.detailMeshCount);
    layout.detailVerts = static_cast<std::size_t>(at);
    at += part(sizeof(float) * 3, h.detailVertCount);
    layout.detailTris = static_cast<std::size_t>(at);
    at += part(4, h.detailTriCount);
    layout.bvNodes = static_cast<std::size_t>(at);
    at += part(sizeof(dtBVNode), h.bvNodeCount) + part(sizeof(dtOffMeshConnection), h.offMeshConCount);
    if (at > size) return std::nullopt;
    return layout;
}

bool NavMeshTileCheck::SoundMeshTile(const unsigned char* data, std::size_t size, int maxPolys) {
    const std::optional<Layout> layout = LayoutOf(data, size);
    if (!layout) return false;
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    // The bakes make ground polygons only; an off-mesh connection would be one more kind of index to follow.
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.polyCount < 1 || h.polyCount > maxPolys ||
        h.vertCount < 3 || h.maxLinkCount < 1 || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount ||
        h.detailMeshCount < h.polyCount || !InWorld(h.bmin, 3) || !InWorld(h.bmax, 3) ||
        !std::isfinite(h.bvQuantFactor))
        return false;
    if (!InWorldTriples(data, static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader))), h.vertCount) ||
        !InWorldTriples(data, layout->detailVerts, h.detailVertCount))
        return false;
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly poly = At<dtPoly>(data, layout->polys, static_cast<std::size_t>(i));
        if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
            return false;
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h.vertCount) return false;
            const unsigned short nei = poly.neis[j];
            if (!(nei & DT_EXT_LINK) && nei != 0 && nei - 1 >= h.polyCount) return false;
        }
        const dtPolyDetail detail = At<dtPolyDetail>(data, layout->detailMeshes, static_cast<std::size_t>(i));
        // Detour's height and nearest-point queries take a polygon's closest detail triangle without asking
        // whether there is one; every bake gives each polygon at least one.
        if (detail.triCount < 1 ||
            std::uint64_t(detail.vertBase) + detail.vertCount > std::uint64_t(h.detailVertCount) ||
            std::uint64_t(detail.triBase) + detail.triCount > std::uint64_t(h.detailTriCount))
            return false;
        // A detail triangle's corner is one of the polygon's vertices, then one of its own detail vertices.
        // Detour's nearest point off a polygon walks the detail edges on the polygon's outline and reads the
        // closest one it found: at least one triangle must mark such an edge (every bake does).
        bool outlined = false;
        for (unsigned t = 0; t < detail.triCount; ++t) {
            const unsigned char* tri = data + layout->detailTris + (std::size_t(detail.triBase) + t) * 4;
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= poly.vertCount + detail.vertCount) return false;
            constexpr unsigned char kAnyOutlineEdge =
                DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;
            outlined = outlined || (tri[3] & kAnyOutlineEdge) != 0;
        }
        if (!outlined) return false;
    }
    // Only once every index is known to be in range.
    for (int i = 0; i < h.polyCount; ++i)
        if (!WalkablePolygon(data, h, *layout, i)) return false;
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const dtBVNode node = At<dtBVNode>(data, layout->bvNodes, static_cast<std::size_t>(n));
        // A leaf names its polygon; an inner node, as a negative number, how many nodes its subtree spans.
        if (node.i >= 0 ? node.i >= h.polyCount : std::int64_t(n) - node.i > h.bvNodeCount) return false;
    }
    return true;
}

std::size_t NavMeshTileCheck::LayerGridBytes(const unsigned char* layer) {
    dtTileCacheLayerHeader header;
    std::memcpy(&header, layer, sizeof header);
    return std::size_t(3) * header.width * header.height;
}

bool NavMeshTileCheck::SoundLayer(const unsigned char* layer, std::size_t size, int tilesX, int tilesZ, int maxLayers,
                                  const unsigned char* grids) {
    if (size < LayerHeaderBytes()) return false;
    dtTileCacheLayerHeader h;
    std::memcpy(&h, layer, sizeof h);
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION || h.tx < 0 || h.ty < 0 || h.tx >= tilesX ||
        h.ty >= tilesZ || h.tlayer < 0 || h.tlayer >= maxLayers || h.width == 0 || h.height == 0 || h.minx > h.maxx ||
        h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height || !InWorld(h.bmin, 3) || !InWorld(h.bmax, 3))
        return false;
    if (!grids) return true;
    // The region walk steps from a cell to the neighbour its connection bits name without looking at the
    // layer's edges: no cell on an edge may connect across it (directions -x, +z, +x, -z).
    const int w = h.width, d = h.height;
    const unsigned char* cons = grids + std::size_t(2) * w * d;
    auto connects = [&](int x, int z, int dir) { return (cons[x + z * w] & (1u << dir)) != 0; };
    for (int z = 0; z < d; ++z)
        if (connects(0, z, 0) || connects(w - 1, z, 2)) return false;
    for (int x = 0; x < w; ++x)
        if (connects(x, d - 1, 1) || connects(x, 0, 3)) return false;
    return true;
}

}  // namespace kvl
