/*
 * Creates an empty record for each call and lets the row table fill it; an id without rows
 * discards that record.
 */
#include "data/characters/LocationStatsHelper.h"

namespace kvl {

std::shared_ptr<LocationCharsInfo> LocationStatsHelper::GetLocationCharsInfo(const std::string& locationId,
                                                                             const std::string& /*questId*/) {
    auto info = std::make_shared<LocationCharsInfo>();
    if (!ApplyLocationRows(locationId, *info)) return nullptr;
    info->QuestId = "";
    return info;
}

}  // namespace kvl
