#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvl {

// Zip archives over libzip, built and read in memory so that the caller decides how the bytes reach the
// disk. Errors throw std::runtime_error with libzip's text.
class ZipArchive {
public:
    ZipArchive() = delete;

    /// The archive of every file under the folder, named by its path relative to the folder ("/"
    /// between parts), so the folder's contents lie at the archive's root; fastest compression.
    static std::vector<std::uint8_t> ZipFolder(const std::string& folderPath);
    /// Every file entry of the archive with its uncompressed content, by entry name.
    static std::map<std::string, std::vector<std::uint8_t>> ReadEntries(const std::vector<std::uint8_t>& archive);
};

}  // namespace kvl
