#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// No test or benchmark writes to the cache of the user who runs it: unless the caller named one (ctest names a
// cache folder of the build tree), each process caches in a temporary folder of its own, removed at exit.
class TestCacheFolder {
public:
    TestCacheFolder() {
        if (const char* given = std::getenv("KVL2_CACHE_DIR"); given && *given) return;
        std::random_device unique;
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvl2-test-cache-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        ::setenv("KVL2_CACHE_DIR", folder_.c_str(), 1);
    }
    ~TestCacheFolder() {
        if (folder_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

const TestCacheFolder folder;

}  // namespace
