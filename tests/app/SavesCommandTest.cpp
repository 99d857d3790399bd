#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/SavesCommand.h"
#include "core/StorageEngine.h"
#include "engine/runtime/Application.h"
#include "services/GamePurchasedItems.h"
#include "support/DataFolderTest.h"

namespace kvl {
namespace {

class SavesCommandTest : public testing::DataFolderTest {
protected:
    std::string Show() {
        CLI::App app;
        SavesCommand saves(app);
        std::string data = folder_.string();
        const char* argv[] = {"kvl2", "saves", "show", "--data", data.c_str()};
        app.parse(5, argv);
        EXPECT_TRUE(saves.chosen());
        std::ostringstream out;
        EXPECT_EQ(saves.Execute(out), 0);
        return out.str();
    }
};

// Guards what a player sees of their saves: the purchase record deciphered, missing and damaged files named.
TEST_F(SavesCommandTest, ShowsEachSaveFileDecoded) {
    EXPECT_NE(Show().find("no save files"), std::string::npos);
    GamePurchasedItems record;
    record.AddPlayerGems(4, true);
    StorageEngine::WriteFile("kvl2svs", "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss", std::string_view("{oops"));
    std::string shown = Show();
    EXPECT_NE(shown.find("ztalmusics:\n{\n  \"te\": [],\n  \"ky\": 4"), std::string::npos) << shown;
    EXPECT_NE(shown.find("usrsettx: missing"), std::string::npos);
    EXPECT_NE(
        shown.find(
            "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss:\n(unreadable: Error loading the slot: not valid JSON"),
        std::string::npos);
}

}  // namespace
}  // namespace kvl
