#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "rules/characters/Ally.h"
#include "services/store/GamePurchasedItems.h"
#include "support/CommandProcess.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using testing::CommandResult;
using testing::RunCommandLine;

class SavesShowTest : public testing::StateGuardTest {
protected:
    // A saved game whose allies carry spells (the cards a load once handed new ids), made as the game makes it.
    std::string SlotWithAllies() {
        ZTContext::Initialize();
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Hacas", 0);
        ZTContext::AddNewAlly(
            std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::wizard,
                                   ZTConsts::CharacterGrades::normal, 12),
            0);
        ZTContext::AddNewAlly(
            std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasySkeleton, ZTConsts::CharacterVariants::wizard,
                                   ZTConsts::CharacterGrades::normal, 20),
            1);
        EXPECT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameHireAllies, false));
        const std::string id = ZTContext::Slot->SlotId;
        ZTContext::Reset();
        return id;
    }
    CommandResult Show(bool json) {
        std::vector<std::string> args{"saves", "show", "--data", folder_.string()};
        if (json) args.push_back("--json");
        return RunCommandLine(args);
    }
};

// Guards `saves show --json` as tools read it: one JSON document a real parser takes whole, whatever the folder
// holds. Each file is keyed by its name: a record as the game reads it (the index as an array of its entries), a
// value the game corrects with a note, a missing, damaged or refused file as an object naming the reason and the
// fallback, a file the game does not read as what it is.
TEST_F(SavesShowTest, JsonIsOneDocumentOverEveryKindOfFile) {
    const std::string id = SlotWithAllies();
    GamePurchasedItems purchases;
    purchases.IAPGems = -5;
    purchases.Save();
    const std::string refused = "zvss_0f8fad5b-d9cb-469f-a165-70867728950e.ztss";
    const std::string damaged = "zvss_22222222-2222-4222-a222-222222222222.ztss";
    const std::string folderAtSlot = "zvss_33333333-3333-4333-a333-333333333333.ztss";
    StorageEngine::WriteFile("kvl2svs", refused,
                             std::string_view(R"({"sd":"11111111-1111-1111-1111-111111111111","hr":{"nmx":"A"}})"));
    StorageEngine::WriteFile("kvl2svs", damaged, std::string_view("{oops"));
    std::filesystem::create_directories(SaveFolder() / folderAtSlot);
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string_view(""));
    StorageEngine::WriteFile("kvl2svs", "ztlhlpmsgs", std::string_view("["));
    StorageEngine::WriteFile("kvl2svs", "usrsettx.unreadable.1", std::string_view("{broken"));
    StorageEngine::WriteFile("kvl2svs", "zvsfis.tmp-1-2", std::string_view("{"));
    StorageEngine::WriteFile("kvl2svs", "evil\x1b[2Jname", std::string_view("x"));
    StorageEngine::WriteFile("kvl2svs", "latin\xe9", std::string_view("x"));

    const CommandResult shown = Show(true);
    ASSERT_EQ(shown.code, 0) << shown.err;
    nlohmann::json document;
    ASSERT_NO_THROW(document = nlohmann::json::parse(shown.out)) << shown.out.substr(0, 2000);
    const nlohmann::json& files = document.at("files");
    const std::string slot = SaveSlotInfo::SlotFileName(id);

    ASSERT_TRUE(files.at("zvsfis").is_array()) << files.at("zvsfis");
    ASSERT_EQ(files.at("zvsfis").size(), 1u);
    EXPECT_EQ(files.at("zvsfis")[0].at("ssid"), id);
    EXPECT_EQ(files.at(slot).at("sd"), id);
    EXPECT_EQ(files.at(slot).at("hr").at("nmx"), "Hacas");
    EXPECT_EQ(files.at(slot).at("al").size(), 2u);
    EXPECT_EQ(files.at("ztalmusics").at("ky"), 0);
    EXPECT_NE(document.at("file notes").at("ztalmusics")[0].get<std::string>().find("reads as 0"), std::string::npos);
    struct Case {
        std::string file;
        const char* key;
        const char* within;              // the reason holds it
        const char* fallback = nullptr;  // what the game does instead holds it
    };
    for (const Case& c : std::vector<Case>{
             {"usrsettx", "damaged", "Settings Load Error", "the game starts from a fresh record"},
             {"ztlhlpmsgs", "damaged", "Help Flags Load Error"},
             {"stssher", "missing", "normal"},
             {refused, "refused", "the file holds slot '11111111-1111-1111-1111-111111111111'"},
             // An unlisted slot file that does not read is put aside, never started afresh.
             {damaged, "damaged", "not valid JSON", "the title does not list it; the game keeps it aside"},
             {folderAtSlot, "damaged", "", "the title does not list it; the game keeps it aside"},
             {"usrsettx.unreadable.1", "not read", "a damaged save file kept aside"},
             {"zvsfis.tmp-1-2", "not read", "an unfinished write"},
             {"evil\x1b[2Jname", "not read", "not a save file of the game"},
         }) {
        ASSERT_TRUE(files.contains(c.file)) << c.file;
        const nlohmann::json& value = files.at(c.file);
        ASSERT_TRUE(value.contains(c.key)) << c.file << ": " << value;
        EXPECT_NE(value.at(c.key).get<std::string>().find(c.within), std::string::npos) << c.file << ": " << value;
        if (std::string(c.key) != "not read") EXPECT_TRUE(value.contains("fallback")) << c.file << ": " << value;
        if (c.fallback)
            EXPECT_NE(value.value("fallback", "").find(c.fallback), std::string::npos) << c.file << ": " << value;
    }
    EXPECT_EQ(files.size(), 13u) << "every file of the folder is keyed once: " << files.dump();

    // A data folder without saves, and one that is a file: still one document, or nothing but the error.
    std::filesystem::remove_all(SaveFolder());
    const CommandResult empty = Show(true);
    EXPECT_EQ(empty.code, 0);
    EXPECT_TRUE(nlohmann::json::parse(empty.out).at("files").at("zvsfis").contains("missing")) << empty.out;
    std::ofstream(SaveFolder()) << "not a folder";
    const CommandResult file = Show(true);
    EXPECT_EQ(file.code, 1);
    EXPECT_EQ(file.out, "");
    EXPECT_NE(file.err.find("is a file, not a folder"), std::string::npos) << file.err;
}

