#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "ServicesTestSupport.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/SaveFolderSwap.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "platform/libraries/ZipArchive.h"
#include "platform/services/LocalCloudFileStore.h"
#include "services/online/CloudSavesRestore.h"
#include "support/BoundedChild.h"

namespace kvl {
namespace {

namespace fs = std::filesystem;

// One entry of a crafted archive.
struct Crafted {
    enum Kind { File, Folder, Link } kind = File;
    std::string name;
    std::string content;
    bool stored = false;  // no compression, so that a test can damage the content in place
};

// Builds an archive in memory with exactly the entries given, whatever their names.
std::vector<std::uint8_t> Craft(const std::vector<Crafted>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    zip_source_keep(memory);
    for (const Crafted& entry : entries) {
        zip_int64_t index;
        if (entry.kind == Crafted::Folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            void* data = std::malloc(entry.content.size() + 1);
            std::copy(entry.content.begin(), entry.content.end(), static_cast<char*>(data));
            zip_source_t* source = zip_source_buffer(archive, data, entry.content.size(), 1);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        }
        EXPECT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        if (entry.stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (entry.kind == Crafted::Link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    zip_close(archive);
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_source_stat(memory, &stat);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

// Replaces every occurrence of a text in the archive's bytes (names stand in both directories).
void Patch(std::vector<std::uint8_t>& bytes, const std::string& from, const std::string& to) {
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end();
         at += from.size())
        std::copy(to.begin(), to.end(), at);
}

// A running game with a saved slot, the local cloud store signed in, and a host for timed routines.
class CloudSavesRestoreTest : public testing::ServicesTest {
protected:
    CloudSavesRestoreTest() {
        auto store =
            std::make_shared<LocalCloudFileStore>([](std::string_view name, const std::vector<std::uint8_t>& bytes) {
                StorageEngine::WriteFile(LocalCloudFileStore::FolderName, name, bytes);
            });
        store->SetSignedIn(true);
        ZTContext::CloudStore = store;
        NewGame(ZTConsts::GameDifficulties::NORMAL, "Venli");
        engine.RunFrames(5);
    }

    // Every file under the data folder but the analytics events, by path, with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder_).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }

    bool RunRestore() {
        std::optional<bool> outcome;
        auto& host = GameObject::Create("Restore").AddComponent<Behaviour>();
        host.StartRoutine(CloudSavesRestore::RestoreSavedGames(ZTContext::CloudStore, [&](bool ok) { outcome = ok; }));
        engine.RunUntil([&] { return outcome.has_value(); }, 30);
        return outcome.value_or(false);
    }
};

// Guards the save folder against hostile or broken backups: each is refused whole, and the data folder is left
// byte-identical, with no temporary archive or staging folder behind.
TEST_F(CloudSavesRestoreTest, HostileArchivesLeaveTheSaveFolderUntouched) {
    const Crafted good{Crafted::File, "usrsettx", "{\"al\":\"it\"}"};
    std::vector<Crafted> many;
    for (int i = 0; i < 300; ++i) many.push_back({Crafted::File, "f" + std::to_string(i), "x"});
    std::vector<std::uint8_t> duplicate =
        Craft({good, {Crafted::File, "zvsfiX", "{}"}, {Crafted::File, "zvsfis", "{}"}});
    Patch(duplicate, "zvsfiX", "zvsfis");
    std::vector<std::uint8_t> damaged = Craft({good, {Crafted::File, "zvsfis", "GOODCONTENTGOODCONTENT", true}});
    Patch(damaged, "GOODCONTENT", "EVILCONTENT");
    std::vector<std::uint8_t> whole = Craft({good, {Crafted::File, "zvsfis", std::string(5000, 'z')}});
    std::vector<std::uint8_t> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));

    const std::string slotFile = SaveSlotInfo::SlotFileName(ZTContext::Slot->SlotId);
    json::Json other = json::Json::parse(StorageEngine::ReadFile("kvl2svs", slotFile));
    other["sd"] = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string otherSlot = other.dump();
    struct Row {
        std::string what;
        std::vector<std::uint8_t> archive;
    };
    const std::vector<Row> rows = {
        {"parent path", Craft({good, {Crafted::File, "../zvsfis", "{}"}})},
        {"nested parent path", Craft({good, {Crafted::File, "sub/../../zvsfis", "{}"}})},
        {"absolute path", Craft({good, {Crafted::File, "/tmp/zvsfis", "{}"}})},
        {"drive path", Craft({good, {Crafted::File, "C:\\zvsfis", "{}"}})},
        {"drive-relative name", Craft({good, {Crafted::File, "C:zvsfis", "{}"}})},
        {"backslash path", Craft({good, {Crafted::File, "a\\..\\..\\zvsfis", "{}"}})},
        {"subfolder", Craft({good, {Crafted::File, "sub/zvsfis", "{}"}})},
        {"folder entry", Craft({good, {Crafted::Folder, "sub", ""}})},
        {"link", Craft({good, {Crafted::Link, "zvsfis", "/etc/passwd"}})},
        {"exact duplicate", duplicate},
        {"case duplicate", Craft({good, {Crafted::File, "ZVSFIS", "{}"}, {Crafted::File, "zvsfis", "{}"}})},
        {"too many entries", Craft(many)},
        {"too large", Craft({good, {Crafted::File, "zvsfis", std::string(CloudSavesRestore::MaxTotalBytes + 1, '0')}})},
        {"empty archive", Craft({})},
        {"damaged content", damaged},
        {"truncated archive", truncated},
        {"not an archive", std::vector<std::uint8_t>(100, 7)},
        // Records the game's own loaders would find damaged: restored, they would replace readable local ones.
        {"unreadable slot file", Craft({good, {Crafted::File, slotFile, "{broken"}})},
        {"slot file of another slot", Craft({good, {Crafted::File, slotFile, otherSlot}})},
        {"settings past the size bound", Craft({{Crafted::File, "usrsettx", "{" + std::string(5 << 20, ' ') + "}"}})},
        {"unreadable slot index", Craft({good, {Crafted::File, "zvsfis", "[1,2"}})},
        {"unreadable purchase record", Craft({good, {Crafted::File, "ztalmusics", "not enciphered"}})},
    };
    const auto before = Snapshot();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(CloudSavesRestore::RestoreFromBytes(row.archive), std::exception);
        EXPECT_EQ(Snapshot(), before);
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_EQ(entry.path().filename().string().rfind("KVL", 0), std::string::npos) << entry.path();
    }
}

// Guards against a restore stopped between its two renames: the next start-up puts the save folder back before
// anything reads it, so that no later save recreates the folder and no later restore deletes the only copy, and
// removes the archive the restore downloaded.
TEST_F(CloudSavesRestoreTest, AStopBetweenTheRenamesIsRecoveredAtTheNextStart) {
    const auto before = Snapshot();
    const auto backup = Craft({{Crafted::File, "usrsettx", "{\"al\":\"it\"}"}});
    testing::ChildOutcome stopped = testing::RunBounded(1u << 20, [&] {
        SaveFolderSwap::BetweenRenames = [] { ::_exit(7); };
        CloudSavesRestore::RestoreFromBytes(backup);
        return 0;
    });
    ASSERT_EQ(stopped.exitCode, 7) << "the seam was not reached";
    ASSERT_FALSE(fs::exists(SaveFolder()));
    ASSERT_TRUE(fs::exists(folder_ / "kvl2svs.previous"));
    auto archives = [&] {
        int found = 0;
        for (const auto& entry : fs::directory_iterator(folder_))
            found += entry.path().filename().string().rfind("KVL", 0) == 0;
        return found;
    };
    ASSERT_EQ(archives(), 1) << "the stopped restore left no archive";

    ZTContext::Reset();
    ZTContext::Initialize();
    EXPECT_TRUE(Logged("A restore was interrupted"));
    auto after = Snapshot();
    for (const auto& [path, bytes] : before) EXPECT_EQ(after[path], bytes) << path;
    EXPECT_FALSE(fs::exists(folder_ / "kvl2svs.previous"));
    EXPECT_FALSE(fs::exists(folder_ / "kvl2svs.restoring"));
    EXPECT_EQ(archives(), 0) << "start-up left the stopped restore's archive";
    ASSERT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 1u);
}

// Guards the only whole copy: a save folder made again after such a stop (by a build that did not recover it)
// holds only what was saved since, so the previous folder is kept under a fresh name, never deleted.
TEST_F(CloudSavesRestoreTest, APreviousFolderThatIsTheOnlyWholeCopyIsKept) {
    const auto before = Snapshot();
    fs::rename(SaveFolder(), folder_ / "kvl2svs.previous");
    fs::create_directories(folder_ / "kvl2svs.restoring");
    StorageEngine::WriteFile("kvl2svs", "usrsettx", std::string("{}"));
    EXPECT_THROW(CloudSavesRestore::RestoreFromBytes(Craft({{Crafted::File, "sub/x", "{}"}})), std::exception);
    EXPECT_TRUE(Logged("is kept as"));
    for (const auto& [path, bytes] : before) {
        fs::path kept = fs::path("kvl2svs.previous.1") / fs::path(path).lexically_relative("kvl2svs");
        if (path.rfind("kvl2svs/", 0) == 0) EXPECT_EQ(Snapshot()[kept.string()], bytes) << path;
    }
    EXPECT_FALSE(fs::exists(folder_ / "kvl2svs.restoring"));
}

// Guards memory and the frame: a backup larger than any save folder's archive is refused before it is read.
TEST_F(CloudSavesRestoreTest, AnOversizedBackupIsRefusedUnread) {
    fs::create_directories(folder_ / LocalCloudFileStore::FolderName);
    const fs::path huge = folder_ / LocalCloudFileStore::FolderName / "KelvarQuestLegends2";
    std::ofstream(huge).close();
    fs::resize_file(huge, CloudSavesRestore::MaxArchiveBytes + 1);  // sparse: costs no disk
    const auto slots = ZTContext::Slots;
    EXPECT_FALSE(RunRestore());
    EXPECT_TRUE(Logged("Error restoring save files"));
    EXPECT_TRUE(Logged("more than " + std::to_string(CloudSavesRestore::MaxArchiveBytes)));
    EXPECT_EQ(ZTContext::Slots, slots);
}

// Guards against a restore stopped mid-swap: the save folder set aside is put back, never deleted.
TEST_F(CloudSavesRestoreTest, AnInterruptedSwapIsUndoneFirst) {
    const auto before = Snapshot();
    fs::rename(SaveFolder(), folder_ / "kvl2svs.previous");
    EXPECT_THROW(CloudSavesRestore::RestoreFromBytes(Craft({{Crafted::File, "sub/x", "{}"}})), std::exception);
    EXPECT_EQ(Snapshot(), before);
}

// Guards the routine's failure path: a refused backup is logged and reported, and the game state stays.
TEST_F(CloudSavesRestoreTest, ARefusedBackupIsLoggedAndReported) {
    StorageEngine::WriteFile(LocalCloudFileStore::FolderName, "KelvarQuestLegends2",
                             Craft({{Crafted::File, "../usrsettx", "{}"}}));
    auto slots = ZTContext::Slots;
    EXPECT_FALSE(RunRestore());
    EXPECT_TRUE(Logged("Error restoring save files"));
    EXPECT_EQ(ZTContext::Slots, slots);
}

// Guards the whole restore: the backup the slot save uploaded is chosen by its key, replaces the files it holds
// (keeping the others), reloads every record, and its slot then loads.
TEST_F(CloudSavesRestoreTest, TheUploadedBackupRestoresAndItsSlotLoads) {
    ZTContext::AddPlayerGems(7, false);
    ZTContext::SaveCurrentSlot(ZTContext::Slot->SaveType, true, 0);
    engine.RunFrames(10);
    ASSERT_TRUE(StorageEngine::FileExists(LocalCloudFileStore::FolderName, "KelvarQuestLegends2"));
    const int backupGems = ZTContext::PlayerGems();
    // A file listed before the backup, which must not be taken for it.
    StorageEngine::WriteFile(LocalCloudFileStore::FolderName, "AAA-other", std::string("not a backup"));

    // Play on after the backup: another game, more gems, a file of the save folder the backup lacks.
    NewGame(ZTConsts::GameDifficulties::HARDCORE, "Aja");
    ZTContext::AddPlayerGems(30, true);
    StorageEngine::WriteFile("kvl2svs", "extra.txt", std::string("kept"));
    std::ofstream(folder_ / "KVL123.zip") << "a temporary archive left by an earlier failure";

    ASSERT_TRUE(RunRestore());
    EXPECT_EQ(ZTContext::PlayerGems(), backupGems);
    // The game played after the backup keeps its slot file, which the restored index does not list: it is
    // listed again beside the backup's own.
    ASSERT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 2u);
    std::shared_ptr<SaveSlotInfo> restored;
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos)
        if (entry->Hero->HeroName == "Venli") restored = entry;
    ASSERT_TRUE(restored);
    ZTContext::LoadSavedSlot(restored);
    EXPECT_EQ(ZTContext::Hero()->HeroName, "Venli");
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "extra.txt"), "kept");
    for (const auto& entry : fs::directory_iterator(folder_)) {
        std::string name = entry.path().filename().string();
        EXPECT_EQ(name.rfind("KVL", 0), std::string::npos) << name;
        EXPECT_EQ(name.find(".restoring"), std::string::npos) << name;
        EXPECT_EQ(name.find(".previous"), std::string::npos) << name;
    }
}

