/*
 * Runs the locations command in-process, through real command-line parsing, and compares fragments
 * of the text it prints. Each call builds its own parser and command, so no parsed option carries
 * over from one call to the next. The expected fragments are exact, column spacing and line ends
 * included, so a change to the printed layout has to be made here too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/catalogues/LocationsCommand.h"

namespace kvl {
namespace {

struct CommandRun {
    int code;
    std::string out;
};

// The program name and the subcommand go in front, since the parser skips the first entry as it
// would in main. Parsing comes before Execute because it fills in the arguments the command reads.
CommandRun Locations(std::vector<const char*> args) {
    CLI::App app;
    LocationsCommand locations(app);
    args.insert(args.begin(), {"kvl2", "locations"});
    app.parse(static_cast<int>(args.size()), args.data());
    std::ostringstream out;
    int code = locations.Execute(out);
    return {code, out.str()};
}

// Guards the designer's view of a location: its scene and difficulty, shared ids, region numbers with refill and
// leader, weighted pools with variants, guard and vehicle groups by level, and clear answers for ids without a
// population.
TEST(LocationsCommandTest, PrintsThePopulationAndRefusesUnknownIds) {
    CommandRun bandits = Locations({"show", "FAN_BANDITCAMP1"});
    EXPECT_EQ(bandits.code, 0);
    // Fragments spanning several lines tie values to their region: the line end after "region
    // GOBLINS" keeps it from matching GOBLINS_REFILL, whose refill is 4 / 10 and not 0 / 0.
    for (const char* expected : {
             "location ids            FAN_PATH_TO_BANDITS, FAN_BANDITCAMP1\n",
             "region GOBLINS_REFILL\n  count                   6 to 6\n  refill at / total       4 / 10\n",
             "region GOBLINS\n  count                   6 to 6\n  refill at / total       0 / 0 (no refill)\n",
             "region BANDITS1_CHIEF\n  count                   5 to 5\n  refill at / total       0 / 0 (no refill)\n"
             "  leader                  FantasyBanditM (chief)\n  boss                    none\n"
             "  types                   FantasyBanditM (random) 1, FantasyBanditF (random) 1\n",
             "  guards                  none\n",
         })
        EXPECT_NE(bandits.out.find(expected), std::string::npos) << expected << "\n" << bandits.out;

    CommandRun city = Locations({"show", "MOD_OPENWORLD"});
    EXPECT_EQ(city.code, 0);
    for (const char* expected : {
             "  era                     Modern\n  scene                   MOD_OpenWorld\n"
             "  difficulty factor       1.3\n",
             "guards from alert level 5\n  count                   7 to 7\n"
             "  types                   ModernPoliceFbi (random) 1, ModernPoliceSwat (random) 3\n",
             "guard vehicles from alert level 2\n  count                   1 to 1\n"
             "  types                   ModernPoliceNormal01 1\n",
         })
        EXPECT_NE(city.out.find(expected), std::string::npos) << expected << "\n" << city.out;
    // An absence check also passes when the wording changes, so keep this text the same as the
    // guards line expected for the bandit camp above.
    EXPECT_EQ(city.out.find("guards                  none"), std::string::npos);
    EXPECT_EQ(city.out.find("guard vehicles from alert level 1"), std::string::npos);

    CommandRun arena = Locations({"show", "FAN_FIGHT01"});
    EXPECT_EQ(arena.code, 0);
    EXPECT_NE(arena.out.find("  scene                   FAN_F09_Fight\n"), std::string::npos) << arena.out;
    // A known location without a population still succeeds with code 0, unlike the unknown id
    // below, which gives 2.
    EXPECT_NE(arena.out.find("population              none"), std::string::npos) << arena.out;

    // Ids are taken in any case, as every subcommand takes them.
    CommandRun lower = Locations({"show", "fan_city01"});
    EXPECT_EQ(lower.code, 0);
    // Comparing the whole output also shows that the id's typed case leaves no trace in it.
    EXPECT_EQ(lower.out, Locations({"show", "FAN_CITY01"}).out);
    EXPECT_EQ(Locations({"show", "NOWHERE"}).code, 2);
}

}  // namespace
}  // namespace kvl
