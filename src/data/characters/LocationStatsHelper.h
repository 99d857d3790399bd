#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rules/locations/LocationCharsInfo.h"

namespace kvl {

// The population table of the game's locations. Keeps no state and caches nothing: every call builds a new
// record, so a scene that keeps its record can never see another scene's changes.
class LocationStatsHelper {
public:
    LocationStatsHelper() = delete;

    /// A new population record of the location (ids compared exactly), or null for an id without one; the quest
    /// id is accepted for the callers' sake and changes nothing.
    static std::shared_ptr<LocationCharsInfo> GetLocationCharsInfo(const std::string& locationId,
                                                                   const std::string& questId);

private:
    /// Writes the ids, regions and guard groups of the row group that holds the id; false for an id without one.
    static bool ApplyLocationRows(std::string_view locationId, LocationCharsInfo& info);
};

}  // namespace kvl
