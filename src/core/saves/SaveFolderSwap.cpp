#include "core/saves/SaveFolderSwap.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/consts/ZTConsts.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace fs = std::filesystem;

namespace {

fs::path DataFolder() { return fs::path(Application::persistentDataPath()); }
fs::path SaveFolder() { return DataFolder() / ZTConsts::SAVES_FOLDER; }
fs::path StagingFolder() { return DataFolder() / SaveFolderSwap::StagingFolderName(); }
fs::path PreviousFolder() { return DataFolder() / SaveFolderSwap::PreviousFolderName(); }

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// Makes a file's content, or a folder's list of names, durable.
void Flush(const fs::path& path, bool folder) {
    int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    int result = ::fsync(fd);
    int saved = errno;
    ::close(fd);
    if (result != 0) throw std::system_error(saved, std::generic_category(), "cannot flush " + path.string());
}

void FlushTree(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) continue;
        if (entry.is_directory())
            Flush(entry.path(), true);
        else if (entry.is_regular_file())
            Flush(entry.path(), false);
    }
    Flush(folder, true);
}

// The archive a restore downloads into the data folder, "KVL" + the local time in ticks + ".zip".
bool IsTemporaryArchiveName(const std::string& name) {
    if (name.size() <= 7 || !name.starts_with("KVL") || !name.ends_with(".zip")) return false;
    return std::all_of(name.begin() + 3, name.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

// A restore stopped before it removed its downloaded archive leaves it in the data folder: nothing else would.
void RemoveTemporaryArchives() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(DataFolder(), error)) {
        std::string name = entry.path().filename().string();
        if (IsTemporaryArchiveName(name) && entry.is_regular_file(error)) RemoveQuietly(entry.path());
    }
}

// A previous folder that may be the only whole copy of the saves is kept under the first free name.
void KeepPrevious() {
    for (int n = 1; n < 1000; ++n) {
        fs::path kept = DataFolder() / (SaveFolderSwap::PreviousFolderName() + "." + std::to_string(n));
        if (Exists(kept)) continue;
        fs::rename(PreviousFolder(), kept);
        Debug::LogError(
            "A restore was interrupted and the save folder was made again since: the save folder as it "
            "was before the restore is kept as " +
            kept.string());
        return;
    }
    throw std::runtime_error("no free name to keep " + PreviousFolder().string());
}

}  // namespace

std::string SaveFolderSwap::StagingFolderName() { return std::string(ZTConsts::SAVES_FOLDER) + ".restoring"; }

std::string SaveFolderSwap::PreviousFolderName() { return std::string(ZTConsts::SAVES_FOLDER) + ".previous"; }

void SaveFolderSwap::RecoverInterrupted() {
    if (Application::persistentDataPath().empty()) return;  // no data folder chosen: nothing of ours to find
    try {
        const bool saves = Exists(SaveFolder());
        const bool staging = Exists(StagingFolder());
        const bool previous = Exists(PreviousFolder());
        if (previous && !saves) {
            // Stopped between the renames: the staged folder was whole, but the player's own folder comes back.
            fs::rename(PreviousFolder(), SaveFolder());
            Debug::LogError("A restore was interrupted: the save folder as it was before it is put back");
        } else if (previous && staging) {
            // Stopped between the renames, and a save made a new folder since: it holds only what was saved
            // after, so the previous one is the only whole copy.
            KeepPrevious();
        } else if (previous) {
            // Stopped after the swap: the save folder in place is the whole restored one.
            RemoveQuietly(PreviousFolder());
        }
        if (staging) RemoveQuietly(StagingFolder());
        RemoveTemporaryArchives();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error recovering an interrupted restore: ") + e.what());
    }
}

void SaveFolderSwap::SwapInStaged() {
    const fs::path saves = SaveFolder();
    const fs::path staging = StagingFolder();
    const fs::path previous = PreviousFolder();
    if (Exists(previous)) throw std::runtime_error(previous.string() + " is in the way of the restore");
    // Every staged file reaches the disk before the player's own folder steps aside.
    FlushTree(staging);
    const bool hadSaves = Exists(saves);
    if (hadSaves) fs::rename(saves, previous);
    if (BetweenRenames) BetweenRenames();
    std::error_code error;
    fs::rename(staging, saves, error);
    if (error) {
        if (hadSaves) fs::rename(previous, saves);
        throw std::runtime_error("cannot put the restored save folder in place: " + error.message());
    }
    // The renames reach the disk before the previous folder, the other whole copy, goes; if they cannot be made
    // durable, the previous folder stays for the next start-up to settle.
    try {
        Flush(DataFolder(), true);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The restored save folder is in place, but ") + e.what());
        return;
    }
    RemoveQuietly(previous);
}

}  // namespace kvl
