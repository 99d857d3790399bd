#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 locations show LOCATION_ID`: prints a location's name, era, scene and difficulty factor and the population
// its scene gets from the catalogue (regions with their pools, counts, refills and leaders, and the guard groups by
// alert level), so that a designer can check what a level's spawners and guards will create without loading it.
class LocationsCommand {
public:
    /// Adds the "locations" subcommand and its subcommands to the command line.
    explicit LocationsCommand(CLI::App& parent);

    /// Whether one of the "locations" subcommands was given on the command line.
    bool chosen() const;
    /// Prints what was asked for; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    int PrintPopulation(std::ostream& out) const;
    int PrintList(std::ostream& out) const;

    CLI::App* show_ = nullptr;
    CLI::App* list_ = nullptr;
    std::string locationId_;
};

}  // namespace kvl
