#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/locations/LocationGuardsCharInfo.h"
#include "rules/locations/LocationGuardsVehicleInfo.h"
#include "rules/locations/RegionCharsInfo.h"

namespace kvl {

// The population of a location: its spawn regions and the guard groups that answer the wanted level, guard
// groups in ascending alert level. Built anew on every request and never saved; the scene, its spawners and the
// guards manager share one record (the spawners also their own region) for the scene's life.
class LocationCharsInfo {
public:
    std::vector<std::string> LocationIds;  // the locations sharing this population; documentation only
    std::string QuestId;                   // quest the population is restricted to; empty: every quest
    std::vector<std::shared_ptr<RegionCharsInfo>> Regions;
    std::vector<std::shared_ptr<LocationGuardsCharInfo>> GuardsChars;
    std::vector<std::shared_ptr<LocationGuardsVehicleInfo>> GuardsVehicles;
};

}  // namespace kvl
