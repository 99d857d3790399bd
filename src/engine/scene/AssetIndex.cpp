/*
 * Finds asset files by scanning a section's folder once and answering later lookups from memory.
 * Find and Keys both go through Section, which scans on first use and caches the result in one
 * process-wide state. SetRoot drops that cache, so the next lookup scans the new folder.
 */
#include "engine/scene/AssetIndex.h"

#include <cstdlib>
#include <map>
#include <system_error>

namespace kvl {

namespace {

struct IndexState {
    std::filesystem::path overrideRoot;
    // Built per section on first use and kept until the root changes, so files added later are not seen.
    std::map<std::string, std::map<std::string, std::filesystem::path, std::less<>>, std::less<>> sections;
};

IndexState& state() {
    static IndexState s;
    return s;
}

// Where a section's files lie and which extension they carry.
struct SectionLayout {
    std::filesystem::path folder;
    std::string_view extension;
};

SectionLayout LayoutOf(std::string_view section) {
    // Text keys count from the root itself, not from a folder named after the section.
    if (section == AssetIndex::TextSection) return {AssetIndex::root(), ".txt"};
    return {AssetIndex::root() / section, ".json"};
}

std::map<std::string, std::filesystem::path, std::less<>> Scan(const SectionLayout& layout) {
    const std::filesystem::path& folder = layout.folder;
    std::map<std::string, std::filesystem::path, std::less<>> keys;
    std::error_code error;
    // A missing folder gives an empty section, which is cached like any other.
    if (!std::filesystem::is_directory(folder, error)) return keys;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // A failure to open or advance the walk ends it without throwing and keeps the keys found so
    // far.
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
         it.increment(error)) {
        const auto& entry = *it;
        if (!entry.is_regular_file(error) || entry.path().extension() != layout.extension) continue;
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        // Only the last extension goes: "Lang/it/zres-it.txt" becomes "Lang/it/zres-it", and
        // "a.b.txt" becomes "a.b".
        relative.replace_extension();
        std::string key = relative.generic_string();
        // Find refuses malformed keys, so a file such as "a..b.json" is left out here too.
        if (AssetIndex::IsValidKey(key)) keys.emplace(std::move(key), entry.path());
    }
    return keys;
}

// The reference stays valid while other sections are added, as map nodes don't move, but SetRoot
// ends it.
const std::map<std::string, std::filesystem::path, std::less<>>& Section(std::string_view section) {
    auto& sections = state().sections;
    auto it = sections.find(section);
    if (it == sections.end()) it = sections.emplace(std::string(section), Scan(LayoutOf(section))).first;
    return it->second;
}

}  // namespace

std::filesystem::path AssetIndex::root() {
    if (!state().overrideRoot.empty()) return state().overrideRoot;
    // An empty variable counts as unset. A later change to it doesn't affect sections already
    // scanned.
    if (const char* env = std::getenv("KVL2_ASSETS_DIR"); env && *env) return env;
#ifdef KVL2_ASSETS_DIR
    return KVL2_ASSETS_DIR;
#else
    return "assets";
#endif
}

void AssetIndex::SetRoot(std::filesystem::path root) {
    state().overrideRoot = std::move(root);
    state().sections.clear();
}

std::optional<std::filesystem::path> AssetIndex::Find(std::string_view section, std::string_view key) {
    if (!IsValidKey(key)) return std::nullopt;
    const auto& keys = Section(section);
    auto it = keys.find(key);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> AssetIndex::Keys(std::string_view section) {
    std::vector<std::string> out;
    for (const auto& [key, path] : Section(section)) out.push_back(key);
    return out;
}

bool AssetIndex::IsValidKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.back() == '/') return false;
    // Refuses ".." anywhere, even inside a segment such as "a..b".
    if (key.find("..") != std::string_view::npos || key.find('\\') != std::string_view::npos) return false;
    if (key.find("//") != std::string_view::npos) return false;
    return key.find('\0') == std::string_view::npos;
}

}  // namespace kvl
