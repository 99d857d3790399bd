#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

// The files that ship in the assets folder, by section and key. A description section ("Resources",
// "Scenes") holds the ".json" files below the folder of that name, keyed by their path below it; the text
// section holds every ".txt" file below the assets folder, keyed by its path below the assets folder
// ("Lang/it/zres-it"). Keys have no extension and "/" between folders. Keys are looked up in the index and
// never joined onto a filesystem path, so a key can't reach outside the assets folder.
class AssetIndex {
public:
    /// The name of the section of text assets.
    static constexpr std::string_view TextSection = "Text";

    /// The assets folder: the one set for tests, else $KVL2_ASSETS_DIR, else the build's assets folder.
    static std::filesystem::path root();
    /// Uses another assets folder (empty restores the default) and forgets the index.
    static void SetRoot(std::filesystem::path root);

    /// The file of a key in a section, or empty when none is indexed.
    static std::optional<std::filesystem::path> Find(std::string_view section, std::string_view key);
    /// Every key of a section, sorted.
    static std::vector<std::string> Keys(std::string_view section);

    /// Whether a key is well formed: non-empty "/"-separated segments, no "..", no backslash.
    static bool IsValidKey(std::string_view key);
};

}  // namespace kvl
