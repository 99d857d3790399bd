#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/CommandProcess.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using testing::CommandResult;
using testing::RunCommandLine;

std::string Joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    return line;
}

using CommandLineRulesTest = testing::StateGuardTest;

// Guards the one rule of a bad command line, as a user meets it: every wrong subcommand, option, value, name or
// missing argument exits 2 with what is wrong on standard error and nothing on standard output; the range printed
// is the range checked, and a wrong name is answered with the nearest right ones, names that hold it first.
TEST_F(CommandLineRulesTest, EveryBadCommandLineExitsTwoSayingWhatIsWrong) {
    const std::string data = folder_.string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"rn"}, "'rn' is not a subcommand of `kvl2`; nearest: run"},
             {{"saves", "shwo"}, "'shwo' is not a subcommand of `kvl2 saves`; nearest: show"},
             {{"run", "--frmaes", "3"}, "'--frmaes' is not an option of `kvl2 run`; nearest: --frames"},
             {{"--version", "extra"}, "--version takes no other word"},
             {{"--help", "--bogus"}, "'--bogus' is not an option of `kvl2`"},
             {{"run", "--help", "--bogus"}, "'--bogus' is not an option of `kvl2 run`"},
             {{"run", "--frames", "-1"}, "--frames: must be a whole number from 0 to 18144000"},
             {{"run", "--frames", "3", "--seconds", "1"}, "--frames excludes --seconds"},
             {{"run", "--seconds", "x"}, "--seconds: must be a number from 0 to 604800"},
             {{"run", "--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
             {{"run", "--quest", "FAN_P100"}, "--quest: 'FAN_P100' is not a quest; nearest: FAN_P"},
             {{"run", "--difficulty", "1"}, "--difficulty: must be NORMAL, HARDCORE, NIGHTMARE or EASY"},
             {{"run", "--log-level", "loud"}, "--log-level: must be error, warning, info or debug"},
             {{"run", "--task-bound", "-1"}, "--task-bound: must be a number from 0 to 604800"},
             {{"run", "--game-over-wait", "x"}, "--game-over-wait: must be a number from 0 to 604800"},
             {{"run", "--continue=maybe"}, "--continue"},
             {{"run", "--data", ""}, "--data: the data folder must be named"},
             {{"run", "--log-file", ""}, "--log-file: the log file must be named"},
             {{"run", "--name", "<b></b>"}, "--name: the hero name must hold more than blanks and markup"},
             {{"saves", "new"}, "--name is required"},
             {{"saves", "new", "--name", "Aja", "--difficulty", "brutal"}, "--difficulty: must be NORMAL"},
             {{"saves", "show", "--bogus"}, "'--bogus' is not an option of `kvl2 saves show`"},
             {{"saves", "test-env", "--data", ""}, "--data: the data folder must be named"},
             {{"cards", "weapon"}, "TYPE is required"},
             {{"cards", "weapon", "Nope"}, "'Nope' is not an equipment type"},
             {{"cards", "spell", "Fireball"}, "nearest: HeroElementalFireball"},
             {{"cards", "spell", "HeroCombatSwordSlash", "--level", "0"},
              "--level: must be a whole number from 1 to the spell's maximum level"},
             {{"cards", "spell", "HeroCombatSwordSlash", "--level", "99"}, "--level must be from 1 to "},
             {{"cards", "weapon", "FantasySword1H", "--variant", "99"}, "--variant must be from 1 to "},
             {{"cards", "weapon", "FantasySword1H", "--variant", "99999999999"},
              "--variant: must be a whole number from 1 to the type's number of variants"},
             {{"cards", "list", "x"}, "KIND: must be weapon, armour, spell, affix or rarity"},
             {{"cards", "affixes", "--level", "1001"}, "--level: must be a whole number from 1 to 1000"},
             {{"chars", "enemy", "FantasyGoblinn"}, "nearest: FantasyGoblin"},
             {{"chars", "enemy", "FantasyGoblin", "--variant", "chef"}, "nearest: chief"},
             {{"chars", "hero", "--level", "51"}, "--level: must be a whole number from 1 to 50"},
             {{"quests", "show", "FAN_P3"}, "nearest: FAN_P03"},
             {{"locations", "show", "FAN_CITY"}, "nearest: FAN_CITY01"},
             {{"gen-scenes", "--out", ""}, "--out: the output folder must be named"},
         }) {
        std::vector<std::string> args = c.args;
        // Nothing a refused line could write lands outside the test's folder.
        if (args.front() == "saves" && args.size() > 1 && args[1] != "test-env")
            args.insert(args.end(), {"--data", data});
        const CommandResult result = RunCommandLine(args);
        EXPECT_EQ(result.code, 2) << Joined(args) << "\n" << result.err;
        EXPECT_EQ(result.out, "") << Joined(args);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << Joined(args) << "\n" << result.err;
        // Which help says what the command takes.
        EXPECT_NE(result.err.find(" --help`"), std::string::npos) << Joined(args) << "\n" << result.err;
    }
}

