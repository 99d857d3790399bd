#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/saves/StorageEngine.h"
#include "engine/runtime/Engine.h"
#include "platform/libraries/ZipArchive.h"
#include "platform/services/LocalCloudFileStore.h"
#include "services/online/CloudSavesRestore.h"

namespace kvl::testing {
namespace {

// A store whose requests finish, well or badly, only when the test says.
class ScriptedStore : public CloudFileStore {
public:
    bool IsSignedIn() const override { return true; }
    std::shared_ptr<CloudSaveOperation> SaveAsync(const std::string& key, std::vector<std::uint8_t> bytes) override {
        keys.push_back(key);
        saved = std::move(bytes);
        pending = std::make_shared<CloudSaveOperation>();
        return pending;
    }
    std::vector<std::string> keys;
    std::vector<std::uint8_t> saved;
    std::shared_ptr<CloudSaveOperation> pending;
};

class CloudUploadTest : public GameStateTest {
protected:
    CloudUploadTest() : engine(EngineSettings{30.0f, 1}) { NewGame(); }
    std::filesystem::path Archive() const { return folder_ / "kvl2cloudsvs.zip"; }
    std::map<std::string, std::vector<std::uint8_t>> FolderFiles() const {
        std::map<std::string, std::vector<std::uint8_t>> files;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            files[entry.path().filename().string()] =
                StorageEngine::ReadFileBytes("kvl2svs", entry.path().filename().string(), 64u << 20);
        return files;
    }
    Engine engine;
};

// Guards the upload to the local store: the archive holds exactly the save folder's files at its root, it
// reaches the store's folder under the fixed key, and the local archive goes once the store has it.
TEST_F(CloudUploadTest, ArchiveOfTheSaveFolderReachesTheLocalStore) {
    auto store = std::make_shared<LocalCloudFileStore>([](std::string_view name, const std::vector<std::uint8_t>& b) {
        StorageEngine::WriteFile(LocalCloudFileStore::FolderName, name, b);
    });
    store->SetSignedIn(true);
    ZTContext::CloudStore = store;
    StorageEngine::WriteFile("", "kvl2cloudsvs.zip", "an old archive");
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, true);
    ASSERT_TRUE(Logged("Saving zip to cloud... KelvarQuestLegends2"));
    EXPECT_FALSE(Logged("***Cloud save completed.***")) << "the store's answer comes on a later frame";
    engine.RunFrames(2);
    EXPECT_TRUE(Logged("Deleting zip..."));
    EXPECT_TRUE(Logged("***Cloud save completed.***"));
    EXPECT_FALSE(std::filesystem::exists(Archive()));

    auto stored = StorageEngine::ReadFileBytes("kvl2cloud", "KelvarQuestLegends2");
    auto entries = ZipArchive::ReadEntries(stored);
    auto files = FolderFiles();
    EXPECT_EQ(entries, files);
    EXPECT_TRUE(entries.count("zvsfis"));
    EXPECT_TRUE(entries.count("zvss_" + ZTContext::Slot->SlotId + ".ztss"));
}

// The date and time fields of every entry, from each local header and each central directory record, as the
// archive holds them (little-endian: time, then date).
std::vector<std::pair<int, int>> EntryDates(const std::vector<std::uint8_t>& zip) {
    const auto u16 = [&zip](std::size_t at) { return zip[at] | (zip[at + 1] << 8); };
    const auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    std::vector<std::pair<int, int>> dates;
    for (std::size_t at = 0; at + 46 <= zip.size(); ++at) {
        if (u32(at) == 0x04034b50) dates.emplace_back(u16(at + 10), u16(at + 12));
        if (u32(at) == 0x02014b50) dates.emplace_back(u16(at + 12), u16(at + 14));
    }
    return dates;
}

// Guards the backup's repeatability: its entries are dated by the game's clock, whatever the machine's clock and
// the files' own times, so two runs of one seed upload the same bytes; a later game time dates them later.
TEST_F(CloudUploadTest, TheArchiveIsDatedByTheGamesClock) {
    const std::string saves = SaveFolder().string();
    struct Case {
        DateTime clock;
        int time, date;
    };
    for (const Case& c : {Case{DateTime::FromParts(2026, 1, 1), 0, (46 << 9) | (1 << 5) | 1},
                          Case{DateTime::FromParts(2026, 3, 1, 12, 34, 57, 0, 120), (12 << 11) | (34 << 5) | 28,
                               (46 << 9) | (3 << 5) | 1},
                          Case{DateTime::FromParts(1975, 6, 1), 0, (1 << 5) | 1}}) {
        Clock::SetFixed(c.clock);
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            std::filesystem::last_write_time(
                entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
        const std::vector<std::uint8_t> first = ZipArchive::ZipFolder(saves);
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now());
        const std::vector<std::uint8_t> again = ZipArchive::ZipFolder(saves);
        EXPECT_EQ(first, again) << c.clock.ToIso8601();
        const auto dates = EntryDates(first);
        EXPECT_EQ(dates.size(), 2 * FolderFiles().size());
        for (const auto& [time, date] : dates) {
            EXPECT_EQ(time, c.time) << c.clock.ToIso8601();
            EXPECT_EQ(date, c.date) << c.clock.ToIso8601();
        }
    }
}

// Guards a signed-out player: nothing is zipped, nothing is stored.
TEST_F(CloudUploadTest, SignedOutUploadsNothing) {
    ZTContext::SaveSlotsOnTheCloud();  // the default store: nobody signed in
    engine.RunFrames(2);
    EXPECT_TRUE(Logged("Cloud saves skipped, user not signed in"));
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "kvl2cloud"));
}

