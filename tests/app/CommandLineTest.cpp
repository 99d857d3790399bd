#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/CardsCommand.h"
#include "app/CharsCommand.h"
#include "app/RunCommand.h"
#include "app/SavesCommand.h"
#include "app/SavesNewCommand.h"

namespace kvl {
namespace {

// What the command line made of the arguments: refused while parsing (with the message), or parsed and,
// for the catalogue commands, run (with the exit code).
struct Outcome {
    bool refused = false;
    std::string message;
    int code = 0;
};

Outcome Parse(std::vector<const char*> args) {
    CLI::App app{"kvl2"};
    RunCommand run(app);
    SavesCommand saves(app);
    SavesNewCommand savesNew(app);
    CardsCommand cards(app);
    CharsCommand chars(app);
    args.insert(args.begin(), "kvl2");
    Outcome outcome;
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        outcome.refused = true;
        outcome.message = e.what();
        return outcome;
    }
    std::ostringstream out;
    if (cards.chosen()) outcome.code = cards.Execute(out);
    if (chars.chosen()) outcome.code = chars.Execute(out);
    return outcome;
}

// Guards against command-line numbers that wrap, clamp or run for ever, an empty data folder taken for the
// default one, and catalogue options outside the catalogue accepted as if they were rows.
TEST(CommandLineTest, OutOfRangeValuesAreRefusedWithAReadableMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* refusal;  // null: accepted
        int code = 0;         // the exit code of an accepted catalogue command
    };
    const char* seedRange = "--seed: must be a whole number from 0 to 18446744073709551615";
    const char* framesRange = "--frames: must be a whole number from 0 to 18144000";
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
             {{"chars", "enemy", "FantasyGoblin", "--difficulty", "brutal"}, nullptr, 2},
         }) {
        std::string line;
        for (const char* arg : c.args) line += std::string(arg) + " ";
        Outcome outcome = Parse(c.args);
        if (c.refusal) {
            EXPECT_TRUE(outcome.refused) << line;
            EXPECT_NE(outcome.message.find(c.refusal), std::string::npos) << line << ": " << outcome.message;
        } else {
            EXPECT_FALSE(outcome.refused) << line << ": " << outcome.message;
            EXPECT_EQ(outcome.code, c.code) << line;
        }
    }
}

}  // namespace
}  // namespace kvl
