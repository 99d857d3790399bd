#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvl {

// Reads a zip archive file entry by entry, over libzip, telling what each entry is before anything of it
// is read, so that a caller can refuse an archive before writing a byte of it. Errors throw
// std::runtime_error with libzip's text.
class ZipReader {
public:
    /// What the archive's directory says of one entry.
    struct Entry {
        std::uint64_t index = 0;
        std::string name;        // as stored, "/" between parts
        std::uint64_t size = 0;  // uncompressed size
        bool isDirectory = false;
        bool isLink = false;  // a symbolic link (Unix attributes)
        bool isEncrypted = false;
    };

    /// Opens the archive file and checks its directory; throws for a missing or damaged archive.
    explicit ZipReader(const std::string& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    /// Every entry, in archive order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The uncompressed content of an entry; throws when it is damaged (checksum) or holds more than its
    /// stated size or maxBytes.
    std::vector<std::uint8_t> Read(const Entry& entry, std::uint64_t maxBytes) const;

private:
    struct Archive;
    Archive* archive_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace kvl