// Guards the local cloud store's load against what is not a plain file at the backup's name: a pipe would block
// the load for ever, a link would be read through, a folder would be read as empty; each is refused at once.
TEST_F(CloudSavesRestoreTest, ABackupThatIsNoPlainFileIsRefusedAtOnce) {
    const fs::path store = folder_ / LocalCloudFileStore::FolderName;
    const fs::path backup = store / "KelvarQuestLegends2";
    fs::create_directories(store);
    std::ofstream(folder_ / "outside") << "not the store's";
    for (const char* kind : {"pipe", "link", "folder"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(backup);
        if (std::string(kind) == "pipe") ASSERT_EQ(::mkfifo(backup.c_str(), 0644), 0);
        if (std::string(kind) == "link") fs::create_symlink(folder_ / "outside", backup);
        if (std::string(kind) == "folder") fs::create_directories(backup);
        auto loading = ZTContext::CloudStore->LoadBytesAsync("KelvarQuestLegends2", CloudSavesRestore::MaxArchiveBytes);
        ASSERT_TRUE(loading->IsDone());
        ASSERT_TRUE(loading->Error());
        EXPECT_TRUE(loading->Bytes.empty());
    }
}

// Guards the choice of backup: by the upload's key, never by place in the list.
TEST(CloudSavesRestoreChoiceTest, TheBackupIsChosenByKey) {
    auto item = [](std::string key) {
        CloudFileItem file;
        file.Key = std::move(key);
        return file;
    };
    std::vector<CloudFileItem> files = {item("AAA"), item("KelvarQuestLegends2"), item("zzz")};
    EXPECT_EQ(CloudSavesRestore::ChooseSavedGame(files)->Key, "KelvarQuestLegends2");
    EXPECT_FALSE(CloudSavesRestore::ChooseSavedGame({item("AAA"), item("kelvarquestlegends2")}).has_value());
}

}  // namespace
}  // namespace kvl