// Guards the failures of the store: each kind is logged (validation with its details), the archive stays for
// the next upload, and the game goes on.
TEST_F(CloudUploadTest, StoreFailuresAreLoggedAndKeepTheArchive) {
    auto store = std::make_shared<ScriptedStore>();
    ZTContext::CloudStore = store;
    struct Case {
        CloudStoreFailure kind;
        const char* detailLine;
    };
    const Case cases[] = {{CloudStoreFailure::Validation, " -- Details: KelvarQuestLegends2 -- size -- too large"},
                          {CloudStoreFailure::RateLimit, nullptr},
                          {CloudStoreFailure::Other, nullptr}};
    for (const auto& c : cases) {
        lines_.clear();
        ZTContext::SaveSlotsOnTheCloud();
        ASSERT_TRUE(store->pending);
        engine.RunFrames(2);
        EXPECT_FALSE(Logged("Cloud save error")) << "still waiting";
        store->pending->Complete(CloudStoreError{c.kind, "refused", {{"KelvarQuestLegends2", "size", {"too large"}}}});
        engine.RunFrames(2);
        EXPECT_TRUE(Logged("Cloud save error: refused"));
        EXPECT_EQ(Logged(" -- Details: "), c.detailLine != nullptr);
        if (c.detailLine) EXPECT_TRUE(Logged(c.detailLine));
        EXPECT_TRUE(std::filesystem::exists(Archive()));
        EXPECT_FALSE(Logged("***Cloud save completed.***"));
    }
    EXPECT_EQ(store->keys.size(), 3u);
    EXPECT_EQ(ZipArchive::ReadEntries(store->saved), FolderFiles());
}

// Guards the routine's own failures: a save folder that cannot be zipped, or an archive already gone at the
// end, is logged and the game goes on.
TEST_F(CloudUploadTest, ZipErrorsAndAMissingArchiveDoNotEndTheGame) {
    auto store = std::make_shared<ScriptedStore>();
    ZTContext::CloudStore = store;
    ZTContext::SaveSlotsOnTheCloud();
    std::filesystem::remove(Archive());  // gone before the store answers
    store->pending->Complete();
    engine.RunFrames(2);
    EXPECT_TRUE(Logged("***Cloud save completed.***"));

    store->pending.reset();
    std::filesystem::remove_all(SaveFolder());
    ZTContext::SaveSlotsOnTheCloud();
    engine.RunFrames(2);
    EXPECT_TRUE(Logged("Cloud save error: no such folder"));
    EXPECT_FALSE(store->pending) << "nothing reached the store";
}

// Guards backups the restore would never use: a folder of more files than the restore takes used to be uploaded,
// and one whose archive passed a save file's size was never uploaded and stayed in the data folder. What is
// uploaded is what the restore takes, read back whole; what it would refuse is neither uploaded nor left behind.
TEST_F(CloudUploadTest, TheUploadTakesWhatTheRestoreTakes) {
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* refusal;  // null: uploaded
    };
    const Case cases[] = {
        {"a file past a save file's size, incompressible",
         [&] {
             std::string bytes(StorageEngine::MaxFileSize + (1u << 20), '\0');
             std::uint64_t x = 88172645463325252ull;
             for (char& c : bytes) {
                 x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                 c = static_cast<char>(x);
             }
             std::ofstream(SaveFolder() / "zvsfis.unreadable.1", std::ios::binary) << bytes;
         },
         nullptr},
        {"more files than the restore takes",
         [&] {
             for (std::size_t i = 0; i <= CloudSavesRestore::MaxEntries; ++i)
                 std::ofstream(SaveFolder() / ("extra" + std::to_string(i))) << i;
         },
         "the archive holds too many entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(SaveFolder());
        NewGame();
        c.plant();
        auto store = std::make_shared<ScriptedStore>();
        ZTContext::CloudStore = store;
        lines_.clear();
        ZTContext::SaveSlotsOnTheCloud();
        if (c.refusal) {
            EXPECT_TRUE(Logged(std::string("Cloud save error: ") + c.refusal));
            EXPECT_FALSE(store->pending) << "a backup the restore refuses was uploaded";
            EXPECT_FALSE(std::filesystem::exists(Archive()));
            continue;
        }
        ASSERT_TRUE(store->pending) << "the backup was not uploaded";
        EXPECT_EQ(ZipArchive::ReadEntries(store->saved), FolderFiles());
        store->pending->Complete();
        engine.RunFrames(2);
        EXPECT_FALSE(std::filesystem::exists(Archive()));
    }
}

