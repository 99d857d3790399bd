#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <lz4.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMeshBakeCache.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshTileCheck.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/TemporaryFileWriter.h"

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;

// A cache entry's payload in its parts, as the cache stores them: the grid's description, the tile-cache layers
// (a header, then the grids packed), and the mesh tiles, here unpacked.
struct Payload {
    static constexpr std::size_t kHead = sizeof(float) * 9 + sizeof(std::int32_t) * 2;
    std::vector<unsigned char> head;
    std::vector<std::vector<unsigned char>> layers;
    std::vector<std::vector<unsigned char>> tiles;

    template <typename T>
    static T Get(const std::string& bytes, std::size_t& at) {
        T value{};
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    template <typename T>
    static void Put(std::vector<unsigned char>& out, T value) {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        out.insert(out.end(), p, p + sizeof value);
    }
    static std::vector<unsigned char> Pack(const unsigned char* data, std::size_t size) {
        std::vector<unsigned char> packed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(size))));
        packed.resize(static_cast<std::size_t>(
            LZ4_compress_default(reinterpret_cast<const char*>(data), reinterpret_cast<char*>(packed.data()),
                                 static_cast<int>(size), static_cast<int>(packed.size()))));
        return packed;
    }

    // From the bytes of an entry file, header and all.
    static Payload Of(const std::string& file) {
        Payload p;
        std::size_t at = 48;
        p.head.assign(file.begin() + static_cast<std::ptrdiff_t>(at),
                      file.begin() + static_cast<std::ptrdiff_t>(at + kHead));
        at += kHead;
        for (auto count = Get<std::uint32_t>(file, at); count > 0; --count) {
            const auto size = Get<std::uint32_t>(file, at);
            p.layers.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at),
                                  file.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        }
        for (auto count = Get<std::uint32_t>(file, at); count > 0; --count) {
            const auto size = Get<std::uint32_t>(file, at), packed = Get<std::uint32_t>(file, at);
            std::vector<unsigned char> tile(size);
            EXPECT_EQ(LZ4_decompress_safe(file.data() + at, reinterpret_cast<char*>(tile.data()),
                                          static_cast<int>(packed), static_cast<int>(size)),
                      static_cast<int>(size));
            p.tiles.push_back(std::move(tile));
            at += packed;
        }
        EXPECT_EQ(at, file.size());
        return p;
    }
    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> out = head;
        Put(out, static_cast<std::uint32_t>(layers.size()));
        for (const auto& layer : layers) {
            Put(out, static_cast<std::uint32_t>(layer.size()));
            out.insert(out.end(), layer.begin(), layer.end());
        }
        Put(out, static_cast<std::uint32_t>(tiles.size()));
        for (const auto& tile : tiles) {
            const std::vector<unsigned char> packed = Pack(tile.data(), tile.size());
            Put(out, static_cast<std::uint32_t>(tile.size()));
            Put(out, static_cast<std::uint32_t>(packed.size()));
            out.insert(out.end(), packed.begin(), packed.end());
        }
        return out;
    }
};

