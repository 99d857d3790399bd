#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/saves/SavesCommand.h"
#include "app/saves/SavesNewCommand.h"
#include "app/saves/SavesTestEnvCommand.h"
#include "core/slot/SaveSlotInfo.h"
#include "support/FolderFiles.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class SavesTestEnvCommandTest : public testing::StateGuardTest {
protected:
    int Run(std::vector<std::string> args, std::string& output) {
        CLI::App app;
        SavesCommand saves(app);
        SavesNewCommand savesNew(app);
        SavesTestEnvCommand testEnv(app);
        args.insert(args.begin(), "kvl2");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        app.parse(static_cast<int>(argv.size()), argv.data());
        std::ostringstream out;
        int code = testEnv.chosen()    ? testEnv.Execute(out)
                   : savesNew.chosen() ? savesNew.Execute(out)
                                       : saves.Execute(out);
        output = out.str();
        return code;
    }
};

// Guards the command a developer builds the test slot with: a fresh folder gets it and its id is printed; run
// again on that folder, or on a folder with a player's game, it refuses with exit 1 and changes no byte.
TEST_F(SavesTestEnvCommandTest, BuildsTheTestSlotOnlyInAFreshFolder) {
    const std::filesystem::path fresh = folder_ / "fresh";
    std::string out;
    ASSERT_EQ(Run({"saves", "test-env", "--data", fresh.string()}, out), 0);
    const std::string id = out.substr(0, out.find('\n'));
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(id)) << out;
    EXPECT_TRUE(std::filesystem::exists(fresh / "kvl2svs" / SaveSlotInfo::SlotFileName(id)));

    // The settings it sets (music off, the language "en") are written, not only held for the run.
    EXPECT_TRUE(std::filesystem::exists(fresh / "kvl2svs" / "usrsettx"));
    ASSERT_EQ(Run({"saves", "show", "--data", fresh.string()}, out), 0);
    EXPECT_NE(out.find("  the settings (usrsettx): music off, sound on, language \"en\""), std::string::npos)
        << out.substr(0, 3000);
    ASSERT_EQ(Run({"saves", "show", "--json", "--data", fresh.string()}, out), 0);
    EXPECT_NE(out.find("\"qid\": \"FAN_P06\""), std::string::npos) << out.substr(0, 2000);

    const std::filesystem::path player = folder_ / "player";
    ASSERT_EQ(Run({"saves", "new", "--name", "Hacas", "--data", player.string()}, out), 0);
    for (const auto& data : {fresh, player}) {
        SCOPED_TRACE(data.string());
        const auto before = testing::FolderFiles(data);
        EXPECT_EQ(Run({"saves", "test-env", "--data", data.string()}, out), 1);
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_EQ(testing::FolderFiles(data), before);
    }
}

}  // namespace
}  // namespace kvl
