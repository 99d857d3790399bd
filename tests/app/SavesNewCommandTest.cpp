#include <gtest/gtest.h>

#include <sstream>

#include <CLI/CLI.hpp>

#include "app/saves/SavesCommand.h"
#include "app/saves/SavesNewCommand.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotInfo.h"
#include "engine/runtime/Clock.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class SavesNewCommandTest : public testing::StateGuardTest {
protected:
    int Run(std::vector<std::string> args, std::string& output) {
        CLI::App app;
        SavesCommand saves(app);
        SavesNewCommand savesNew(app);
        args.insert(args.begin(), "kvl2");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        app.parse(static_cast<int>(argv.size()), argv.data());
        std::ostringstream out;
        int code = savesNew.chosen() ? savesNew.Execute(out) : saves.Execute(out);
        output = out.str();
        return code;
    }
};

// Guards the new-game command: a slot id printed, the slot on disk with its hero, quest and difficulty, and
// "saves show" printing that slot; a bad difficulty is refused.
TEST_F(SavesNewCommandTest, MakesANewGameThatShowReads) {
    std::string out;
    ASSERT_EQ(
        Run({"saves", "new", "--name", "Hacas", "--difficulty", "NIGHTMARE", "--data", folder_.string(), "--seed", "5"},
            out),
        0);
    std::string id = out.substr(0, out.find('\n'));
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(id)) << out;
    ASSERT_TRUE(std::filesystem::exists(SaveFolder() / SaveSlotInfo::SlotFileName(id)));

    ASSERT_EQ(Run({"saves", "show", "--json", "--data", folder_.string()}, out), 0);
    EXPECT_NE(out.find("\"" + SaveSlotInfo::SlotFileName(id) + "\": {"), std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find("\"nmx\": \"Hacas\""), std::string::npos);
    EXPECT_NE(out.find("\"qid\": \"UND_P01\""), std::string::npos);
    EXPECT_NE(out.find("\"gdd\": 2"), std::string::npos);

    EXPECT_THROW(Run({"saves", "new", "--name", "Hacas", "--difficulty", "HARD", "--data", folder_.string()}, out),
                 CLI::ValidationError);
}

// Guards against a name that cannot be stored making a data folder (or half a game) before it is refused.
TEST_F(SavesNewCommandTest, ANameThatCannotBeStoredIsRefusedBeforeAnythingIsWritten) {
    const std::filesystem::path fresh = folder_ / "fresh";
    for (const char* name : {"Aja\xff", "\xc0\xaf", "   "}) {
        SCOPED_TRACE(name);
        std::string out;
        EXPECT_THROW(Run({"saves", "new", "--name", name, "--data", fresh.string()}, out), CLI::ValidationError);
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_FALSE(std::filesystem::exists(fresh)) << "the data folder was made for a refused name";
    }
}

}  // namespace
}  // namespace kvl