// Reads and writes one record of type T at an offset of a tile's bytes.
template <typename T>
T Read(const std::vector<unsigned char>& bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}
template <typename T>
void Write(std::vector<unsigned char>& bytes, std::size_t at, const T& value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A walled yard of many tiles, with a strip of another area, baked into a cache folder of the test's own.
class NavMeshBakeCacheTest : public NavigationTest {
protected:
    NavMeshBakeCacheTest() {
        const char* given = std::getenv("KVL2_CACHE_DIR");
        previous_ = given ? given : "";
        std::random_device unique;
        root_ = fs::temp_directory_path() /
                ("kvl2-bake-cache-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        fs::create_directories(root_);
        if (const char* shared = std::getenv(kSharedFolder)) root_ = shared;  // a copy of a two-process test
        UseCacheDir(root_);
        NavMeshData::ClearBuildCache();
        Ground(60, 50);
        Wall({-20, 0, 5}, {15, 0, 5});
        Wall({10, 0, -20}, {10, 0, 0});
        volumes.push_back({{-5, 0, -10}, {4, 2, 20}, 0, 3});
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            (type == LogType::Warning ? warnings_ : errors_).push_back(line);
        });
    }
    ~NavMeshBakeCacheTest() override {
        token_.Unsubscribe();
        NavMeshData::ClearBuildCache();
        if (previous_.empty())
            ::unsetenv("KVL2_CACHE_DIR");
        else
            ::setenv("KVL2_CACHE_DIR", previous_.c_str(), 1);
        if (!std::getenv(kSharedFolder)) {
            std::error_code ignored;
            fs::permissions(root_ / "navmesh", fs::perms::owner_all, ignored);
            fs::remove_all(root_, ignored);
        }
    }

    static constexpr const char* kSharedFolder = "KVL2_BAKE_CACHE_SHARED";

    static void UseCacheDir(const fs::path& dir) { ::setenv("KVL2_CACHE_DIR", dir.c_str(), 1); }

    // The entries in the folder, by file name, with their inode (a rewritten entry is a new file).
    std::map<std::string, ino_t> Entries() const {
        std::map<std::string, ino_t> out;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(NavMeshBakeCache::Folder(), error)) {
            struct stat info {};
            if (::stat(entry.path().c_str(), &info) == 0) out[entry.path().filename().string()] = info.st_ino;
        }
        return out;
    }

    // Builds every agent type's mesh with nothing kept in memory (each type is asked for, as the agents of a
    // location that uses them all would), and checks that the yard is walkable.
    void LoadAndWalk() {
        NavMeshData::ClearBuildCache();
        NavMesh::BuildNavMesh();
        for (int type = 0; type < NavMesh::GetSettingsCount(); ++type)
            (void)NavigationSystem::Current()->MeshFor(NavMesh::GetSettingsByIndex(type).agentTypeID);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, -15}, {-15, 0, 15}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    }

    // Loads with every entry spoilt: each is logged and baked again, and the next load reads them all silently.
    void ExpectEveryEntryBakedAgain(std::size_t entries) {
        warnings_.clear();
        LoadAndWalk();
        ASSERT_EQ(warnings_.size(), entries);
        for (const std::string& line : warnings_) EXPECT_NE(line.find("baked again"), std::string::npos) << line;
        warnings_.clear();
        LoadAndWalk();
        EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    }

    fs::path root_;
    std::string previous_;
    std::vector<std::string> warnings_;
    std::vector<std::string> errors_;
    EventToken token_;
};

