#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/catalogues/CardsCommand.h"
#include "support/CommandProcess.h"

namespace kvl {
namespace {

struct CommandRun {
    int code;
    std::string out;
};

CommandRun Cards(std::vector<const char*> args) {
    CLI::App app;
    CardsCommand cards(app);
    args.insert(args.begin(), {"kvl2", "cards"});
    app.parse(static_cast<int>(args.size()), args.data());
    std::ostringstream out;
    int code = cards.Execute(out);
    return {code, out.str()};
}

// Guards the designer's view of a row: the computed fields of the card at the asked level, and clear refusals.
TEST(CardsCommandTest, PrintsComputedRowsAndRefusesWrongKinds) {
    CommandRun sword = Cards({"weapon", "FantasySword1H", "--level", "1"});
    EXPECT_EQ(sword.code, 0);
    EXPECT_NE(sword.out.find("category                  Weapon / Sword1H"), std::string::npos) << sword.out;
    EXPECT_NE(sword.out.find("price gold/kelvars/gems   300 / 0 / 0"), std::string::npos) << sword.out;
    CommandRun armour = Cards({"armour", "BodyHeavy", "--level", "5"});
    EXPECT_EQ(armour.code, 0);
    EXPECT_NE(armour.out.find("armour"), std::string::npos);
    EXPECT_EQ(Cards({"armour", "FantasySword1H"}).code, 2);
    // The listing's variant count is the one --variant accepts (a type with no variants listed has its one look).
    EXPECT_NE(armour.out.find("variants                  1 ("), std::string::npos) << armour.out;
    EXPECT_EQ(Cards({"armour", "BodyHeavy", "--variant", "1"}).code, 0);
    EXPECT_EQ(Cards({"armour", "BodyHeavy", "--variant", "2"}).code, 2);
    EXPECT_EQ(Cards({"weapon", "NoSuchType"}).code, 2);
    CommandRun affixes = Cards({"affixes", "--level", "20", "--seed", "3"});
    EXPECT_EQ(affixes.code, 0);
    EXPECT_NE(affixes.out.find("dmg_pct"), std::string::npos);
    EXPECT_EQ(affixes.out, Cards({"affixes", "--level", "20", "--seed", "3"}).out) << "a seed repeats the roll";
    CommandRun spell = Cards({"spell", "HeroCombatSwordSlash", "--level", "3"});
    EXPECT_EQ(spell.code, 0);
    EXPECT_NE(spell.out.find("max level                 5"), std::string::npos) << spell.out;
    EXPECT_NE(spell.out.find("effect DirectDamage"), std::string::npos) << spell.out;
    EXPECT_EQ(Cards({"spell", "NoSuchSpell"}).code, 2);
}

// Guards a card's name reading as its text key at the first variant and as the type at the others while the texts
// do not ship: every variant says the key and its place in the key's list, as a user runs the command.
TEST(CardsCommandTest, EveryVariantNamesItsTextAlike) {
    struct Case {
        std::vector<std::string> args;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{
             {{"weapon", "FantasySword1H"}, "equipFantasySword1H #1 ("},
             {{"weapon", "fantasysword1h", "--variant", "2"}, "equipFantasySword1H #2 ("},
             {{"weapon", "FantasyShield", "--variant", "15"}, "equipFantasyShield #15 ("},
             {{"armour", "BodyHeavy"}, "equipBodyHeavy #1 ("},
         }) {
        std::vector<std::string> args{"cards"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const testing::CommandResult shown = testing::RunCommandLine(args);
        EXPECT_EQ(shown.code, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        EXPECT_NE(shown.out.find(std::string("\n  name                      ") + c.name), std::string::npos)
            << shown.out;
    }
}

}  // namespace
}  // namespace kvl
