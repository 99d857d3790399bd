// The libFuzzer target of the navigation cache's reader: the input is an entry's payload, stored under a key and
// check as the cache stores it (so that the header and its hash hold and the reader meets the payload itself),
// read back, and made into a mesh. A mesh the reader lets through is queried, cut and uncut, so that the
// navigation library meets every tile it was handed. The seed is the stored bake of a yard of 6 by 6 m with a
// low block on it (one tile with layers, neighbours, detail and a tree).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBakeCache.h"
#include "engine/navigation/NavMeshData.h"

namespace {

using namespace kvl;

constexpr std::uint64_t kKey = 0x6b766c326e617662ull;
constexpr std::uint64_t kCheck = 0x79617264ull;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool folder = (::setenv("KVL2_CACHE_DIR", (fuzz::DataFolder() / "cache").c_str(), 1), true);
    (void)folder;
    if (!NavMeshBakeCache::Write(kKey, kCheck, std::vector<unsigned char>(data, data + size))) return 0;
    const std::optional<std::vector<unsigned char>> stored = NavMeshBakeCache::Read(kKey, kCheck);
    if (!stored) return 0;
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::FromStoredBake(NavMeshBuildSettings{}, *stored);
    if (!mesh) return 0;
    NavMeshHit hit;
    mesh->Sample({0, 0, 0}, 10, NavMesh::AllAreas, hit);
    std::vector<Vector3> corners;
    NavMeshPathStatus status;
    mesh->FindPath({-2.5f, 0, -2.5f}, {2.5f, 0, 2.5f}, NavMesh::AllAreas, corners, status);
    mesh->Raycast({-2.5f, 0, 2.5f}, {2.5f, 0, -2.5f}, NavMesh::AllAreas, hit);
    const std::uint32_t post = mesh->AddCylinderObstacle({0, -0.5f, 0}, 0.8f, 2);
    for (int step = 0; step < 8 && !mesh->UpdateObstacles(); ++step) {
    }
    mesh->RemoveObstacle(post);
    for (int step = 0; step < 8 && !mesh->UpdateObstacles(); ++step) {
    }
    mesh->FindPath({-2.5f, 0, -2.5f}, {2.5f, 0, 2.5f}, NavMesh::AllAreas, corners, status);
    return 0;
}