// Guards help and the version as a user asks for them: standard output, exit 0, a group of subcommands alone
// printing its help as `kvl2` alone does, and none of the parser's own words in any help.
TEST_F(CommandLineRulesTest, HelpAndTheVersionExitZeroInWords) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"--version"}, "kvl2 "},
             {{}, "Subcommands:"},
             {{"--help"}, "Subcommands:"},
             {{"cards"}, "weapon"},
             {{"saves"}, "show"},
             {{"saves", "new", "--help"}, "--name NAME"},
             {{"cards", "list", "--help"}, "KIND"},
             {{"run", "--help"}, "game="},
             {{"saves", "show", "--help"}, "--json"},
         }) {
        const CommandResult result = RunCommandLine(c.args);
        EXPECT_EQ(result.code, 0) << Joined(c.args) << result.err;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << Joined(c.args) << "\n" << result.out;
        // `saves show` reads a folder and makes none.
        if (c.args.size() > 1 && c.args[1] == "show")
            EXPECT_EQ(result.out.find("created when missing"), std::string::npos) << result.out;
        for (const char* word : {"REQUIRED", "Excludes", "KIND KIND"})
            EXPECT_EQ(result.out.find(word), std::string::npos) << word << " in " << Joined(c.args) << result.out;
    }
    // Which clock each bound of a run counts.
    const std::string help = RunCommandLine({"run", "--help"}).out;
    for (const char* words : {"simulated time (sim=", "game clock (game=", "first 20 characters"})
        EXPECT_NE(help.find(words), std::string::npos) << words << "\n" << help;
}

// Guards one name rule for `saves new` and hero creation: the name stored is the one checked, its first 20
// characters as the name field keeps them, markup removed and every kind of blank trimmed; a name with nothing
// left is refused at the command line (exit 2) instead of stalling or storing blanks.
TEST_F(CommandLineRulesTest, ANameIsCheckedAsItWillBeStored) {
    struct Case {
        std::string typed;
        const char* stored;  // null: refused
    };
    for (const Case& c : std::vector<Case>{
             {"Tom & \"Jerry\" <i>x</i> 5<6", "Tom & \"Jerry\" x</"},
             {std::string(20, ' ') + "<b>x</b>", nullptr},
             {"\v\f", nullptr},
             {"\xc2\xa0\xe3\x80\x80", nullptr},      // U+00A0, U+3000
             {"\xe2\x80\x8b\xe2\x80\xa8", nullptr},  // U+200B, U+2028
             {"\xe3\x80\x80"
              "Aja\xc2\xa0",
              "Aja"},                                         // blanks around are trimmed
             {std::string(25, 'W'), "WWWWWWWWWWWWWWWWWWWW"},  // 131,000 bytes are not kept either
             {"\xc3\x86lfrida", "\xc3\x86lfrida"},
         }) {
        const std::string data = (folder_ / std::to_string(std::hash<std::string>{}(c.typed))).string();
        const CommandResult made = RunCommandLine({"saves", "new", "--name", c.typed, "--data", data});
        if (!c.stored) {
            EXPECT_EQ(made.code, 2) << c.typed << made.out;
            EXPECT_NE(made.err.find("--name: the hero name must hold more than blanks and markup in its first 20"),
                      std::string::npos)
                << made.err;
            continue;
        }
        ASSERT_EQ(made.code, 0) << c.typed << made.err;
        const CommandResult shown = RunCommandLine({"saves", "show", "--json", "--data", data});
        const nlohmann::json files = nlohmann::json::parse(shown.out).at("files");
        EXPECT_EQ(files.at("zvsfis")[0].at("shh").at("nmx"), c.stored) << c.typed;
    }
    // `run` checks the same name before it plays.
    const CommandResult run = RunCommandLine(
        {"run", "--frames", "1", "--data", folder_.string(), "--name", std::string(20, ' ') + "<b>x</b>"});
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_NE(run.err.find("in its first 20 characters"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace kvl
