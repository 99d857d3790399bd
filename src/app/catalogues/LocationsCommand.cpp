/*
 * Prints the population a location's catalogue record describes, or a table of all locations.
 * PrintPopulation joins two sources: the location's own record from QuestsHelper and the regions
 * and guards from LocationStatsHelper; either may be absent for a known id. The parser fills
 * locationId_ through the option bound in the constructor, and Execute must run after that. Small
 * text helpers turn ranges, characters and weighted pools into one field each. An unknown id
 * returns 2, an exception 1, and a location without population is a normal result with 0.
 */
#include "app/catalogues/LocationsCommand.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/NumberOptions.h"
#include "app/OptionRules.h"

#include "app/CommandOutput.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/characters/LocationStatsHelper.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/locations/LocationCharsInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// Both ends are printed even when equal, so a fixed count of 3 reads "3 to 3".
std::string Count(int qtyMin, int qtyMax) { return std::to_string(qtyMin) + " to " + std::to_string(qtyMax); }

// Type None means that the place is not filled; its variant carries no information then and is
// dropped.
std::string Character(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant) {
    if (type == ZTConsts::CharacterTypes::None) return "none";
    return EnumName(type) + " (" + EnumName(variant) + ")";
}

// Weights are shown as written in the pool; a reader draws each entry with weight / sum of weights.
std::string Pool(const std::vector<TypeSpawnPct<ZTConsts::CharacterTypes>>& pool) {
    // Weights need not add up to 100: entries weighted 3 and 1 are printed with 3 and 1, and stand
    // for odds of 75 and 25 percent.
    std::string text;
    for (const auto& entry : pool)
        text += (text.empty() ? "" : ", ") + Character(entry.Type, entry.CharVariant) + " " +
                std::to_string(entry.SpawnFactor);
    return text;
}

// Vehicle entries carry a variant no reader looks at: leave it out.
std::string Pool(const std::vector<TypeSpawnPct<ZTConsts::VehicleTypes>>& pool) {
    std::string text;
    for (const auto& entry : pool)
        text += (text.empty() ? "" : ", ") + EnumName(entry.Type) + " " + std::to_string(entry.SpawnFactor);
    return text;
}

// The separator goes before each id but the first, so an empty list gives empty text and there is
// no trailing comma.
std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

// The location's own record, read without the error an unknown id would log.
void PrintLocation(std::ostream& out, const std::string& id) {
    // The id comes out before the lookup, so a location without a record still gets its heading
    // and the fields that follow have an owner.
    out << id << "\n";
    // This local must stay alive while the iterator and the reference below point into it.
    auto locations = QuestsHelper::GetLocations();
    auto found = locations.find(id);
    if (found == locations.end()) return;
    const GameLocationInfo& location = *found->second;
    PrintField(out, "name", location.Name);
    PrintField(out, "era", EnumName(location.Environment));
    PrintField(out, "scene", location.SceneName);
    PrintField(out, "difficulty factor", NumberText(location.DifficultyFactor));
}

// Copies the catalogue's ids into strings, the form FindName and UnknownName are given. PrintList
// walks the same list, so it shows each id that `show` accepts, in catalogue order.
std::vector<std::string> LocationIds() {
    const auto& all = ZTConsts::QuestLocations::All;
    return std::vector<std::string>(all.begin(), all.end());
}

}  // namespace

LocationsCommand::LocationsCommand(CLI::App& parent) {
    CLI::App* locations = parent.add_subcommand("locations", "Look at the locations' catalogue records");
    // A bare `kvl2 locations` is accepted by the parser; chosen() is false in that case.
    locations->require_subcommand(0, 1);
    show_ = locations->add_subcommand("show", "The population of a location: regions, guards, guard vehicles");
    show_
        ->add_option("LOCATION_ID", locationId_,
                     "Location id, in any case (e.g. FAN_CITY01; `kvl2 locations list` lists them)")
        ->type_name("ID")
        ->required();
    list_ = locations->add_subcommand("list", "Every location: id, era, scene and name");
}

