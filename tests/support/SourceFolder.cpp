#include "support/SourceFolder.h"

namespace kvl::testing {

// The compiler may be given source paths relative to the build folder it runs in (ccache's base_dir makes them so),
// and __FILE__ is then relative too: read from any other folder, a test would miss the fixtures beside its source.
std::filesystem::path SourceFolderOf(const char* file) {
    const std::filesystem::path path(file);
    return (path.is_absolute() ? path : std::filesystem::path(KVL2_BUILD_DIR) / path).lexically_normal().parent_path();
}

}  // namespace kvl::testing
