#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMeshBakeCache.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Debug.h"

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;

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

    // Builds every agent type's mesh with nothing kept in memory, and checks that the yard is walkable.
    void LoadAndWalk() {
        NavMeshData::ClearBuildCache();
        NavMesh::BuildNavMesh();
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, -15}, {-15, 0, 15}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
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
        warnings_.clear();
        LoadAndWalk();
        ASSERT_EQ(warnings_.size(), sound.size());
        for (const std::string& line : warnings_) EXPECT_NE(line.find("baked again"), std::string::npos) << line;
        warnings_.clear();
        LoadAndWalk();
        EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    }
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