// Guards the local store's refusals: a signed-out player and a key that is not a plain name are validation
// failures with their detail, a failed write is another failure; nothing is written for a refusal.
TEST(LocalCloudFileStoreTest, RefusalsAndFailures) {
    int writes = 0;
    bool failWrite = false;
    LocalCloudFileStore store([&](std::string_view, const std::vector<std::uint8_t>&) {
        ++writes;
        if (failWrite) throw std::runtime_error("disk full");
    });
    auto signedOut = store.SaveAsync("KelvarQuestLegends2", {1, 2});
    ASSERT_TRUE(signedOut->IsDone());
    ASSERT_TRUE(signedOut->Error());
    EXPECT_EQ(signedOut->Error()->Kind, CloudStoreFailure::Validation);
    store.SetSignedIn(true);
    for (const char* key : {"", "..", "../outside", "a/b"}) {
        auto refused = store.SaveAsync(key, {1});
        ASSERT_TRUE(refused->Error()) << key;
        EXPECT_EQ(refused->Error()->Kind, CloudStoreFailure::Validation);
        ASSERT_EQ(refused->Error()->Details.size(), 1u);
        EXPECT_EQ(refused->Error()->Details[0].Field, "key");
    }
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(store.SaveAsync("KelvarQuestLegends2", {1})->Error());
    failWrite = true;
    auto failed = store.SaveAsync("KelvarQuestLegends2", {1});
    ASSERT_TRUE(failed->Error());
    EXPECT_EQ(failed->Error()->Kind, CloudStoreFailure::Other);
    EXPECT_EQ(failed->Error()->Message, "disk full");
    EXPECT_EQ(writes, 2);
}

// Guards against temporaries of interrupted saves piling up and going into every upload (until the game's own
// backup holds more entries than a restore takes): the first write of the folder removes every temporary whose
// writer cannot be running (ended, an id reused since, another boot, a malformed name), keeps those of a
// writer that may be (a save under way), and no upload ever holds one.
TEST_F(GameStateTest, StaleTemporariesAreRemovedAndNeverUploaded) {
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // This process's mark: "<pid>-<boot id>-<start time>".
    const std::string mark = StorageEngine::TemporaryMark();
    const std::string self = mark.substr(0, mark.find('-'));
    const std::string boot = mark.substr(self.size() + 1, mark.rfind('-') - self.size() - 1);
    const std::string start = mark.substr(mark.rfind('-') + 1);
    struct Case {
        std::string name;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"zvsfis.tmp-" + mark + "-9999", true},
        {"usrsettx.tmp-" + std::to_string(ended) + "-" + boot + "-" + start + "-3", false},
        {"usrsettx.tmp-1-" + boot + "-" + start + "-4", false},  // pid 1 is alive, but not the writer
        {"stssher.tmp-" + self + "-" + boot + "-" + std::to_string(std::stoull(start) + 1) + "-5", false},
        {"stssher.tmp-" + self + "-00000000000000000000000000000000-" + start + "-6", false},  // another boot
        {"usrsettx.tmp-" + self + "-7", false},  // the marking of older builds
        {"x.tmp-12-", false},
        {"usrsettx.tmp-notapid", false},
    };
    std::filesystem::create_directories(SaveFolder());
    for (const Case& c : cases) std::ofstream(SaveFolder() / c.name) << "partial";

    Engine engine(EngineSettings{30.0f, 1});
    auto store = std::make_shared<ScriptedStore>();
    ZTContext::CloudStore = store;
    NewGame();
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, true);
    engine.RunFrames(2);

    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(SaveFolder() / c.name), c.kept) << c.name;
    ASSERT_FALSE(store->saved.empty());
    auto entries = ZipArchive::ReadEntries(store->saved);
    EXPECT_TRUE(entries.count("zvsfis"));
    for (const auto& [name, bytes] : entries) EXPECT_FALSE(StorageEngine::IsTemporaryName(name)) << name;
}

}  // namespace
}  // namespace kvl::testing
