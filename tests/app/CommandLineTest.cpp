/*
 * Builds the program's real command line inside the test process, hands it argument lists and
 * checks what it refuses, answers and prints. Parse is the usual path: it sets up a new
 * CommandLine, lets CLI11 parse, and either returns the refusal's message or runs the chosen
 * catalogue command with its output and errors caught in strings. The tests are mostly tables of
 * cases run through it. The tests of nearest names and of help go round Parse, calling the name
 * helpers and the help texts directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/OptionRules.h"
#include "app/catalogues/CardsCommand.h"
#include "app/catalogues/CharsCommand.h"
#include "app/catalogues/GenScenesCommand.h"
#include "app/catalogues/LocationsCommand.h"
#include "app/catalogues/QuestsCommand.h"
#include "app/run/RunCommand.h"
#include "app/saves/SavesCommand.h"
#include "app/saves/SavesNewCommand.h"

namespace kvl {
namespace {

// What the command line made of the arguments: refused while parsing (with the message), or parsed and,
// for the catalogue commands, run (with the exit code).
struct Outcome {
    // Check this before the code: a refused line returns early and leaves code at 0, the same as
    // success.
    bool refused = false;
    std::string message;
    // Stays 0 for an accepted run, saves or gen-scenes line, because Parse does not execute those;
    // there 0 says only that the arguments were taken.
    int code = 0;
    std::string out;
    std::string err;
};

// The commands write their errors to standard error: catch them there for the time of one call.
class CaptureStandardError {
public:
    // The rdbuf call does two things at once: it puts the string's buffer in place and returns the
    // old one, which is kept for the destructor.
    CaptureStandardError() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    // A copy would hold the same old buffer and put it back a second time, possibly while another
    // capture is active, so copying is ruled out.
    CaptureStandardError(const CaptureStandardError&) = delete;
    CaptureStandardError& operator=(const CaptureStandardError&) = delete;
    // The destructor's body runs before the members are destroyed, so std::cerr is back on its old
    // buffer before text_ goes away.
    ~CaptureStandardError() { std::cerr.rdbuf(previous_); }
    std::string text() const { return text_.str(); }

private:
    // Must stay declared before previous_: members are initialised in this order, and previous_'s
    // initialiser already uses this stream's buffer.
    std::ostringstream text_;
    std::streambuf* previous_;
};

// The whole command line, as main builds it.
struct CommandLine {
    // Must stay first: each command below receives this app in its constructor, and members are
    // destroyed in reverse, so the app also outlives them.
    CLI::App app{"kvl2"};
    RunCommand run{app};
    SavesCommand saves{app};
    SavesNewCommand savesNew{app};
    CardsCommand cards{app};
    CharsCommand chars{app};
    LocationsCommand locations{app};
    QuestsCommand quests{app};
    GenScenesCommand genScenes{app};
};

// Takes the arguments without the program name, and by value, since it adds that name to its own
// copy. The catalogue commands do their work here, so a case may look at code, out and err as well
// as at the refusal.
Outcome Parse(std::vector<const char*> args) {
    // A new command line for each call, so options given in one case cannot linger in the next.
    CommandLine line;
    CLI::App& app = line.app;
    // CLI11 takes the first entry of argv as the program's name and parses from the second;
    // without this line the subcommand itself would be skipped.
    args.insert(args.begin(), "kvl2");
    Outcome outcome;
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        // A request for help would end here too, as CLI11 reports it with an exception derived
        // from ParseError.
        outcome.refused = true;
        outcome.message = e.what();
        return outcome;
    }
    // Only the catalogue commands run: the others would play, write or read a data folder.
    std::ostringstream out;
    // Starts only after parsing, so err holds what the command wrote and nothing from the parser.
    // It ends when the function returns, which puts std::cerr back.
    CaptureStandardError err;
    // Execute gets the string stream in place of standard output; its return value is the exit
    // code the tests compare.
    if (line.cards.chosen()) outcome.code = line.cards.Execute(out);
    if (line.chars.chosen()) outcome.code = line.chars.Execute(out);
    if (line.locations.chosen()) outcome.code = line.locations.Execute(out);
    if (line.quests.chosen()) outcome.code = line.quests.Execute(out);
    outcome.out = out.str();
    outcome.err = err.text();
    return outcome;
}

// Guards against command-line numbers that wrap, clamp or run for ever, an empty data folder taken for the
// default one, and catalogue options outside the catalogue accepted as if they were rows.
TEST(CommandLineTest, OutOfRangeValuesAreRefusedWithAReadableMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* refusal;  // null: accepted
        // A value can pass the parser and still fail in the command: `--variant 99` is accepted as
        // a number, then the command exits with 2 because the catalogue has no such row.
        int code = 0;         // the exit code of an accepted catalogue command
    };
    // The upper bound is 2^64 - 1, the largest unsigned 64-bit value. One more,
    // 18446744073709551616, would wrap to 0 if it were converted without a check.
    const char* seedRange = "--seed: must be a whole number from 0 to 18446744073709551615";
    // 18144000 is 604800, the bound of `--seconds`, times 30.
    const char* framesRange = "--frames: must be a whole number from 0 to 18144000";
    // Bounds are tested in pairs, the last value taken and the first refused: 18144000 and
    // 18144001 for frames, 604800 and 604801 for seconds. The names cover three ways to break
    // UTF-8: \xff occurs in no valid text, \xc3 needs a continuation byte and \x28 is not one, and
    // \xed\xa0\x80 encodes a surrogate. \xc3\x86 is a valid two-byte letter, so that name passes.
    for (const Case& c : std::vector<Case>{
             {{"run", "--seed", "-1"}, seedRange},
             {{"run", "--seed", "18446744073709551616"}, seedRange},
             {{"run", "--seed", "1e3"}, seedRange},
             {{"run", "--seed", "18446744073709551615"}, nullptr},
             {{"run", "--frames", "99999999999999999999"}, framesRange},
             {{"run", "--frames", "-1"}, framesRange},
             {{"run", "--frames", "18144001"}, framesRange},
             {{"run", "--frames", "18144000"}, nullptr},
             {{"run", "--seconds", "604801"}, "--seconds: must be a number from 0 to 604800"},
             {{"run", "--seconds", "nan"}, "--seconds: must be a number"},
             {{"run", "--seconds", "604800"}, nullptr},
             {{"run", "--seconds", "0x10"}, "--seconds: must be a number"},
             {{"run", "--seconds", "1e3"}, "--seconds: must be a number"},
             {{"run", "--name", "Aja"}, nullptr},
             {{"run", "--name", "<size=40>Aja</size>"}, nullptr},
             {{"run", "--name", "   "}, "--name: the hero name must hold more than blanks and markup"},
             {{"run", "--name", "<b></b>"}, "--name: the hero name must hold more than blanks and markup"},
             {{"run", "--name", "Aja\xff"}, "--name: the hero name must be UTF-8 text"},
             {{"run", "--name", "\xc3\x28"}, "--name: the hero name must be UTF-8 text"},
             {{"run", "--name", "\xed\xa0\x80"}, "--name: the hero name must be UTF-8 text"},
             {{"run", "--name", "\xc3\x86lfrida"}, nullptr},
             {{"run", "--difficulty", "HARDCORE"}, nullptr},
             {{"run", "--difficulty", "easy"}, nullptr},
             {{"run", "--difficulty", "brutal"}, "--difficulty: must be NORMAL, HARDCORE, NIGHTMARE or EASY"},
             {{"run", "--quest", "FAN_P99"}, nullptr},
             {{"run", "--quest", "FAN_P100"}, "--quest: 'FAN_P100' is not a quest; nearest: FAN_P"},
             {{"run", "--quest", "und_p01"}, nullptr},
             {{"run", "--task-bound", "-1"}, "--task-bound: must be a number from 0 to 604800"},
             {{"run", "--task-bound", "60"}, nullptr},
             {{"run", "--continue"}, nullptr},
             {{"run", "--continue=maybe"}, "--continue"},
             {{"saves", "new", "--name", "Aja", "--data", ""}, "--data: the data folder must be named"},
             {{"saves", "new", "--name", "Aja", "--seed", "-1"}, seedRange},
             {{"saves", "new", "--name", "Aja", "--seed", "18446744073709551616"}, seedRange},
             {{"run", "--data", ""}, "--data: the data folder must be named"},
             {{"saves", "show", "--data", ""}, "--data: the data folder must be named"},
             {{"cards", "affixes", "--seed", "-1"}, seedRange},
             {{"cards", "affixes", "--level", "1001"}, "--level: must be a whole number from 1 to 1000"},
             {{"cards", "weapon", "FantasySword1H", "--level", "1.5"}, "--level: must be a whole number"},
             {{"cards", "weapon", "FantasySword1H", "--variant", "0"}, "--variant: must be a whole number from 1"},
             {{"cards", "weapon", "FantasySword1H", "--variant", "99"}, nullptr, 2},
             {{"cards", "weapon", "FantasySword1H", "--variant", "1"}, nullptr, 0},
             {{"chars", "hero", "--level", "51"}, "--level: must be a whole number from 1 to 50"},
             {{"chars", "enemy", "FantasyGoblin", "--seed", "-5"}, seedRange},
             {{"chars", "enemy", "FantasyGoblin", "--difficulty", "brutal"}, "--difficulty: must be NORMAL"},
         }) {
        std::string line;
        for (const char* arg : c.args) line += std::string(arg) + " ";
        Outcome outcome = Parse(c.args);
        // A null refusal means the line must be accepted; only then is the exit code compared.
        if (c.refusal) {
            EXPECT_TRUE(outcome.refused) << line;
            // Looks for a part of the message, so a case may give just its opening, and whatever
            // CLI11 puts around it does not matter.
            EXPECT_NE(outcome.message.find(c.refusal), std::string::npos) << line << ": " << outcome.message;
        } else {
            EXPECT_FALSE(outcome.refused) << line << ": " << outcome.message;
            EXPECT_EQ(outcome.code, c.code) << line;
        }
    }
}

// Labels a failing case. Each argument is followed by a blank, so an empty argument shows as two
// blanks in a row.
std::string Joined(const std::vector<const char*>& args) {
    std::string line;
    for (const char* arg : args) line += std::string(arg) + " ";
    return line;
}

// Guards one subcommand taking a spelling another refuses: difficulties by name in any case and never by number,
// ids and type names in any case, a blank hero name, an empty path, a spell level past the card's own.
TEST(CommandLineTest, EverySubcommandTakesTheSameSpellings) {
    const char* difficultyRefused = "--difficulty: must be NORMAL, HARDCORE, NIGHTMARE or EASY";
    // One command from each family that takes a difficulty. Only the chars one is executed by
    // Parse, so it alone also shows that the spelling works past the parser.
    const std::vector<std::vector<const char*>> withDifficulty = {
        {"run"}, {"saves", "new", "--name", "Aja"}, {"chars", "enemy", "FantasyGoblin"}};
    for (const auto& command : withDifficulty) {
        for (const char* spelling : {"NIGHTMARE", "nightmare", "NightMare", "easy"}) {
            // A copy, so that the next spelling is added to the bare command and not after this
            // one.
            auto args = command;
            args.insert(args.end(), {"--difficulty", spelling});
            Outcome outcome = Parse(args);
            EXPECT_FALSE(outcome.refused) << Joined(args) << ": " << outcome.message;
            EXPECT_EQ(outcome.code, 0) << Joined(args) << outcome.err;
        }
        // Numbers, a mere beginning of HARDCORE and an empty value: a name must be given whole,
        // and no number stands for one.
        for (const char* spelling : {"1", "2", "HARD", ""}) {
            auto args = command;
            args.insert(args.end(), {"--difficulty", spelling});
            Outcome outcome = Parse(args);
            EXPECT_TRUE(outcome.refused) << Joined(args);
            EXPECT_NE(outcome.message.find(difficultyRefused), std::string::npos) << Joined(args) << outcome.message;
        }
    }
    struct Case {
        std::vector<const char*> args;
        const char* refusal;  // null: accepted
        int code = 0;
    };
    // Expected from both `run` and `saves new`, for blanks alone, for empty tags and for tags
    // around a blank.
    const char* blankName = "--name: the hero name must hold more than blanks and markup";
    // The accepted names are written in another case than the catalogue's and must still exit with
    // 0, so the lookup in the command ignores case as well as the parser. The last case passes the
    // general range of 1 to 1000 and is then turned down by the spell itself, hence 2 and no
    // refusal.
    for (const Case& c : std::vector<Case>{
             {{"quests", "show", "fan_p03"}, nullptr},
             {{"locations", "show", "fan_city01"}, nullptr},
             {{"cards", "weapon", "fantasysword1h", "--rarity", "a_enemydrop"}, nullptr},
             {{"cards", "armour", "BODYHEAVY"}, nullptr},
             {{"cards", "spell", "herocombatswordslash"}, nullptr},
             {{"chars", "enemy", "fantasygoblin", "--variant", "CHIEF"}, nullptr},
             {{"saves", "new", "--name", "   "}, blankName},
             {{"saves", "new", "--name", "<b></b>"}, blankName},
             {{"run", "--name", "<i> </i>"}, blankName},
             {{"gen-scenes", "--out", ""}, "--out: the output folder must be named"},
             {{"run", "--log-file", ""}, "--log-file: the log file must be named"},
             {{"run", "--log-level", "INFO"}, nullptr},
             {{"run", "--log-level", "loud"}, "--log-level: must be error, warning, info or debug"},
             {{"run", "--game-over-wait", "-1"}, "--game-over-wait: must be a number from 0"},
             {{"cards", "spell", "HeroCombatSwordSlash", "--level", "1000"}, nullptr, 2},
         }) {
        Outcome outcome = Parse(c.args);
        if (c.refusal) {
            EXPECT_TRUE(outcome.refused) << Joined(c.args);
            EXPECT_NE(outcome.message.find(c.refusal), std::string::npos) << Joined(c.args) << ": " << outcome.message;
        } else {
            EXPECT_FALSE(outcome.refused) << Joined(c.args) << ": " << outcome.message;
            EXPECT_EQ(outcome.code, c.code) << Joined(c.args) << outcome.err;
        }
    }
    // The spell's own maximum is the bound, and the message names it.
    Outcome past = Parse({"cards", "spell", "HeroCombatSwordSlash", "--level", "1000"});
    // Stops before the figure, so a change of the spell's maximum in the catalogue does not break
    // the test.
    EXPECT_NE(past.err.find("--level must be from 1 to "), std::string::npos) << past.err;
}

// Guards a wrong name answered without help: each names the nearest valid ones (at most five) and where to list
// them all.
TEST(CommandLineTest, AWrongNameNamesTheNearestValidOnes) {
    struct Case {
        std::vector<const char*> args;
        // Need not come first, only be among the names offered.
        const char* nearest;
        const char* list;
    } cases[] = {
        {{"quests", "show", "FAN_P3"}, "FAN_P03", "kvl2 quests list"},
        {{"locations", "show", "FAN_CITY"}, "FAN_CITY01", "kvl2 locations list"},
        {{"cards", "weapon", "FantasySwrd1H"}, "FantasySword1H", "kvl2 cards list weapon"},
        {{"cards", "armour", "BodyHevy"}, "BodyHeavy", "kvl2 cards list armour"},
        {{"cards", "weapon", "FantasySword1H", "--rarity", "A_EnemyDrp"}, "A_EnemyDrop", "kvl2 cards list rarity"},
        {{"cards", "spell", "HeroCombatSwordSlsh"}, "HeroCombatSwordSlash", "kvl2 cards list spell"},
        {{"chars", "enemy", "FantasyGoblinn"}, "FantasyGoblin", "kvl2 chars list"},
        {{"chars", "enemy", "FantasyGoblin", "--variant", "chef"}, "chief", "kvl2 chars list"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Parse(c.args);
        // The 2 also proves that the line got through the parser, as a refused one would leave 0
        // here.
        EXPECT_EQ(outcome.code, 2) << Joined(c.args);
        const std::size_t at = outcome.err.find("nearest: ");
        // An assertion that ends the test, because substr throws when it is given npos as its
        // start.
        ASSERT_NE(at, std::string::npos) << Joined(c.args) << outcome.err;
        // Cuts out the text from "nearest: " up to " (list them", so that the commas counted below
        // are only those between names.
        const std::string names = outcome.err.substr(at, outcome.err.find(" (list them", at) - at);
        EXPECT_NE(names.find(c.nearest), std::string::npos) << Joined(c.args) << outcome.err;
        // Four commas separate five names, the most that may be offered.
        EXPECT_LE(std::count(names.begin(), names.end(), ','), 4) << names;
        EXPECT_NE(outcome.err.find(std::string("(list them with `") + c.list + "`)"), std::string::npos) << outcome.err;
    }
}

// Guards the nearest names: the names holding the text first, then by edit distance with case ignored, ties kept in
// list order, at most the count.
TEST(CommandLineTest, NearestNamesByEditDistance) {
    const std::vector<std::string> names = {"NORMAL", "HARDCORE", "NIGHTMARE", "EASY", "ENORMOUS", "NORMA", "Norm"};
    // No name holds "normall", so edits alone decide: NORMAL is one away, NORMA two, Norm three
    // and ENORMOUS four. With no count given, five of the seven names come back.
    const std::vector<std::string> nearest = NearestNames(names, "normall");
    // Must end the test on failure, since the next check steps four places into the vector.
    ASSERT_EQ(nearest.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(nearest.begin(), nearest.begin() + 4),
              (std::vector<std::string>{"NORMAL", "NORMA", "Norm", "ENORMOUS"}));
    EXPECT_EQ(NearestNames(names, "hardcor", 1), std::vector<std::string>{"HARDCORE"});
    // A name that holds what was typed comes before any edit, the shortest first.
    EXPECT_EQ(NearestNames({"Firebolt", "HeroElementalFireball", "Fireball2", "Fire"}, "fireball", 3),
              (std::vector<std::string>{"Fireball2", "HeroElementalFireball", "Firebolt"}));
    EXPECT_EQ(NearestNames({}, "x"), std::vector<std::string>{});
    // Unlike NearestNames this wants the whole name, ignoring case, and answers in the list's
    // spelling; one letter short, as in the next line, finds nothing.
    EXPECT_EQ(FindName(names, "nightmare"), std::optional<std::string>("NIGHTMARE"));
    EXPECT_EQ(FindName(names, "nightmar"), std::nullopt);
}

// Guards the lists of what can be asked for: each holds what its subcommand takes and nothing of another kind.
TEST(CommandLineTest, ListsNameWhatTheSubcommandsTake) {
    struct Case {
        std::vector<const char*> args;
        // Newlines at both ends ask for a line of its own, so a longer name that merely contains
        // this one does not count.
        const char* holds;
        const char* lacks;  // null: nothing to check
    } cases[] = {
        {{"cards", "list", "weapon"}, "\nFantasySword1H\n", "\nBodyHeavy\n"},
        {{"cards", "list", "ARMOUR"}, "\nBodyHeavy\n", "\nFantasySword1H\n"},
        {{"cards", "list", "spell"}, "HeroCombatSwordSlash\n", nullptr},
        {{"cards", "list", "affix"}, "\n", "none\n"},
        {{"cards", "list", "rarity"}, "A_EnemyDrop\n", nullptr},
        {{"chars", "list"}, "FantasyGoblin", "\nNone "},
        {{"locations", "list"}, "FAN_CITY01", nullptr},
        {{"quests", "list"}, "FAN_P03", nullptr},
    };
    for (const Case& c : cases) {
        Outcome outcome = Parse(c.args);
        EXPECT_EQ(outcome.code, 0) << Joined(c.args) << outcome.err;
        // The added newline lets a pattern that begins with one match the first line of the output
        // too.
        const std::string shown = "\n" + outcome.out;
        EXPECT_NE(shown.find(c.holds), std::string::npos) << Joined(c.args) << "\n" << outcome.out;
        if (c.lacks) EXPECT_EQ(shown.find(c.lacks), std::string::npos) << Joined(c.args) << "\n" << outcome.out;
    }
    Outcome goblin = Parse({"chars", "list"});
    // The blank after the name keeps a longer name with the same beginning from matching.
    const std::size_t line = goblin.out.find("FantasyGoblin ");
    ASSERT_NE(line, std::string::npos);
    // Cuts from the name to the end of its line, so "chief" has to stand beside this enemy and not
    // beside another.
    EXPECT_NE(goblin.out.substr(line, goblin.out.find('\n', line) - line).find("chief"), std::string::npos)
        << goblin.out;
    // The kind is checked by the parser, so a wrong one is refused before the command runs.
    EXPECT_TRUE(Parse({"cards", "list", "weapons"}).refused);
}

// Guards help that shows parser tags ("UINT:INT") in place of words, or hides an option's range or default.
TEST(CommandLineTest, HelpSaysRangesAndDefaultsInWords) {
    CommandLine line;
    // The commands still to visit. Each one visited adds its own subcommands, so nested ones such
    // as `saves new` are reached too.
    std::vector<CLI::App*> pending = {&line.app};
    std::string all;
    while (!pending.empty()) {
        CLI::App* command = pending.back();
        pending.pop_back();
        const std::string help = command->help();
        // The search minds case, so ordinary words in small letters, such as "text", may appear in
        // help.
        for (const char* tag : {"UINT", "INT", "TEXT", "FLOAT", ":DIR", "SECONDS:"})
            EXPECT_EQ(help.find(tag), std::string::npos) << tag << " in\n" << help;
        // The wording below may come from whichever command carries the option, so it is looked
        // for in all the help together.
        all += help;
        // With an empty filter CLI11 returns every subcommand; the overload without arguments
        // returns only those that were parsed, and nothing is parsed here.
        for (CLI::App* sub : command->get_subcommands({})) pending.push_back(sub);
    }
    for (const char* words :
         {"from 0 to 604800 (a week); not with --frames (default: no bound, the run ends with its play)",
          "from 0 to 2^64 - 1 (default 0)", "in any case (default NORMAL)",
          "error, warning, info or debug (default warning)", "from 1 to 1000 (default 1)", "from 1 to 50 (default 1)",
          "(default 30)"})
        EXPECT_NE(all.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace kvl
