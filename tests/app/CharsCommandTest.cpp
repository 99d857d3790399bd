#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/catalogues/CharsCommand.h"
#include "core/context/ZTContext.h"
#include "support/CommandProcess.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

struct CommandRun {
    int code;
    std::string out;
};

CommandRun Chars(std::vector<const char*> args) {
    CLI::App app;
    CharsCommand chars(app);
    args.insert(args.begin(), {"kvl2", "chars"});
    app.parse(static_cast<int>(args.size()), args.data());
    std::ostringstream out;
    int code = chars.Execute(out);
    return {code, out.str()};
}

class CharsCommandTest : public testing::StateGuardTest {};

// Guards the designer's view of a build: the level values at the asked difficulty, the ally's price, the
// hero's level, clear refusals, and no game state left behind.
TEST_F(CharsCommandTest, PrintsBuildsAndRefusesUnknownNames) {
    CommandRun goblin = Chars({"enemy", "FantasyGoblin", "--variant", "chief", "--level", "1"});
    EXPECT_EQ(goblin.code, 0);
    // 1.1 x 1.6 = 1.76; 5 x 175 = 875 -> 880.
    EXPECT_NE(goblin.out.find("damage factor           1.76"), std::string::npos) << goblin.out;
    EXPECT_NE(goblin.out.find("health / mana           880 / 100"), std::string::npos) << goblin.out;
    EXPECT_NE(goblin.out.find("spell                   GoblinChiefPowerHit"), std::string::npos) << goblin.out;
    CommandRun hard = Chars({"enemy", "FantasyGoblin", "--variant", "chief", "--difficulty", "NIGHTMARE"});
    EXPECT_NE(hard.out.find("health / mana           1055 / 100"), std::string::npos) << hard.out;  // 1050 -> 1055
    CommandRun ally = Chars({"enemy", "FantasyGoblin", "--variant", "chief", "--ally", "--level", "10"});
    EXPECT_NE(ally.out.find("price gold/kelvars/gems 0 / 119 / 0"), std::string::npos) << ally.out;
    EXPECT_EQ(ZTContext::Slot, nullptr);

    CommandRun hero = Chars({"hero", "--level", "3"});
    EXPECT_EQ(hero.code, 0);
    EXPECT_NE(hero.out.find("experience              16080 (this level from 16080, the next at 24241)"),
              std::string::npos)
        << hero.out;
    // The highest level has no next one.
    EXPECT_NE(Chars({"hero", "--level", "50"}).out.find(", the highest level)"), std::string::npos);
    EXPECT_NE(hero.out.find("unspent stat / spell    10 / 2"), std::string::npos) << hero.out;

    EXPECT_EQ(Chars({"enemy", "NoSuchType"}).code, 2);
    EXPECT_EQ(Chars({"enemy", "FantasyGoblin", "--variant", "king"}).code, 2);
    EXPECT_THROW(Chars({"enemy", "FantasyGoblin", "--difficulty", "brutal"}), CLI::ValidationError);
}

// Guards a type the catalogue lists without a build passing for a built warrior: the command says, as a user reads
// it, that the game gives it no family, model, voice or variant, while a built type keeps its own.
TEST_F(CharsCommandTest, ATypeWithoutABuildSaysSo) {
    struct Case {
        const char* type;
        bool built;
        const char* family;  // the family / folder line's value
    };
    for (const Case& c : std::vector<Case>{
             {"FantasyCharShopMagic", false, "none"},
             {"FantasyTownShopEquipment", false, "none"},
             {"FantasyTownShopMagic", false, "none"},
             {"ModernGangBoss3", false, "none"},
             {"ModernGangBoss4", false, "none"},
             {"moderNofficeguard", false, "none"},
             {"FantasyGoblin", true, "Dungeon / Dungeon"},
         }) {
        const testing::CommandResult shown = testing::RunCommandLine({"chars", "enemy", c.type});
        EXPECT_EQ(shown.code, 0) << c.type << shown.err;
        EXPECT_EQ(shown.err, "") << c.type;
        EXPECT_NE(shown.out.find(std::string("family / folder         ") + c.family + "\n"), std::string::npos)
            << shown.out;
        EXPECT_EQ(shown.out.find("has no build") != std::string::npos, !c.built) << shown.out;
        EXPECT_EQ(shown.out.find(", no variant, level 1,") != std::string::npos, !c.built) << shown.out;
        EXPECT_EQ(shown.out.find("model                   none\n") != std::string::npos, !c.built) << shown.out;
    }
    const testing::CommandResult listed = testing::RunCommandLine({"chars", "list"});
    EXPECT_EQ(listed.code, 0);
    for (const char* type : {"\nModernOfficeGuard ", "\nFantasyTownShopMagic "}) {
        const std::size_t line = ("\n" + listed.out).find(type);
        ASSERT_NE(line, std::string::npos) << listed.out;
        EXPECT_NE(listed.out.substr(line, listed.out.find('\n', line) - line).find("no variant (the game has no build"),
                  std::string::npos)
            << listed.out;
    }
}

}  // namespace
}  // namespace kvl
