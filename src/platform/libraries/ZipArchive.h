#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kvl {

// Zip archives over libzip, built and read in memory so that the caller decides how the bytes reach the
// disk. Errors throw std::runtime_error with libzip's text.
class ZipArchive {
public:
    ZipArchive() = delete;

    /// The archive of every file under the folder that `include` takes (by its name relative to the folder;
    /// every file when empty), named by that path ("/" between parts), so the folder's contents lie at the
    /// archive's root; fastest compression. Every entry is dated by the engine's Clock, not by the machine's, so
    /// that a run on the game's own clock writes the same archive each time.
    static std::vector<std::uint8_t> ZipFolder(const std::string& folderPath,
                                               const std::function<bool(const std::string&)>& include = {});
    /// Every file entry of the archive with its uncompressed content, by entry name.
    static std::map<std::string, std::vector<std::uint8_t>> ReadEntries(const std::vector<std::uint8_t>& archive);
};

}  // namespace kvl
