#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kvl {

// Baked navigation meshes kept on disk between runs, one file per bake named by the hash of its sources and
// settings: $KVL2_CACHE_DIR/navmesh, else $XDG_CACHE_HOME/kvl2/navmesh, else ~/.cache/kvl2/navmesh. Entries are
// written whole or not at all (a temporary file renamed over the old one), so that processes baking at once
// never see half an entry; the temporaries of writers that ended before their rename are removed at the first
// read of the folder. An entry that is damaged (its hash over the stored bytes), cut short or written for other
// inputs reads as missing and is logged. A folder that cannot be written only turns caching off, and so does a
// folder in an entry's place, named as such. Deleting the folder costs one bake.
class NavMeshBakeCache {
public:
    /// The folder of the entries; empty when the environment names none.
    static std::filesystem::path Folder();

    /// The payload stored under key whose check matches, or nothing (missing, damaged or foreign: logged).
    static std::optional<std::vector<unsigned char>> Read(std::uint64_t key, std::uint64_t check);
    /// Stores a payload under key and check; false (logged once a process) when the folder cannot be written.
    static bool Write(std::uint64_t key, std::uint64_t check, const std::vector<unsigned char>& payload);
    /// The same, logging nothing (the log belongs to the main thread, and bakes write on worker threads): a
    /// failure leaves its warning in failure for the caller to log.
    static bool Write(std::uint64_t key, std::uint64_t check, const std::vector<unsigned char>& payload,
                      std::string& failure);
    /// The file of an entry.
    static std::filesystem::path EntryPath(std::uint64_t key);

    /// The longest payload an entry may hold: a longer file is not read.
    static constexpr std::uint64_t MaxPayloadBytes = 512ull << 20;
};

}  // namespace kvl
