#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/saves/SavesCommand.h"
#include "core/context/ZTContext.h"
#include "core/saves/SaveFolderSwap.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "services/store/GamePurchasedItems.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

class SavesCommandTest : public testing::StateGuardTest {
protected:
    std::string Show(int expectedCode = 0, bool json = false) {
        CLI::App app;
        SavesCommand saves(app);
        std::string data = folder_.string();
        const char* argv[] = {"kvl2", "saves", "show", "--data", data.c_str(), "--json"};
        app.parse(json ? 6 : 5, argv);
        EXPECT_TRUE(saves.chosen());
        std::ostringstream out;
        EXPECT_EQ(saves.Execute(out), expectedCode);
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
    EXPECT_NE(shown.find("  the purchase record (ztalmusics): 4 gem(s) shared by every slot"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  the settings (usrsettx): missing ("), std::string::npos) << shown;
    EXPECT_NE(shown.find("1. zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss: unreadable: Error loading the slot file "
                         "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss: not valid JSON"),
              std::string::npos)
        << shown;
    EXPECT_EQ(nlohmann::json::parse(Show(0, true)).at("files").at("ztalmusics").at("ky"), 4);
}

// Guards the listing against stopping at the first unreadable file, showing the slot index otherwise than the
// game keeps it, printing raw control characters from file names, and mixing log lines into it.
TEST_F(SavesCommandTest, GoesOnAfterDamageAndShowsTheIndexAsTheGameKeepsIt) {
    std::filesystem::create_directories(SaveFolder() / "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss");
    std::filesystem::create_symlink(folder_ / "elsewhere", SaveFolder() / "stssher");
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view(""));
    StorageEngine::WriteFile("kvl2svs", "evil\x1b[2Jname", std::string_view("x"));
    StorageEngine::WriteFile("kvl2svs", "usrsettx.unreadable.1", std::string_view("{broken"));
    StorageEngine::WriteFile("kvl2svs", ".tmp-1-2-3-4", std::string_view("x"));  // no save's name before it
    StorageEngine::WriteFile(
        "kvl2svs", "zvsfis",
        std::string_view(
            R"({"sgxss":[)"
            R"({"ssid":"11111111-1111-1111-1111-111111111111","shh":{"chl":3},"ssst":"2026-01-01T00:00:00+00:00"},)"
            R"({"ssid":"../escape","shh":{}},)"
            R"({"ssid":"22222222-2222-2222-2222-222222222222","shh":{"chl":9},"ssst":"2026-02-01T00:00:00+00:00"}]})"));
    std::string shown = Show();
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << "a control character reached the terminal";
    EXPECT_NE(shown.find("  evil\\x1b[2Jname: not a save file of the game"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  the settings (usrsettx): unreadable: Settings Load Error: the file holds no record"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  the quest statistics (stssher): unreadable: Statistics Load Error: "), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("is a link"), std::string::npos) << shown;
    EXPECT_NE(shown.find("zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss: unreadable: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("  usrsettx.unreadable.1: a damaged save file kept aside"), std::string::npos) << shown;
    EXPECT_NE(shown.find(".tmp-1-2-3-4: not a save file of the game"), std::string::npos) << shown;
    std::size_t newer = shown.find("1. \"\", level 9, NORMAL, play time 0 s, in no location, saved 2026-02-01");
    std::size_t older = shown.find("2. \"\", level 3, NORMAL, play time 0 s, in no location, saved 2026-01-01");
    EXPECT_NE(newer, std::string::npos) << shown;
    EXPECT_NE(older, std::string::npos) << shown;
    EXPECT_LT(newer, older);
    EXPECT_EQ(shown.find("zvss_../escape"), std::string::npos) << "a dropped entry was listed";
    EXPECT_NE(shown.find("   file zvss_22222222-2222-2222-2222-222222222222.ztss: missing (the slot index lists it"),
              std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("[error]"), std::string::npos) << "log lines went to the listing";
    EXPECT_EQ(shown, Show()) << "two listings of the same files differ";
}

// Guards against a negative gem balance shown as a record the game throws away: the game reads it as no gems and
// goes on with the rest of the record, and the listing says so.
TEST_F(SavesCommandTest, ANegativeGemBalanceIsShownAsTheGameReadsIt) {
    GamePurchasedItems record;
    record.IAPGems = -5;
    record.HasLikedFacebook = true;
    record.Save();
    std::string shown = Show();
    EXPECT_NE(shown.find("  the purchase record (ztalmusics): 0 gem(s) shared by every slot, 0 purchase(s), 0 "
                         "coupon(s) redeemed\n  (Error loading: the gem balance -5 reads as 0; the game goes on with "
                         "that value"),
              std::string::npos)
        << shown;
    EXPECT_EQ(nlohmann::json::parse(Show(0, true)).at("files").at("ztalmusics").at("tf"), true);
    EXPECT_EQ(shown.find("(ztalmusics): unreadable"), std::string::npos) << shown;
}

// Guards the labels of the device records' damage: statistics and help flags are named as such, not as settings.
TEST_F(SavesCommandTest, EachRecordsDamageIsLabelledAsItsOwn) {
    StorageEngine::WriteFile("kvl2svs", "ztlhlpmsgs", std::string_view("["));
    StorageEngine::WriteFile("kvl2svs", "stssher", std::string_view("["));
    std::string shown = Show();
    EXPECT_NE(shown.find("  the help messages shown (ztlhlpmsgs): unreadable: Help Flags Load Error: "),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  the quest statistics (stssher): unreadable: Statistics Load Error: "), std::string::npos)
        << shown;
}

// Guards against a save folder that is a file being reported as "no save files" (the error goes to standard error,
// which the tests of the built command read).
TEST_F(SavesCommandTest, ASaveFolderThatIsAFileIsNamed) {
    std::ofstream(SaveFolder()) << "not a folder";
    EXPECT_EQ(Show(1), "");
}

// Guards a slot shown only as its stored keys: the readable block names the hero, level, gold and the active task,
// and --json keeps the stored record alone, for tools.
TEST_F(SavesCommandTest, ASlotReadsAsAPlayerWouldDescribeIt) {
    ZTContext::Initialize();
    ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Hacas", 2);
    ASSERT_TRUE(ZTContext::Slot && ZTContext::Slot->ActiveTask);
    const std::string id = ZTContext::Slot->SlotId;
    const std::string task =
        std::to_string(ZTContext::Slot->ActiveTask->TaskSeq) + " " + ZTContext::Slot->ActiveTask->TaskCode();
    ZTContext::Reset();
    const std::string shown = Show();
    for (const std::string& part :
         {std::string("hero                    \"Hacas\", level 1"),
          std::string("experience              0 (next level at "), std::string("gold / kelvars / gems   "),
          std::string("difficulty              NIGHTMARE"), std::string("active quest            UND_P01"),
          std::string("current task            " + task), std::string("equipped                ")})
        EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
    EXPECT_EQ(shown.find("\"nmx\""), std::string::npos) << "the stored record is for --json alone";
    const std::string json = Show(0, true);
    EXPECT_EQ(nlohmann::json::parse(json).at("files").at(SaveSlotInfo::SlotFileName(id)).at("hr").at("nmx"), "Hacas")
        << json;
    EXPECT_EQ(json.find("current task"), std::string::npos) << json;
    EXPECT_EQ(ZTContext::Slot, nullptr) << "showing a slot left it current";
}

// Guards a slot file the game refuses shown as if it loaded: another slot's id, no id or no hero are refused with
// the reason, as the game's load refuses them.
TEST_F(SavesCommandTest, ASlotFileTheGameRefusesIsShownAsRefused) {
    const std::string file = "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss";
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"sd":"11111111-1111-1111-1111-111111111111","hr":{"nmx":"Aja"}})",
         "the file holds slot '11111111-1111-1111-1111-111111111111', not slot 0f8fad5b"},
        {R"({"hr":{"nmx":"Aja"}})", "the file holds slot '', not slot 0f8fad5b"},
        {R"({"sd":"0f8fad5b-d9cb-469f-a165-70867728950e"})", "the slot holds no hero"},
    };
    for (const Case& c : cases) {
        StorageEngine::WriteFile("kvl2svs", file, std::string_view(c.text));
        const std::string shown = Show();
        EXPECT_NE(shown.find("1. " + file + ": refused: " + c.reason), std::string::npos) << shown;
        const auto refused = nlohmann::json::parse(Show(0, true)).at("files").at(file);
        EXPECT_NE(refused.at("refused").get<std::string>().find(c.reason), std::string::npos) << refused;
    }
}

// Guards the window of an interrupted restore, between its two renames, listed as "no save files": the listing
// says what happened and names the folder the player's saves are kept in.
TEST_F(SavesCommandTest, AnInterruptedRestoreNamesTheKeptFolder) {
    const std::filesystem::path kept = folder_ / SaveFolderSwap::PreviousFolderName();
    std::filesystem::create_directories(kept);
    std::string shown = Show();
    EXPECT_EQ(shown.find("no save files"), std::string::npos) << shown;
    EXPECT_NE(shown.find("interrupted between its two renames"), std::string::npos) << shown;
    EXPECT_NE(shown.find(kept.string()), std::string::npos) << shown;
    // With a save folder back in place, the kept one is still named.
    std::filesystem::create_directories(SaveFolder());
    shown = Show();
    EXPECT_NE(shown.find("a restore of the saves was interrupted: an earlier save folder is kept in " + kept.string()),
              std::string::npos)
        << shown;
}

}  // namespace
}  // namespace kvl