// Guards the plain listing: two calls over the same files print the same text (no id made anew by the reading),
// the slots come first in words a player knows (the difficulty by name, the play time in hours, minutes and
// seconds, why the slot was saved), the device records each in a line saying what they are, and no stored record.
TEST_F(SavesShowTest, ThePlainListingIsStableAndDescribesTheSlotsFirst) {
    const std::string id = SlotWithAllies();
    const CommandResult first = Show(false);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(Show(false).out, first.out) << "two listings of the same files differ";
    const std::string& out = first.out;
    // The play time is the wall time the slot was played before its save: a second or more on a loaded machine.
    const std::string head = "slots, newest first:\n1. \"Hacas\", level 1, NORMAL, play time ";
    const std::size_t slots = out.find(head);
    EXPECT_NE(slots, std::string::npos) << out;
    if (slots != std::string::npos)
        EXPECT_TRUE(std::regex_search(out.substr(slots + head.size()), std::regex(R"(^[0-9]+ s, in )"))) << out;
    EXPECT_LT(std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(slots, out.size())), '\n'), 3)
        << out;
    EXPECT_NE(out.find(" after allies were hired\n   file " + SaveSlotInfo::SlotFileName(id)), std::string::npos)
        << out;
    EXPECT_NE(out.find("  allies                  FantasyGoblin (wizard) level 12, FantasySkeleton (wizard) level 20"),
              std::string::npos)
        << out;
    for (const char* line : {"  the slot index (zvsfis): 1 slot(s) listed\n",
                             "  the help messages shown (ztlhlpmsgs): missing (no help message was shown yet; normal",
                             "  the purchase record (ztalmusics): missing (nothing was bought or earned yet"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_LT(out.find("allies  "), out.find("device records:"));
    EXPECT_EQ(out.find("\"sgxss\""), std::string::npos) << "a stored record in the plain listing";
    EXPECT_EQ(out.find('{'), std::string::npos) << out;
}

// Guards the smallest index a hand can write (an id and a hero's name past the bound, nothing else): its line says
// the name as the game cuts it, where and when in words (not a blank and year 1), and the cut among the index's
// notes.
TEST_F(SavesShowTest, AHandWrittenIndexEntryReadsInWords) {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / "zvsfis")
        << R"({"sgxss":[{"ssid":"0f8fad5b-d9cb-469f-a165-70867728950e","shh":{"nmx":"WWWWWWWWWWWWWWWWWWWWX"}}]})";
    const CommandResult shown = Show(false);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("\n1. \"WWWWWWWWWWWWWWWWWWWW\", level 1, NORMAL, play time 0 s, in no location, saved "
                             "at no date as a new slot\n"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("the hero name of 21 characters reads as \"WWWWWWWWWWWWWWWWWWWW\""), std::string::npos)
        << shown.out;
}

// Guards the cost of a listing in slots: each slot file's view used to read the whole index again, and with it
// every slot file it does not list, so that 401 slots took minutes. The index is read once: the line it logs for
// each unlisted slot file is logged once.
TEST_F(SavesShowTest, TheIndexAndItsUnlistedSlotFilesAreReadOnce) {
    const std::string id = SlotWithAllies();
    std::ifstream in(SaveFolder() / SaveSlotInfo::SlotFileName(id));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_NE(text.find(id), std::string::npos);
    for (const char* other : {"0f8fad5b-d9cb-469f-a165-70867728950e", "22222222-2222-4222-a222-222222222222",
                              "33333333-3333-4333-a333-333333333333"}) {
        std::string copy = text;
        copy.replace(copy.find(id), id.size(), other);
        std::ofstream(SaveFolder() / SaveSlotInfo::SlotFileName(other)) << copy;
    }
    const CommandResult shown = Show(false);
    ASSERT_EQ(shown.code, 0) << shown.err;
    std::size_t lines = 0;
    for (std::size_t at = shown.err.find("was listed nowhere"); at != std::string::npos;
         at = shown.err.find("was listed nowhere", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << shown.err;
}

}  // namespace
}  // namespace kvl
