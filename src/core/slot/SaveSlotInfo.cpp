/*
 * Maps slot ids to file names and back; building a name does not check the id, while reading one
 * back demands GUID form.
 */
#include "core/slot/SaveSlotInfo.h"

#include <cctype>

namespace kvl {

std::string SaveSlotInfo::SlotFileName(std::string_view slotId) { return "zvss_" + std::string(slotId) + ".ztss"; }

std::optional<std::string> SaveSlotInfo::SlotIdOfFileName(std::string_view fileName) {
    constexpr std::string_view prefix = "zvss_", suffix = ".ztss";
    if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix)) return std::nullopt;
    // The prefix holds no dot, so it cannot overlap the suffix and this length never wraps below
    // 0.
    std::string_view id = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (!IsGuidText(id)) return std::nullopt;
    return std::string(id);
}

bool SaveSlotInfo::IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // isxdigit is undefined for negative char values, hence the cast; upper and lower case
        // digits both pass.
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace kvl

namespace kvl {

void SaveSlotInfo::Init() {
    if (Hero) Hero->Init();
}

}  // namespace kvl
