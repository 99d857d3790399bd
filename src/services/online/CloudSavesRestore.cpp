/*
 * Replaces the local save folder with a backup from the cloud. RestoreSavedGames lists the files,
 * picks the backup and downloads it; RestoreFromBytes writes it to a temporary archive, which is
 * checked, unpacked over a staged copy of the saves, read with the game's loaders and then swapped
 * in. Work before the swap happens outside the save folder, so a refused archive leaves the local
 * saves as they were. Steps report failure by throwing, up to RestoreSavedGames, which logs it and
 * reports false.
 */
#include "services/online/CloudSavesRestore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/SaveFolderSwap.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl {

namespace fs = std::filesystem;

namespace {

fs::path DataFolder() { return fs::path(Application::persistentDataPath()); }

fs::path SaveFolder() { return DataFolder() / ZTConsts::SAVES_FOLDER; }

void WriteWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings buffered write errors to light before the stream is tested. A file
    // that could not be opened fails the same test.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Lowered(const std::string& name) {
    std::string out = name;
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A missing path is no error, and file system errors are ignored, so the catch blocks that call
// this still rethrow the original exception.
void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path StagingFolder() { return DataFolder() / SaveFolderSwap::StagingFolderName(); }

// Reads every record the archive holds with the game's own loaders, from the staged folder: a record the game
// would find damaged refuses the whole archive, so that a restore never trades a readable local record for
// one that falls back to a fresh start.
void CheckStagedRecords(const std::vector<ZipReader::Entry>& entries) {
    // While this object lives, the loaders below read the staging folder in place of the save
    // folder, so it has to stay in scope until the last check.
    StorageEngine::FolderStandIn standIn(ZTConsts::SAVES_FOLDER, SaveFolderSwap::StagingFolderName());
    std::set<std::string> names;
    for (const ZipReader::Entry& entry : entries) names.insert(entry.name);
    auto holds = [&](std::string_view name) { return names.count(std::string(name)) > 0; };
    if (holds(GameSettings::FileName)) GameSettings::Load();
    if (holds(HelpMessages::FileName)) HelpMessages::Load();
    if (holds(GameStats::FileName)) GameStats::Load();
    if (holds(GamePurchasedItems::PREF_NAME)) GamePurchasedItems::Load();
    // Loaded even if the archive holds no index; the staged copy of the local one may then serve,
    // and the slot check below needs the entries.
    std::shared_ptr<GameSlots> index = GameSlots::Load();
    for (const std::string& name : names)
        if (StorageEngine::IsMarkedDamaged(ZTConsts::SAVES_FOLDER, name))
            throw std::runtime_error("the backup's " + name + " does not read");
    // Each slot file the archive holds is read as its entry's, or under the id its name carries.
    for (const std::string& name : names) {
        std::optional<std::string> id = SaveSlotInfo::SlotIdOfFileName(name);
        if (!id) continue;
        std::shared_ptr<SaveSlotInfo> entry = index->GetSlotById(*id);
        if (!entry) {
            // A slot file without an index entry gets a temporary entry with just its id, enough
            // to try the load. The entry is not added to the index.
            entry = std::make_shared<SaveSlotInfo>();
            entry->SlotId = *id;
        }
        try {
            SaveSlotStatus::Load(*entry);
        } catch (const std::exception& e) {
            throw std::runtime_error("the backup's " + name + " does not read: " + e.what());
        }
    }
}

void RestoreFromArchive(const fs::path& archivePath) {
    ZipReader reader(archivePath.string());
    // Must come before any unpacking, because entry names are later joined to the staging path as
    // they are.
    CloudSavesRestore::CheckEntries(reader.entries());

    const fs::path saves = SaveFolder();
    const fs::path staging = StagingFolder();
    // The staging folder starts as a copy of the save folder (so files the archive does not hold stay). Until
    // the swap the save folder is not touched.
    try {
        if (fs::exists(saves))
            fs::copy(saves, staging, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        else
            fs::create_directories(staging);
        // Counts the bytes really unpacked, whereas CheckEntries adds up the sizes the archive
        // declares. With a limit of 100, an entry of 60 leaves 40 for the next, and one of 30 then
        // leaves 10.
        std::uint64_t room = CloudSavesRestore::MaxTotalBytes;
        for (const ZipReader::Entry& entry : reader.entries()) {
            std::vector<std::uint8_t> content = reader.Read(entry, room);
            room -= content.size();
            fs::path target = staging / entry.name;
            // The copy keeps symbolic links as links, so writing through one would change a file
            // outside the staging folder. A folder of the same name could not be opened for
            // writing. Removing a link leaves its target alone.
            if (fs::is_symlink(target) || fs::is_directory(target)) RemoveQuietly(target);
            WriteWhole(target, content);
        }
        // Runs once all entries are written, since slot files are checked against the staged
        // index, and before the swap, so a bad record still costs nothing.
        CheckStagedRecords(reader.entries());
        SaveFolderSwap::SwapInStaged();
    } catch (...) {
        RemoveQuietly(staging);
        throw;
    }
}

}  // namespace

// Takes the first file whose key matches. An empty result means there is no backup, which
// RestoreSavedGames reports as false without logging an error.
std::optional<CloudFileItem> CloudSavesRestore::ChooseSavedGame(const std::vector<CloudFileItem>& files) {
    for (const CloudFileItem& file : files)
        if (file.Key == ZTConsts::CLOUD_SAVES_KEY) return file;
    return std::nullopt;
}

void CloudSavesRestore::CheckEntries(const std::vector<ZipReader::Entry>& entries) {
    if (entries.empty()) throw std::runtime_error("the archive holds no file");
    if (entries.size() > MaxEntries) throw std::runtime_error("the archive holds too many entries");
    std::set<std::string> seen;
    std::uint64_t total = 0;
    for (const ZipReader::Entry& entry : entries) {
        const std::string& name = entry.name;
        auto refuse = [&](const char* why) {
            throw std::runtime_error("refused archive entry \"" + name + "\": " + why);
        };
        if (name.empty() || name == "." || name == "..") refuse("not a file name");
        if (entry.isDirectory) refuse("a folder");
        if (entry.isLink) refuse("a link");
        if (entry.isEncrypted) refuse("encrypted");
        // Read as unsigned, so the bytes of a UTF-8 name, 0x80 and above, do not turn negative and
        // fail the control character test.
        for (unsigned char c : name) {
            if (c == '/' || c == '\\') refuse("not at the archive's root");
            if (c == ':') refuse("a drive or stream name");
            if (c < 0x20 || c == 0x7f) refuse("a control character");
        }
        // Refuses two dots anywhere, so even "a..b" is turned down.
        if (name.find("..") != std::string::npos) refuse("\"..\" in the name");
        // Names that differ only in case would land on one file on some systems.
        if (!seen.insert(Lowered(name)).second) refuse("a duplicate");
        total += entry.size;
        // The entry's own size is tested too, because a huge declared size could wrap the 64-bit
        // sum around to a small total.
        if (entry.size > MaxTotalBytes || total > MaxTotalBytes) refuse("the archive is too large");
    }
}

void CloudSavesRestore::RestoreFromBytes(const std::vector<std::uint8_t>& archiveBytes) {
    // Tested before anything is written. RestoreSavedGames passes the same limit to the download,
    // and this covers callers that bring their own bytes.
    if (archiveBytes.size() > MaxArchiveBytes) throw std::runtime_error("the backup is larger than any save folder");
    SaveFolderSwap::RecoverInterrupted();  // a stopped restore's folders and archive go first
    fs::create_directories(DataFolder());
    // Lies beside the save folder, not in it, so the archive is not copied into the staging
    // folder. The tick count tells archives of different moments apart.
    const fs::path archive = DataFolder() / ("KVL" + std::to_string(Clock::Now().ticks) + ".zip");
    try {
        WriteWhole(archive, archiveBytes);
        RestoreFromArchive(archive);
    } catch (...) {
        RemoveQuietly(archive);
        throw;
    }
    RemoveQuietly(archive);
    // Reached only after a successful swap, so that the game's state in memory comes from the
    // restored files.
    ZTContext::LoadAll();
}

Routine CloudSavesRestore::RestoreSavedGames(std::shared_ptr<CloudFileStore> store,
                                             std::function<void(bool)> finished) {
    bool restored = false;
    try {
        if (!store) throw std::runtime_error("no cloud file store");
        auto listing = store->ListAllAsync();
        // Suspends until the listing is done, and its error and files are read only after that.
        // The captured copy keeps the request alive meanwhile, as the store parameter does for the
        // store.
        co_await WaitUntil{[listing] { return listing->IsDone(); }};
        if (listing->Error()) throw std::runtime_error("cannot list the cloud files: " + listing->Error()->Message);
        std::optional<CloudFileItem> saved = ChooseSavedGame(listing->Files);
        if (saved) {
            auto loading = store->LoadBytesAsync(saved->Key, MaxArchiveBytes);
            co_await WaitUntil{[loading] { return loading->IsDone(); }};
            if (loading->Error())
                throw std::runtime_error("cannot fetch the cloud backup: " + loading->Error()->Message);
            RestoreFromBytes(loading->Bytes);
            restored = true;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error restoring save files");
    }
    // Stands outside the try, so the caller hears of success, failure and a missing backup alike.
    // The value is true only if RestoreFromBytes returned normally.
    if (finished) finished(restored);
}

}  // namespace kvl