// Guards the cache being write-only or keyed loosely: a second load of the same sources reads every entry the
// first wrote (none is rewritten), and a changed source bakes entries of its own.
TEST_F(NavMeshBakeCacheTest, ASecondLoadReadsTheCacheAndAChangedSourceBakesAgain) {
    LoadAndWalk();
    const auto first = Entries();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(NavMesh::GetSettingsCount()));
    LoadAndWalk();
    EXPECT_EQ(Entries(), first);
    Wall({-20, 0, -5}, {0, 0, -5});
    LoadAndWalk();
    EXPECT_EQ(Entries().size(), first.size() * 2);
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards a bad entry taken for a bake (a crash, a wrong mesh) or failing the load: a damaged, cut short or
// foreign entry is logged, baked again and replaced by a sound one.
TEST_F(NavMeshBakeCacheTest, ABadEntryIsLoggedIgnoredAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
    };
    const Case cases[] = {
        {"a byte flipped in the payload", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }},
        {"cut short in the payload", [](std::string& b) { b.resize(b.size() - 7); }},
        {"cut short in the header", [](std::string& b) { b.resize(20); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"another key in its header", [](std::string& b) { b[16] ^= 1; }},
        {"another check in its header", [](std::string& b) { b[24] ^= 1; }},
        {"another format", [](std::string& b) { b[8] ^= 1; }},
        {"not an entry at all", [](std::string& b) { b.assign(b.size(), 'x'); }},
        {"a sound entry holding no bake", [](std::string& b) { b.resize(48); }},
    };
    LoadAndWalk();
    const auto sound = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, inode] : sound) {
            const fs::path file = NavMeshBakeCache::Folder() / name;
            std::string bytes;
            {
                std::ifstream in(file, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(in), {});
            }
            std::uint64_t key = 0, check = 0;
            std::memcpy(&key, bytes.data() + 16, sizeof key);
            std::memcpy(&check, bytes.data() + 24, sizeof check);
            c.spoil(bytes);
            if (bytes.size() == 48)  // the header alone: rewritten whole around a payload of no bake
                NavMeshBakeCache::Write(key, check, std::vector<unsigned char>(64, 7));
            else
                std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        }
        ExpectEveryEntryBakedAgain(sound.size());
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards packed tiles that read back otherwise than they were baked (a mesh that changes between a cold and a warm
// load): every type's tiles taken from the disk are those of the fresh bake, and the entries are packed.
TEST_F(NavMeshBakeCacheTest, AnEntryReadsBackToTheTilesOfItsBake) {
    auto tilesOf = [] {
        std::vector<std::vector<std::vector<unsigned char>>> out;
        for (int type = 0; type < NavMesh::GetSettingsCount(); ++type)
            out.push_back(
                NavigationSystem::Current()->MeshFor(NavMesh::GetSettingsByIndex(type).agentTypeID)->UnlinkedTiles());
        return out;
    };
    LoadAndWalk();
    const auto baked = tilesOf();
    LoadAndWalk();
    EXPECT_EQ(tilesOf(), baked);
    // What the entries would hold unpacked: every mesh tile and every layer's grids.
    std::uintmax_t unpacked = 0, entryBytes = 0;
    for (const auto& [name, inode] : Entries()) {
        std::ifstream in(NavMeshBakeCache::Folder() / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        entryBytes += bytes.size();
        const Payload payload = Payload::Of(bytes);
        for (const auto& tile : payload.tiles) unpacked += tile.size();
        for (const auto& layer : payload.layers)
            unpacked += dtAlign4(sizeof(dtTileCacheLayerHeader)) + NavMeshTileCheck::LayerGridBytes(layer.data());
    }
    EXPECT_LT(entryBytes * 5, unpacked);
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

// Guards a crafted entry that passes every check of the file (its hash, sizes and headers hold) crashing the load in
// the navigation library, which follows a tile's indices unchecked: each entry is rewritten whole around a payload
// with one index or count out of range, and the load refuses it, bakes again and replaces it.
// Guards the reader handing the navigation library a tile it follows out of its arrays, or one whose polygons its
// raycast walks between for ever (it has no bound of its own): every such tile makes the entry baked again.
TEST_F(NavMeshBakeCacheTest, AnEntryWhoseTilesTheLibraryCannotTakeAsTheyAreIsRefused) {
    using Tile = std::vector<unsigned char>;
    const std::size_t headerBytes = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
    auto header = [](const Tile& t) { return Read<dtMeshHeader>(t, 0); };
    auto layout = [](const Tile& t) { return *NavMeshTileCheck::LayoutOf(t.data(), t.size()); };
    auto poly = [&](const Tile& t, int i) { return Read<dtPoly>(t, layout(t).polys + i * sizeof(dtPoly)); };
    auto setPoly = [&](Tile& t, int i, const dtPoly& p) { Write(t, layout(t).polys + i * sizeof(dtPoly), p); };
    auto detail = [&](const Tile& t, int i) {
        return Read<dtPolyDetail>(t, layout(t).detailMeshes + i * sizeof(dtPolyDetail));
    };
    auto setDetail = [&](Tile& t, int i, const dtPolyDetail& d) {
        Write(t, layout(t).detailMeshes + i * sizeof(dtPolyDetail), d);
    };
    // Edits the first layer's grids (heights, areas, connections) and packs them again.
    auto editGrids = [](Payload& p, const std::function<void(std::vector<unsigned char>&, int w, int h)>& edit) {
        std::vector<unsigned char>& layer = p.layers.front();
        const auto head = static_cast<std::size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader)));
        const auto h = Read<dtTileCacheLayerHeader>(layer, 0);
        std::vector<unsigned char> grids(std::size_t(3) * h.width * h.height);
        ASSERT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(layer.data() + head),
                                      reinterpret_cast<char*>(grids.data()), static_cast<int>(layer.size() - head),
                                      static_cast<int>(grids.size())),
                  static_cast<int>(grids.size()));
        edit(grids, h.width, h.height);
        const std::vector<unsigned char> packed = Payload::Pack(grids.data(), grids.size());
        layer.resize(head);
        layer.insert(layer.end(), packed.begin(), packed.end());
    };
    // The first polygon edge of an entry whose neighbour lies in the same tile: the tile, the polygon and the edge.
    auto innerEdge = [&](Payload& p) -> std::tuple<Tile&, int, int> {
        for (Tile& t : p.tiles)
            for (int i = 0; i < header(t).polyCount; ++i)
                for (int j = 0; j < poly(t, i).vertCount; ++j)
                    if (const unsigned short nei = poly(t, i).neis[j]; nei != 0 && !(nei & DT_EXT_LINK))
                        return {t, i, j};
        ADD_FAILURE() << "no polygon of the entry has a neighbour in its tile";
        return {p.tiles[0], 0, 0};
    };
    auto vertexAt = [&](Tile& t, int v) -> float* {
        return reinterpret_cast<float*>(t.data() + headerBytes + std::size_t(v) * 3 * sizeof(float));
    };
    struct Case {
        const char* name;
        std::function<void(Payload&)> spoil;
    };
    const Case cases[] = {
        {"a polygon whose neighbour does not share the edge back",
         [&](Payload& p) {
             const auto [t, i, j] = innerEdge(p);
             const int other = poly(t, i).neis[j] - 1;
             dtPoly q = poly(t, other);
             for (int k = 0; k < q.vertCount; ++k)
                 if (q.neis[k] == i + 1) q.neis[k] = 0;
             setPoly(t, other, q);
         }},
        {"a polygon that is its own neighbour",
         [&](Payload& p) {
             const auto [t, i, j] = innerEdge(p);
             dtPoly q = poly(t, i);
             q.neis[j] = static_cast<unsigned short>(i + 1);
             setPoly(t, i, q);
         }},
        {"a polygon wound the other way",
         [&](Payload& p) {
             Tile& t = p.tiles[0];
             dtPoly q = poly(t, 0);
             std::reverse(q.verts, q.verts + q.vertCount);
             setPoly(t, 0, q);
         }},
        {"a polygon bent inward",
         [&](Payload& p) {
             // A corner moved a little past the diagonal between its neighbours, to the inside of the polygon.
             Tile& t = p.tiles[0];
             const dtPoly q = poly(t, 0);
             float* corner = vertexAt(t, q.verts[1]);
             const float* before = vertexAt(t, q.verts[0]);
             const float* after = vertexAt(t, q.verts[2]);
             for (int axis : {0, 2}) {
                 const float middle = (before[axis] + after[axis]) / 2;
                 corner[axis] = middle + (middle - corner[axis]) * 0.25f;
             }
         }},
        {"an edge into the next tile that lies on another side of the tile",
         [&](Payload& p) {
             for (Tile& t : p.tiles)
                 for (int i = 0; i < header(t).polyCount; ++i) {
                     dtPoly q = poly(t, i);
                     for (int j = 0; j < q.vertCount; ++j)
                         if (q.neis[j] & DT_EXT_LINK) {
                             q.neis[j] = static_cast<unsigned short>(DT_EXT_LINK | ((q.neis[j] + 4) & 7));
                             setPoly(t, i, q);
                             return;
                         }
                 }
             ADD_FAILURE() << "no polygon leads into the next tile";
         }},
        {"a polygon's vertex past the tile's vertices",
         [&](Payload& p) {
             dtPoly q = poly(p.tiles[0], 0);
             q.verts[1] = static_cast<unsigned short>(header(p.tiles[0]).vertCount + 5);
             setPoly(p.tiles[0], 0, q);
         }},
        {"a polygon's neighbour past the tile's polygons",
         [&](Payload& p) {
             dtPoly q = poly(p.tiles[0], 0);
             q.neis[0] = static_cast<unsigned short>(header(p.tiles[0]).polyCount + 1);
             setPoly(p.tiles[0], 0, q);
         }},
        {"a polygon of more corners than a polygon holds",
         [&](Payload& p) {
             dtPoly q = poly(p.tiles[0], 0);
             q.vertCount = DT_VERTS_PER_POLYGON + 1;
             setPoly(p.tiles[0], 0, q);
         }},
        {"a detail mesh past the tile's detail vertices",
         [&](Payload& p) {
             dtPolyDetail d = detail(p.tiles[0], 0);
             d.vertBase = static_cast<unsigned>(header(p.tiles[0]).detailVertCount);
             d.vertCount = 1;
             setDetail(p.tiles[0], 0, d);
         }},
        {"a vertex so far out that every distance to it is infinite",
         [&](Payload& p) { Write(p.tiles[0], headerBytes, 3.0e38f); }},
        {"a polygon none of whose detail triangles marks an edge of its outline",
         [&](Payload& p) {
             Tile& t = p.tiles[0];
             const dtPolyDetail d = detail(t, 0);
             for (unsigned i = 0; i < d.triCount; ++i) t[layout(t).detailTris + (d.triBase + i) * 4 + 3] = 0;
         }},
        {"a polygon without a detail triangle",
         [&](Payload& p) {
             dtPolyDetail d = detail(p.tiles[0], 0);
             d.triCount = 0;
             setDetail(p.tiles[0], 0, d);
         }},
        {"a detail triangle's corner past the polygon's and the detail's vertices",
         [&](Payload& p) {
             Tile& t = p.tiles[0];
             t[layout(t).detailTris + detail(t, 0).triBase * 4] = 250;
         }},
        {"a search tree whose leaf names a polygon past the tile's",
         [&](Payload& p) {
             Tile& t = p.tiles[0];
             dtMeshHeader h = header(t);
             const std::size_t at = layout(t).bvNodes + h.bvNodeCount * sizeof(dtBVNode);
             dtBVNode leaf{};
             leaf.i = h.polyCount + 3;
             t.resize(at + sizeof leaf);
             Write(t, at, leaf);
             ++h.bvNodeCount;
             Write(t, 0, h);
         }},
        {"an off-mesh connection",
         [&](Payload& p) {
             dtPoly q = poly(p.tiles[0], 0);
             q.setType(DT_POLYTYPE_OFFMESH_CONNECTION);
             setPoly(p.tiles[0], 0, q);
         }},
        {"more polygons than the tile's bytes hold",
         [&](Payload& p) {
             dtMeshHeader h = header(p.tiles[0]);
             h.polyCount += 1000;
             Write(p.tiles[0], 0, h);
         }},
        {"a vertex that is no number",
         [&](Payload& p) { Write(p.tiles[0], headerBytes + sizeof(float), std::numeric_limits<float>::quiet_NaN()); }},
        {"a layer's connection leading out of the layer",
         [&](Payload& p) {
             editGrids(p, [](std::vector<unsigned char>& grids, int w, int h) { grids[std::size_t(2) * w * h] |= 1; });
         }},
        {"a layer's grids that unpack short",
         [&](Payload& p) {
             editGrids(p, [](std::vector<unsigned char>& grids, int, int) { grids.resize(grids.size() - 1); });
         }},
    };
    LoadAndWalk();
    const auto sound = Entries();
    std::map<std::string, std::string> files;
    for (const auto& [name, inode] : sound) {
        std::ifstream in(NavMeshBakeCache::Folder() / name, std::ios::binary);
        files[name].assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, bytes] : files) {
            Payload payload = Payload::Of(bytes);
            ASSERT_FALSE(payload.tiles.empty());
            ASSERT_FALSE(payload.layers.empty());
            c.spoil(payload);
            std::uint64_t key = 0, check = 0;
            std::memcpy(&key, bytes.data() + 16, sizeof key);
            std::memcpy(&check, bytes.data() + 24, sizeof check);
            ASSERT_TRUE(NavMeshBakeCache::Write(key, check, payload.Bytes()));
        }
        ExpectEveryEntryBakedAgain(sound.size());
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards a location baking the meshes of agent types it never uses, or a type baked late unlike one baked with the
// others: the load bakes the default type and the type its agent uses; another type, asked for later, is baked
// then and holds the cuts and stand-ins of the obstacles already there, as it does when baked with the first.
TEST_F(NavMeshBakeCacheTest, ALocationBakesTheTypesItsAgentsUseAndTheOthersWhenAskedFor) {
    ASSERT_GE(NavMesh::GetSettingsCount(), 2);
    const int used = NavMesh::GetSettingsByIndex(0).agentTypeID, late = NavMesh::GetSettingsByIndex(1).agentTypeID;
    GameObject& post = GameObject::Create("Post");
    post.transform().set_position({-15, 0, 0});
    auto& cut = post.AddComponent<NavMeshObstacle>();
    cut.carving = true;
    cut.carveOnlyStationary = false;
    cut.size = {3, 2, 3};
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().set_position({-15, 0, 10});
    crate.AddComponent<NavMeshObstacle>();
    NavMeshAgent& walker = SpawnAgent({-15, 0, -15});
    std::vector<std::vector<unsigned char>> tiles[2];
    int members[2] = {};
    for (bool askedLater : {false, true}) {
        SCOPED_TRACE(askedLater ? "baked when asked for" : "baked with the load");
        fs::remove_all(NavMeshBakeCache::Folder());
        NavMeshData::ClearBuildCache();
        walker.agentTypeID = askedLater ? used : late;
        NavMesh::BuildNavMesh();
        EXPECT_EQ(Entries().size(), askedLater ? 1u : 2u);
        engine.RunFrames(3);  // the cut and the stand-in go into the meshes there are
        NavMeshData* mesh = NavigationSystem::Current()->MeshFor(late);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(Entries().size(), 2u);
        engine.RunFrames(3);
        tiles[askedLater] = mesh->UnlinkedTiles();
        for (int i = 0; i < mesh->crowd()->getAgentCount(); ++i)
            members[askedLater] += mesh->crowd()->getAgent(i)->active;
        Vector3 nearest;
        EXPECT_FALSE(mesh->Nearest({-15, 0, 0}, {0.3f, 1, 0.3f}, NavMesh::AllAreas, nearest)) << "the post is not cut";
    }
    EXPECT_EQ(tiles[1], tiles[0]);
    EXPECT_EQ(members[1], members[0] - 1);  // the walker of the first round stood in that crowd
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards the temporaries of killed writes piling up in the cache folder: the first read of the folder in a process
// removes those whose writer has ended, whatever their form, and keeps those of a writer still running.
TEST_F(NavMeshBakeCacheTest, TheTemporariesOfEndedWritersAreSwept) {
    LoadAndWalk();
    const fs::path folder = NavMeshBakeCache::Folder();
    const std::string entry = Entries().begin()->first;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // a writer killed before its rename
        std::ofstream(folder / (entry + ".tmp-" + TemporaryFileWriter::Mark() + "-7")) << "half an entry";
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::ofstream(folder / (entry + ".tmp-12-345")) << "an older form's";
    const std::string running = entry + ".tmp-" + TemporaryFileWriter::Mark() + "-8";
    std::ofstream(folder / running) << "a write under way";
    ASSERT_EQ(Entries().size(), static_cast<std::size_t>(NavMesh::GetSettingsCount()) + 3);
    UseCacheDir(root_ / "again");  // another folder's first read: the way to the first one's, below
    fs::create_directories(root_ / "again");
    fs::rename(folder, root_ / "again" / "navmesh");
    LoadAndWalk();
    std::vector<std::string> temporaries;
    for (const auto& [name, inode] : Entries())
        if (TemporaryFileWriter::IsTemporaryName(name)) temporaries.push_back(name);
    EXPECT_EQ(temporaries, std::vector<std::string>{running});
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

// Guards a folder where an entry goes passing for an unwritable cache folder: the warning names the entry.
TEST_F(NavMeshBakeCacheTest, AFolderInAnEntrysPlaceIsNamedForWhatItIs) {
    LoadAndWalk();
    for (const auto& [name, inode] : Entries()) {
        fs::remove(NavMeshBakeCache::Folder() / name);
        fs::create_directories(NavMeshBakeCache::Folder() / name / "inside");
    }
    warnings_.clear();
    LoadAndWalk();
    ASSERT_EQ(warnings_.size(), static_cast<std::size_t>(NavMesh::GetSettingsCount()));
    for (const std::string& line : warnings_)
        EXPECT_NE(line.find("is a folder, not a file"), std::string::npos) << line;
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards an unwritable cache failing the load: the meshes bake as without a cache, with a warning and no error.
TEST_F(NavMeshBakeCacheTest, AnUnwritableFolderOnlyTurnsCachingOff) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a read-only folder",
         [](const fs::path& root) {
             fs::create_directories(root / "navmesh");
             fs::permissions(root / "navmesh", fs::perms::owner_read | fs::perms::owner_exec);
             return root;
         }},
        {"a file where the folder goes",
         [](const fs::path& root) {
             std::ofstream(root / "navmesh") << "in the way";
             return root;
         }},
        {"a read-only file system", [](const fs::path&) { return fs::path("/proc/kvl2-cache"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a read-only folder" && ::geteuid() == 0) continue;  // root writes anyway
        const fs::path root = root_ / c.name;
        fs::create_directories(root);
        UseCacheDir(c.make(root));
        warnings_.clear();
        LoadAndWalk();
        EXPECT_FALSE(warnings_.empty());
        for (const std::string& line : warnings_) EXPECT_NE(line.find("cannot be written"), std::string::npos) << line;
        EXPECT_TRUE(errors_.empty()) << errors_.front();
        std::error_code ignored;
        fs::permissions(root / "navmesh", fs::perms::owner_all, ignored);
    }
}

// Guards two processes loading one location at once (a half-written entry read by the other, a rename over a
// file being read): both bake or read their way to a sound mesh, and the entries left are sound.
TEST_F(NavMeshBakeCacheTest, TwoProcessesLoadingAtOnceBothSucceed) {
    if (std::getenv(kSharedFolder)) {  // a copy: wait for the other, load, and fail the copy on any warning
        for (int i = 0; i < 1000 && !fs::exists(root_ / "go"); ++i) ::usleep(10000);
        LoadAndWalk();
        EXPECT_TRUE(warnings_.empty()) << warnings_.front();
        return;
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv(kSharedFolder, root_.c_str(), 1);
            int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO), ::close(quiet);
            ::execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        children.push_back(child);
    }
    std::ofstream(root_ / "go") << "both started";
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed";
    }
    LoadAndWalk();
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    for (const auto& [name, inode] : Entries()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// Guards a parallel bake that depends on its workers: one, two and eight workers bake the same bytes.
TEST_F(NavMeshBakeCacheTest, TheBakeIsTheSameOnOneTwoAndEightWorkers) {
    std::vector<NavMeshBuildSource> sources = boxes;
    for (int i = 0; i < 12; ++i)
        sources.push_back(BoxSource({-25.0f + 4.5f * i, 0.4f, -15.0f + (i % 3) * 9.0f}, {1.5f, 0.8f + 0.1f * i, 2}));
    for (int type = 0; type < NavMesh::GetSettingsCount(); ++type) {
        SCOPED_TRACE(type);
        const NavMeshBuildSettings settings = NavMesh::GetSettingsByIndex(type);
        const std::vector<unsigned char> one = NavMeshData::BakedBytes(settings, sources, volumes, 1);
        ASSERT_GT(one.size(), 1000u);
        EXPECT_EQ(NavMeshData::BakedBytes(settings, sources, volumes, 2), one);
        EXPECT_EQ(NavMeshData::BakedBytes(settings, sources, volumes, 8), one);
    }
}

// Guards a faster bake that moves a baked tile (every path and frame after it would move): a wide ground whose
// tiles are alike but for their place, a deck above it, a slope whose heights fall unevenly across the cells, and
// area volumes straight and turned, baked by every agent type into the bytes recorded from the plain bake.
TEST_F(NavMeshBakeCacheTest, TheBakeOfALocationIsTheOneRecorded) {
    std::vector<NavMeshBuildSource> sources = boxes;
    sources.push_back(BoxSource({30, -0.5f, 10}, {150, 1, 110}));
    sources.push_back(BoxSource({60, 3.0f, 40}, {14, 0.3f, 9}));
    NavMeshBuildSource slope;
    slope.vertices = {{80, 0, -30}, {100, 0, -30}, {100, 3.7f, -12.3f}, {80, 3.7f, -12.3f}};
    slope.indices = {0, 2, 1, 0, 3, 2};
    sources.push_back(slope);
    std::vector<NavMeshAreaVolume> marked = volumes;
    marked.push_back({{70, 0, 0}, {6, 2, 11}, 35, 4});
    const std::uint64_t recorded[] = {2984943759490537988ull, 12210629257329875436ull, 3962215319438140259ull};
    ASSERT_EQ(NavMesh::GetSettingsCount(), 3);
    for (int type = 0; type < NavMesh::GetSettingsCount(); ++type) {
        SCOPED_TRACE(type);
        const std::vector<unsigned char> bytes =
            NavMeshData::BakedBytes(NavMesh::GetSettingsByIndex(type), sources, marked, 8);
        std::uint64_t digest = 1469598103934665603ull;
        for (unsigned char b : bytes) digest = (digest ^ b) * 1099511628211ull;
        EXPECT_EQ(digest, recorded[type]) << bytes.size() << " bytes";
    }
}

// Guards a load that takes mesh tiles unlike those the layers make (a mesh whose paths differ after a reload, or
// after a carving rebuild): posts cut every tile of the yard, then go, so that every tile rebuilds from its
// layers, and the rebuilt tiles read as those the load took, from a fresh bake as from the disk.
TEST_F(NavMeshBakeCacheTest, TilesRebuiltFromTheirLayersMatchTheTilesALoadTakes) {
    // The cache queues a few dozen changes at a time: they go in batches, each applied before the next.
    auto settle = [](NavMeshData& mesh) {
        for (int step = 0; step < 1000 && !mesh.UpdateObstacles(); ++step) {
        }
    };
    for (const char* from : {"a fresh bake", "the disk cache"}) {
        SCOPED_TRACE(from);
        if (std::string(from) == "a fresh bake") fs::remove_all(NavMeshBakeCache::Folder());
        LoadAndWalk();
        for (int type = 0; type < NavMesh::GetSettingsCount(); ++type) {
            SCOPED_TRACE(type);
            NavMeshData* mesh = NavigationSystem::Current()->MeshFor(NavMesh::GetSettingsByIndex(type).agentTypeID);
            ASSERT_NE(mesh, nullptr);
            const std::vector<std::vector<unsigned char>> loaded = mesh->UnlinkedTiles();
            ASSERT_GT(loaded.size(), 4u);
            std::vector<std::uint32_t> posts;
            for (float x = -29; x <= 29; x += 4.4f)
                for (float z = -24; z <= 25; z += 4.4f) {
                    posts.push_back(mesh->AddCylinderObstacle({x, -0.5f, z}, 0.6f, 3));
                    ASSERT_NE(posts.back(), 0u);
                    if (posts.size() % 30 == 0) settle(*mesh);
                }
            settle(*mesh);
            const std::vector<std::vector<unsigned char>> cut = mesh->UnlinkedTiles();
            // Wide agents keep far from the yard's edge: the posts there may cut nothing of their meshes.
            ASSERT_EQ(cut.size(), loaded.size());
            std::size_t changed = 0;
            for (std::size_t i = 0; i < cut.size(); ++i) changed += cut[i] != loaded[i] ? 1 : 0;
            EXPECT_GT(changed * 2, cut.size()) << "most tiles stayed uncut";
            for (std::size_t i = 0; i < posts.size(); ++i) {
                mesh->RemoveObstacle(posts[i]);
                if ((i + 1) % 30 == 0) settle(*mesh);
            }
            settle(*mesh);
            EXPECT_EQ(mesh->UnlinkedTiles(), loaded);
        }
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards tiles a load takes that differ from what the tile cache makes of their layers (paths that change once a
// carving rebuild runs): a thin post inside a wall, where nothing is walkable, makes its tiles rebuild without
// changing what they hold, and the rebuilt tiles read as those the load took.
TEST_F(NavMeshBakeCacheTest, ACutThatCarvesNothingRebuildsTheTilesTheLoadTook) {
    LoadAndWalk();
    int rebuilt = 0;  // meshes whose tiles round the post were rebuilt: a wide agent's may keep clear of the wall
    for (int type = 0; type < NavMesh::GetSettingsCount(); ++type) {
        SCOPED_TRACE(type);
        NavMeshData* mesh = NavigationSystem::Current()->MeshFor(NavMesh::GetSettingsByIndex(type).agentTypeID);
        ASSERT_NE(mesh, nullptr);
        const std::vector<std::vector<unsigned char>> loaded = mesh->UnlinkedTiles();
        // A rebuilt tile comes back under a new id, and so do its polygons: those all round the post tell.
        auto polygonsRound = [&] {
            std::vector<std::uint64_t> refs;
            for (float x = -4; x <= 4; x += 1)
                for (float z = 0; z <= 10; z += 1) {
                    Vector3 nearest;
                    std::uint64_t ref = 0;
                    mesh->Nearest({x, 0, z}, {0.5f, 2, 0.5f}, NavMesh::AllAreas, nearest, &ref);
                    refs.push_back(ref);
                }
            return refs;
        };
        const std::vector<std::uint64_t> before = polygonsRound();
        const std::uint32_t post = mesh->AddCylinderObstacle({0, -0.5f, 5}, 0.05f, 3);
        ASSERT_NE(post, 0u);
        for (int step = 0; step < 100 && !mesh->UpdateObstacles(); ++step) {
        }
        rebuilt += polygonsRound() != before ? 1 : 0;
        EXPECT_EQ(mesh->UnlinkedTiles(), loaded);
        mesh->RemoveObstacle(post);
    }
    EXPECT_GE(rebuilt, 1) << "no tile round the post was rebuilt";
}

}  // namespace
}  // namespace kvl::testing
