/*
 * Plants damaged or oversized save files, links and folders, then starts the game over them in a
 * memory-limited child process. Each HostileCase sets up the folders and names the files that must
 * be reported, the state expected after start-up and a text the log must hold. The parent compares
 * folder snapshots to show that start-up changed nothing. For cases with damaged files it then
 * loads the same files itself, saves twice and checks that each original was moved aside exactly
 * once. Snapshots are taken in a fixed order around these steps, so moving one changes what is
 * proved.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/saves/EncryptionHelper.h"
#include "core/saves/StorageEngine.h"
#include "engine/runtime/Debug.h"
#include "services/store/GamePurchasedItems.h"
#include "support/BoundedChild.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Far below what the faults took (gigabytes), with room for the sanitizers' own bookkeeping.
constexpr std::uint64_t kMemoryLimitKb = 768 * 1024;

// Wraps the inner text in that many lists: depth 3 around x gives [[[x]]].
std::string Nested(int depth, std::string_view inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner) +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The purchase record is stored encrypted, so hostile JSON has to be encrypted properly first;
// otherwise the decryption would fail and the parser would not see it. It uses whatever key is in
// force at the call.
std::string Enciphered(std::string_view text) {
    auto bytes = EncryptionHelper::EncryptToBytes_Aes(text);
    return std::string(bytes.begin(), bytes.end());
}

// One entry of a folder as it stands: its kind, and its bytes or where it links to.
std::string Describe(const fs::path& path) {
    struct stat info {};
    // lstat looks at the link itself and not at its target, so a link, even one pointing nowhere,
    // is told apart from a file.
    if (::lstat(path.c_str(), &info) != 0) return "absent";
    if (S_ISLNK(info.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(info.st_mode)) return "folder";
    // Anything above 8 MiB is described by size alone, which keeps the 200 MiB sparse file from
    // being read into memory.
    if (info.st_size > (8 << 20)) return "file of " + std::to_string(info.st_size) + " bytes";
    std::ifstream in(path, std::ios::binary);
    return "file: " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists one level only: a subfolder appears as a single entry, without its contents. If the folder
// cannot be opened, the error code takes the failure and the map is empty.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        entries[entry.path().filename().string()] = Describe(entry.path());
    return entries;
}

// A case with no damaged files and no expected text demands a start-up without any error line;
// giving a text lifts that demand, since an error is then expected.
struct HostileCase {
    const char* name;
    // Sets up the save folder (and the outside folder, for links).
    std::function<void(const fs::path& saves, const fs::path& outside)> plant;
    // The files the game must find damaged: each falls back, is logged, and is moved aside at its next save.
    std::vector<std::string> damaged;
    // What the game must have read (checked in the child after start-up).
    std::function<bool()> readAsExpected = [] { return true; };
    // A text every start-up log must hold (besides the damage lines).
    const char* logged = nullptr;
};

// The temporary stream closes at the end of the statement, so the file is complete when the
// function returns.
void Put(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A slot index of one entry, with the members given.
std::string IndexOf(const std::string& members, const std::string& hero = "{\"chl\":1}") {
    // The extra members follow the hero directly and so must begin with a comma: ,"ssdf":3 yields
    // an entry with ssid, shh and ssdf.
    return std::string("{\"sgxss\":[{\"ssid\":\"") + kGuid + "\",\"shh\":" + hero + members + "}]}";
}

std::vector<HostileCase> Cases() {
    // The first two cases share one bound of 64, and the surrounding object counts as a level: 63
    // lists inside it make 64 and are read, 64 lists make 65 and are refused. This string is far
    // beyond that; the case below captures it by value because the lambda outlives this function.
    const std::string deep = Nested(80000);
    return {
        {"nesting at the bound is read",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"xx\":" + Nested(63) + ",\"qg\":1}"); },
         {},
         [] { return ZTContext::Settings->QualityGeneral == 1; }},
        {"nesting past the bound",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"xx\":" + Nested(64) + ",\"qg\":1}"); },
         {"usrsettx"},
         [] { return ZTContext::Settings->QualityGeneral == 2; },
         "nested deeper than 64"},
        {"80000 nested lists in every record file",
         [deep](const fs::path& s, const fs::path&) {
             for (const char* file : {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs"}) Put(s / file, deep);
             // Here the nesting sits inside a valid cipher text, so it is the parsing and not the
             // decryption that has to refuse it.
             Put(s / "ztalmusics", Enciphered("{\"te\":" + deep + "}"));
         },
         {"usrsettx", "zvsfis", "stssher", "ztlhlpmsgs", "ztalmusics"}},
        {"a file past the size bound is not read",
         [](const fs::path& s, const fs::path&) {
             // Extending an empty file gives it a length of 200 MiB without storing any data, so a
             // reader that loaded it whole would still need all that memory.
             int fd = ::open((s / "ztlhlpmsgs").c_str(), O_WRONLY | O_CREAT, 0644);
             (void)::ftruncate(fd, 200 << 20);  // sparse: costs no disk
             ::close(fd);
         },
         {"ztlhlpmsgs"},
         [] { return ZTContext::HelpMsgs->DisplayedMessagesCodes.empty(); },
         "more than the"},
        {"a huge string member is logged as a short prefix",
         [](const fs::path& s, const fs::path&) {
             // The value is a 3 MiB text where an integer belongs. The log has to quote its
             // beginning, while the child's limit of 2000 characters per line fails if more than a
             // short piece is quoted.
             Put(s / "usrsettx", "{\"qg\":\"" + std::string(3 << 20, 'A') + "\"}");
         },
         {"usrsettx"},
         [] { return ZTContext::Settings->QualityGeneral == 2; },
         "member \"qg\": expected an integer, found the text \"AAAA"},
        {"a slot index of 200000 entries",
         [](const fs::path& s, const fs::path&) {
             std::string index = "{\"sgxss\":[";
             // The comma goes before every entry but the first. At 10 bytes an entry plus commas,
             // the index is only about 2.2 MB, yet the whole list is refused and no slot is kept.
             for (int i = 0; i < 200000; ++i) index += i ? ",{\"shh\":{}}" : "{\"shh\":{}}";
             Put(s / "zvsfis", index + "]}");
         },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); }},
        {"a play time past 2^63 - 1",
         [](const fs::path& s, const fs::path&) {
             // As a double this number rounds to 2^63, one more than the largest signed 64-bit
             // value, so a range check done after rounding has to exclude 2^63 itself.
             Put(s / "zvsfis", std::string("{\"sgxss\":[{\"ssid\":\"") + kGuid +
                                   "\",\"shh\":{},\"sstptt\":9.223372036854775807e18}]}");
         },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); },
         "member \"sstptt\": expected an integer in range"},
        {"an enumeration number past its type",
         [](const fs::path& s, const fs::path&) {
             // The number is above 2^43 and does not fit in 32 bits; cut down to a smaller type it
             // could pass for a valid value, so it has to be refused before any conversion.
             Put(s / "zvsfis",
                 std::string("{\"sgxss\":[{\"ssid\":\"") + kGuid + "\",\"shh\":{},\"st\":9999999999999}]}");
         },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); },
         "member \"st\""},
        {"a float past the float range",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"ccs\":1e300}"); },
         {"usrsettx"},
         [] { return ZTContext::Settings->CameraSensitivity == 0; },
         "member \"ccs\""},
        {"negative gems read as zero",
         [](const fs::path& s, const fs::path&) { Put(s / "ztalmusics", Enciphered("{\"ky\":-5,\"tf\":true}")); },
         {"ztalmusics"},
         [] { return ZTContext::PlayerGems() == 0 && ZTContext::PurchasedItems->HasLikedFacebook; },
         "the gem balance -5 reads as 0"},
        {"links planted at the old temporary names",
         [](const fs::path& s, const fs::path& o) {
             // The broken settings make the next save move this file aside. The two links lead to
             // a file outside, so writing through either name would change its text and show in
             // the outside snapshot.
             Put(s / "usrsettx", "{broken");
             Put(o / "victim", "outside");
             fs::create_symlink(o / "victim", s / "usrsettx.unreadable.tmp");
             fs::create_symlink(o / "victim", s / "usrsettx.tmp");
         },
         {"usrsettx"}},
        {"a save file that is a link",
         [](const fs::path& s, const fs::path& o) {
             // The target is valid JSON with quality 1, so reading 2 afterwards proves that the
             // link was not followed. The second link has no target and must still be reported as
             // a link, not treated as a missing file.
             Put(o / "victim", "{\"qg\":1}");
             fs::create_symlink(o / "victim", s / "usrsettx");
             fs::create_symlink(o / "missing", s / "stssher");
         },
         {"usrsettx", "stssher"},
         [] { return ZTContext::Settings->QualityGeneral == 2; },
         "is a link"},
        {"a save file that is a folder",
         [](const fs::path& s, const fs::path&) { fs::create_directories(s / "ztlhlpmsgs" / "inner"); },
         {"ztlhlpmsgs"},
         [] { return true; },
         "is not a plain file"},
        {"rescued copies already there",
         [](const fs::path& s, const fs::path&) {
             // Both of the names below are already taken, so the new copy needs another one, and
             // the two earlier rescues must keep their contents.
             Put(s / "usrsettx", "{broken");
             Put(s / "usrsettx.unreadable", "first rescue");
             Put(s / "usrsettx.unreadable.1", "second rescue");
         },
         {"usrsettx"}},
        {"a settings file of 4 MiB of distinct member names is read",
         [](const fs::path& s, const fs::path&) {
             std::string text = "{\"qg\":1";
             // Fills the file almost up to the size bound. One more member such as ,"k123456":0
             // takes 12 bytes, so stopping 32 bytes short leaves room for the last one and the
             // closing brace.
             for (int i = 0; text.size() < StorageEngine::MaxFileSize - 32; ++i)
                 text += ",\"k" + std::to_string(i) + "\":0";
             Put(s / "usrsettx", text + "}");
         },
         {},
         [] { return ZTContext::Settings->QualityGeneral == 1; }},
        {"records of 30000 distinct member names are read, a slot file among them",
         [](const fs::path& s, const fs::path&) {
             std::string keys;
             // Each member starts with a comma, so the run can be appended after the first real
             // member of any of these records.
             for (int i = 0; i < 30000; ++i) keys += ",\"k" + std::to_string(i) + "\":" + std::to_string(i % 7);
             Put(s / "zvsfis", "{\"sgxss\":[]" + keys + "}");
             Put(s / "stssher", "{\"Quests\":[]" + keys + "}");
             Put(s / "ztlhlpmsgs", "{\"DisplayedMessagesCodes\":[\"HelpGame01Move\"]" + keys + "}");
             // The index written above is empty, but this slot file exists. Start-up is expected
             // to enter it in the list, which is why one slot is counted and the log says it is
             // listed again.
             Put(s / (std::string("zvss_") + kGuid + ".ztss"),
                 std::string("{\"sd\":\"") + kGuid + "\",\"hr\":{\"chl\":2}" + keys + "}");
         },
         {},
         [] {
             return ZTContext::HelpMsgs->DisplayedMessagesCodes.size() == 1 &&
                    ZTContext::Slots->SavedSlotsInfos.size() == 1;
         },
         "is listed again"},
        {"negative settings values",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"qs\":-3,\"rrc\":1}"); },
         {"usrsettx"},
         [] { return ZTContext::Settings->QualityShadows == 2 && ZTContext::Settings->ReviewRunCounter == 0; },
         "member \"qs\": -3 is outside the game's range"},
        {"a negative general quality",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"qg\":-1,\"rrc\":1}"); },
         {"usrsettx"},
         [] { return ZTContext::Settings->QualityGeneral == 2 && ZTContext::Settings->ReviewRunCounter == 0; },
         "member \"qg\": -1 is outside the game's range"},
        {"a general quality above high",
         [](const fs::path& s, const fs::path&) { Put(s / "usrsettx", "{\"qg\":3,\"rrc\":1}"); },
         {"usrsettx"},
         [] { return ZTContext::Settings->QualityGeneral == 2 && ZTContext::Settings->ReviewRunCounter == 0; },
         "member \"qg\": 3 is outside the game's range"},
        {"a negative death count",
         [](const fs::path& s, const fs::path&) {
             // One value out of range discards the whole record: the quest is not kept with a
             // corrected count, and the list comes back empty.
             Put(s / "stssher", "{\"Quests\":[{\"qid\":\"UND_P01\",\"xa\":-1}]}");
         },
         {"stssher"},
         [] { return ZTContext::Stats->Quests.empty(); },
         "member \"xa\": -1 is outside the game's range"},
        {"an index entry of difficulty 99",
         [](const fs::path& s, const fs::path&) { Put(s / "zvsfis", IndexOf(",\"ssdf\":99")); },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); },
         "member \"ssdf\": 99 is outside"},
        {"an index entry of negative play time",
         [](const fs::path& s, const fs::path&) { Put(s / "zvsfis", IndexOf(",\"sstptt\":-5")); },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); },
         "member \"sstptt\": -5 is outside"},
        {"an index hero of level 1000000",
         [](const fs::path& s, const fs::path&) { Put(s / "zvsfis", IndexOf("", "{\"chl\":1000000}")); },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.empty(); },
         "member \"shh\": 1000000 is outside"},
        {"an index listing one slot twice",
         [](const fs::path& s, const fs::path&) {
             // The repeated entry is dropped and the first use of the id stays, so one slot
             // remains. The file still counts as damaged and is moved aside at its next save.
             std::string entry = std::string("{\"ssid\":\"") + kGuid + "\",\"shh\":{\"chl\":1}}";
             Put(s / "zvsfis", "{\"sgxss\":[" + entry + "," + entry + "]}");
         },
         {"zvsfis"},
         [] { return ZTContext::Slots->SavedSlotsInfos.size() == 1; },
         "is listed twice"},
        {"a sound index is read",
         [](const fs::path& s, const fs::path&) { Put(s / "zvsfis", IndexOf(",\"ssdf\":3,\"sstptt\":5")); },
         {},
         [] { return ZTContext::Slots->SavedSlotsInfos.size() == 1; }},
        {"an empty slot index",
         [](const fs::path& s, const fs::path&) { Put(s / "zvsfis", ""); },
         {"zvsfis"},
         [] { return true; },
         "the file holds no record"},
    };
}

class HostileSaveFilesTest : public StateGuardTest {
protected:
    // Both folders must exist before a case plants anything, as creating a file or link does not
    // create its parent.
    void SetUp() override {
        fs::create_directories(SaveFolder());
        fs::create_directories(Outside());
    }
    // Holds the targets of planted links. Comparing it before and after shows whether anything was
    // written through one.
    fs::path Outside() const { return folder_ / "outside"; }

    // Saves all five records, whichever file a case damaged, so one routine serves every case.
    void SaveEverything() {
        ZTContext::Settings->Save();
        ZTContext::Slots->Save();
        ZTContext::Stats->Save();
        ZTContext::HelpMsgs->Save();
        ZTContext::PurchasedItems->Save();
    }
};

// Guards against damaged and hostile save files crashing start-up, taking unbounded memory, being followed or
// overwritten, or falling back silently; and against start-up writing anything at all.
TEST_F(HostileSaveFilesTest, EveryCaseFallsBackLoggedWithinBoundsAndKeepsTheOriginals) {
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Cases share the two folders, so both are emptied first; a rescued copy left by the case
        // before would be counted as this one's.
        fs::remove_all(SaveFolder());
        fs::remove_all(Outside());
        fs::create_directories(SaveFolder());
        fs::create_directories(Outside());
        c.plant(SaveFolder(), Outside());
        // Taken after planting and before start-up, so any later difference was made by the game.
        auto before = Snapshot(SaveFolder());
        auto outsideBefore = Snapshot(Outside());

        // The return value becomes the child's exit code, and a crash or excessive memory use ends
        // the child and not the test run. What it loads stays in its own process, so the parent
        // has to start up again below.
        ChildOutcome outcome = RunBounded(kMemoryLimitKb, [&] {
            std::vector<std::string> errors;
            // Subscribed before Initialize, because the messages to be checked are logged during
            // start-up.
            Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
                if (type == LogType::Error) errors.push_back(line);
            });
            ZTContext::Initialize();
            // The first failed check decides the exit code, so a wrong reading hides later logging
            // faults; the message of the exit code check below lists the meanings.
            if (!c.readAsExpected()) return 10;
            for (const std::string& line : errors)
                if (line.size() > 2000) return 11;  // no log line quotes a whole value
            auto holds = [&](const std::string& text) {
                for (const std::string& line : errors)
                    if (line.find(text) != std::string::npos) return true;
                return false;
            };
            if (c.logged && !holds(c.logged)) return 12;
            // Every damaged file has to be named in an error of its own; one general message would
            // not be enough.
            for (const std::string& file : c.damaged)
                if (!holds("kvl2svs/" + file + " is left as it is")) return 13;
            // Files that are read without complaint must leave the error log empty, so a false
            // alarm is a failure too.
            if (c.damaged.empty() && !c.logged && !errors.empty()) return 14;
            return 0;
        });
        EXPECT_FALSE(outcome.overLimit) << "peak " << outcome.peakKb << " kB";
        EXPECT_TRUE(outcome.exited) << "signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 0) << "10: read wrongly, 11: a long log line, 12/13: fallback not logged, "
                                          "14: an error logged for a sound file";
        EXPECT_EQ(Snapshot(SaveFolder()), before) << "start-up wrote or changed a file";
        EXPECT_EQ(Snapshot(Outside()), outsideBefore);

        // The first save over each damaged file moves it aside whole; a second save keeps no second copy.
        if (c.damaged.empty() || outcome.exitCode != 0) continue;
        // Drops what the parent still holds, so that Initialize reads the planted files afresh, as
        // the child did.
        ZTContext::Reset();
        ZTContext::Initialize();
        SaveEverything();
        // By now each damaged name holds a newly written plain file, so this save has nothing to
        // move aside and must not add another copy.
        SaveEverything();
        auto after = Snapshot(SaveFolder());
        for (const std::string& file : c.damaged) {
            int copies = 0;
            std::string kept;
            for (const auto& [name, what] : after) {
                // rfind with position 0 is a prefix test. The final dot leaves out the planted
                // name without a number, and the check against the first snapshot leaves out a
                // planted numbered one, so only copies made by these saves are counted.
                if (name.rfind(file + ".unreadable.", 0) == 0 && !before.count(name)) {
                    ++copies;
                    kept = what;
                }
            }
            EXPECT_EQ(copies, 1) << file;
            // Compares descriptions, so a link must have been moved as the same link and a folder
            // as a folder, while a file must keep its bytes.
            EXPECT_EQ(kept, before[file]) << file << " was not kept as it was";
            // The name now has to belong to a real file: a link or folder in its place would be
            // described differently.
            EXPECT_EQ(after[file].rfind("file: ", 0), 0u) << file << " is not a plain file after the save";
        }
        // Rescued copies that were there before the saves must still have their old contents, so a
        // new copy may not take over their names.
        for (const auto& [name, what] : before)
            if (name.find(".unreadable") != std::string::npos) EXPECT_EQ(after[name], what) << name;
        EXPECT_EQ(Snapshot(Outside()), outsideBefore) << "a save wrote through a link";
        // Leaves no loaded state behind for the next case, whose files are planted under the same
        // names.
        ZTContext::Reset();
    }
}

}  // namespace
}  // namespace kvl::testing
