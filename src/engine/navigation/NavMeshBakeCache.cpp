#include "engine/navigation/NavMeshBakeCache.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/TemporaryFileWriter.h"

namespace kvl {

namespace {

constexpr std::array<char, 8> kMagic = {'K', 'V', 'L', '2', 'N', 'A', 'V', 'B'};
// Raised whenever the payload's layout changes, so that entries of an older build read as foreign.
constexpr std::uint32_t kFormatVersion = 3;

struct EntryHeader {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t reserved;
    std::uint64_t key;
    std::uint64_t check;
    std::uint64_t payloadSize;
    std::uint64_t payloadSum;
};
static_assert(sizeof(EntryHeader) == 48);

// FNV-1a over eight-byte words (then the last bytes one by one), over the payload as stored: its tiles are packed,
// so the sum reads a few megabytes at a location load where the unpacked tiles run to tens.
std::uint64_t PayloadSum(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// An empty or relative variable counts as unset, as the base-directory convention asks.
std::filesystem::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::string HexKey(std::uint64_t key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, key >>= 4) out[static_cast<std::size_t>(i)] = kDigits[key & 0xf];
    return out;
}

void Ignore(const std::filesystem::path& path, const char* why) {
    Debug::LogWarning("The navigation cache entry " + path.string() + " " + why + ": it is ignored and baked again");
}

// A write stopped before its rename (the process killed mid-write) leaves its temporary behind, megabytes that
// nothing would ever finish or remove. Each temporary's name carries its writer's mark; the first read of a folder
// in a process removes those whose writer cannot be running any more (another process baking now keeps its own),
// and any of another form. Only plain files and links go.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    static std::mutex guard;
    static std::set<std::filesystem::path> swept;
    {
        std::lock_guard<std::mutex> lock(guard);
        if (!swept.insert(folder).second) return;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!TemporaryFileWriter::IsTemporaryName(name) || TemporaryFileWriter::MayBeAlive(name)) continue;
        const auto status = entry.symlink_status(error);
        if (error || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) continue;
        if (std::filesystem::remove(entry.path(), error))
            Debug::Log("Removed the temporary file of an interrupted navigation cache write: " + entry.path().string());
    }
}

}  // namespace

std::filesystem::path NavMeshBakeCache::Folder() {
    if (auto dir = AbsoluteVariable("KVL2_CACHE_DIR"); !dir.empty()) return dir / "navmesh";
    if (auto xdg = AbsoluteVariable("XDG_CACHE_HOME"); !xdg.empty()) return xdg / "kvl2" / "navmesh";
    if (auto home = AbsoluteVariable("HOME"); !home.empty()) return home / ".cache" / "kvl2" / "navmesh";
    return {};
}

std::filesystem::path NavMeshBakeCache::EntryPath(std::uint64_t key) {
    std::filesystem::path folder = Folder();
    // The form's number in the name: builds of another form keep entries of their own beside these, rather than
    // each taking the other's for damage and baking over it.
    return folder.empty() ? folder : folder / (HexKey(key) + "-v" + std::to_string(kFormatVersion) + ".bake");
}

std::optional<std::vector<unsigned char>> NavMeshBakeCache::Read(std::uint64_t key, std::uint64_t check) {
    const std::filesystem::path path = EntryPath(key);
    if (path.empty()) return std::nullopt;
    RemoveStaleTemporaries(path.parent_path());
    std::error_code error;
    // A folder in the entry's place is no entry; the write after the bake names it.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;  // no entry yet
    if (size < sizeof(EntryHeader)) {
        Ignore(path, "is cut short");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    EntryHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        Ignore(path, "cannot be read");
        return std::nullopt;
    }
    if (header.magic != kMagic || header.version != kFormatVersion || header.key != key || header.check != check) {
        Ignore(path, "belongs to other sources or another build");
        return std::nullopt;
    }
    if (header.payloadSize > MaxPayloadBytes || header.payloadSize != size - sizeof(EntryHeader)) {
        Ignore(path, "is cut short or overlong");
        return std::nullopt;
    }
    std::vector<unsigned char> payload(static_cast<std::size_t>(header.payloadSize));
    if (!in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size())) ||
        PayloadSum(payload.data(), payload.size()) != header.payloadSum) {
        Ignore(path, "is damaged");
        return std::nullopt;
    }
    return payload;
}

bool NavMeshBakeCache::Write(std::uint64_t key, std::uint64_t check, const std::vector<unsigned char>& payload) {
    std::string failure;
    if (Write(key, check, payload, failure)) return true;
    if (!failure.empty()) Debug::LogWarning(failure);
    return false;
}

bool NavMeshBakeCache::Write(std::uint64_t key, std::uint64_t check, const std::vector<unsigned char>& payload,
                             std::string& failure) {
    failure.clear();
    const std::filesystem::path path = EntryPath(key);
    if (path.empty() || payload.size() > MaxPayloadBytes) return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A name no other process or thread uses: each writer renames its own whole file into place.
    std::random_device unique;
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + TemporaryFileWriter::Mark() + "-" + std::to_string(unique());
    EntryHeader header{
        kMagic, kFormatVersion, 0, key, check, payload.size(), PayloadSum(payload.data(), payload.size())};
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
            out.close();
            written = !out.fail();
        }
    }
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        if (written && std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
            failure = "The navigation cache entry " + path.string() +
                      " is a folder, not a file: this bake is not kept for the next run until the folder is removed";
        else
            failure = "The navigation cache folder " + path.parent_path().string() +
                      " cannot be written: this bake is not kept for the next run";
        return false;
    }
    return true;
}

}  // namespace kvl