// Reads the parser's state, so it has no useful answer until the command line has been parsed.
bool LocationsCommand::chosen() const { return show_->parsed() || list_->parsed(); }

// Anything but `list` goes to PrintPopulation, which needs the id that `show` requires; ask
// chosen() before calling.
int LocationsCommand::Execute(std::ostream& out) const {
    try {
        return list_->parsed() ? PrintList(out) : PrintPopulation(out);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 locations: " << e.what() << std::endl;
        return 1;
    }
}

int LocationsCommand::PrintPopulation(std::ostream& out) const {
    // The id found in the catalogue, not the user's spelling, is used for both lookups below.
    std::optional<std::string> id = FindName(LocationIds(), locationId_);
    if (!id) {
        std::cerr << "kvl2 locations: "
                  << UnknownName("a location id", locationId_, LocationIds(), "kvl2 locations list") << std::endl;
        return 2;
    }
    auto info = LocationStatsHelper::GetLocationCharsInfo(*id, "");
    if (!info) {
        // A real location without a record: its scene fills no region and sends no guards.
        PrintLocation(out, *id);
        PrintField(out, "population", "none");
        return 0;
    }

    PrintLocation(out, *id);
    PrintField(out, "location ids", Join(info->LocationIds));
    PrintField(out, "quest", info->QuestId.empty() ? "any" : info->QuestId);
    for (const auto& region : info->Regions) {
        out << "region " << region->RegionType << "\n";
        PrintField(out, "count", Count(region->QtyMin, region->QtyMax));
        // A refill needs both a threshold and a total above zero. With 2 and 0 the line reads "2 /
        // 0 (no refill)"; with 2 and 10 it has no note.
        const bool refills = region->QtySpawnMore > 0 && region->QtyTotal > 0;
        PrintField(out, "refill at / total",
                   std::to_string(region->QtySpawnMore) + " / " + std::to_string(region->QtyTotal) +
                       (refills ? "" : " (no refill)"));
        PrintField(out, "leader", Character(region->LeaderType, region->LeaderVariant));
        PrintField(out, "boss", Character(region->BossType, region->BossVariant));
        PrintField(out, "types", Pool(region->CharTypes));
    }
    // Characters and vehicles are separate groups with their own alert levels, so one level may
    // appear in both loops.
    for (const auto& group : info->GuardsChars) {
        out << "guards from alert level " << group->AlertLevel << "\n";
        PrintField(out, "count", Count(group->QtyMin, group->QtyMax));
        PrintField(out, "types", Pool(group->CharTypes));
    }
    for (const auto& group : info->GuardsVehicles) {
        out << "guard vehicles from alert level " << group->AlertLevel << "\n";
        PrintField(out, "count", Count(group->QtyMin, group->QtyMax));
        PrintField(out, "types", Pool(group->VehicleTypes));
    }
    // Printed when both lists are empty; a location with vehicles alone already has its guard
    // lines.
    if (info->GuardsChars.empty() && info->GuardsVehicles.empty()) PrintField(out, "guards", "none");
    return 0;
}

int LocationsCommand::PrintList(std::ostream& out) const {
    auto locations = QuestsHelper::GetLocations();
    for (const std::string& id : LocationIds()) {
        // std::left stays set on the stream, while each setw covers just the next value and has to
        // be repeated per column.
        out << std::left << std::setw(24) << id;
        auto found = locations.find(id);
        // A null entry in the map is treated like a missing one, and the row still appears with
        // its id.
        if (found != locations.end() && found->second)
            out << std::setw(11) << EnumName(found->second->Environment) << std::setw(28) << found->second->SceneName
                << found->second->Name;
        else
            out << "(no record)";
        out << "\n";
    }
    return 0;
}

}  // namespace kvl
