#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

// The description files that ship in the assets folder, by key: the path below a section folder
// ("Resources", "Scenes") without the ".json" extension, with "/" between folders. Keys are looked up in
// the index and never joined onto a filesystem path, so a key can't reach outside the assets folder.
class AssetIndex {
public:
    /// The assets folder: the one set for tests, else $KVL2_ASSETS_DIR, else the build's assets folder.
    static std::filesystem::path root();
    /// Uses another assets folder (empty restores the default) and forgets the index.
    static void SetRoot(std::filesystem::path root);

    /// The description file of a key in a section, or empty when none is indexed.
    static std::optional<std::filesystem::path> Find(std::string_view section, std::string_view key);
    /// Every key of a section, sorted.
    static std::vector<std::string> Keys(std::string_view section);

    /// Whether a key is well formed: non-empty "/"-separated segments, no "..", no backslash.
    static bool IsValidKey(std::string_view key);
};

}  // namespace kvl
