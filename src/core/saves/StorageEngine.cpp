#include "core/saves/StorageEngine.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/helpers/LogHelper.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/TemporaryFileWriter.h"

namespace kvl {

namespace fs = std::filesystem;

namespace {

// A folder or file name is one plain path component: anything else could reach outside the save folder.
void CheckName(std::string_view name, const char* what) {
    if (name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw std::invalid_argument(std::string("refused ") + what + " name '" + std::string(name) +
                                    "': it must be a plain name inside the save folder");
}

std::string FilePath(std::string_view folderName, std::string_view fileName) {
    if (fileName.empty()) throw std::invalid_argument("a file name is required");
    return StorageEngine::BuildPath(folderName, fileName);
}

[[noreturn]] void ThrowErrno(const std::string& action, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), action + " " + path);
}

// Closes a descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }

private:
    int fd_;
};

// Rescued copies of one file; past this the save folder is being flooded and no further copy is kept.
constexpr int kMaxAsideCopies = 1000;

// Files read as damaged in this run, by path, until they are moved aside.
std::set<std::string>& DamagedFiles() {
    static std::set<std::string> files;
    return files;
}

// Folders read from a stand-in folder, by name.
std::map<std::string, std::string, std::less<>>& StandIns() {
    static std::map<std::string, std::string, std::less<>> standIns;
    return standIns;
}

// Folders whose stale temporaries were looked for in this run, by path.
std::set<std::string>& SweptFolders() {
    static std::set<std::string> folders;
    return folders;
}

// The folders whose renames wait for the end of the open batches, and how many batches are open.
struct PendingFolderFlushes {
    int depth = 0;
    std::vector<std::string> folders;
};

PendingFolderFlushes& PendingFlushes() {
    static PendingFolderFlushes pending;
    return pending;
}

}  // namespace

StorageEngine::FolderStandIn::FolderStandIn(std::string_view folderName, std::string_view standInName)
    : folderName_(folderName) {
    CheckName(standInName, "folder");
    StandIns()[folderName_] = std::string(standInName);
}

StorageEngine::FolderStandIn::~FolderStandIn() {
    std::string prefix = BuildPath(folderName_, "") + "/";
    StandIns().erase(folderName_);
    auto& damaged = DamagedFiles();
    for (auto it = damaged.lower_bound(prefix); it != damaged.end() && it->rfind(prefix, 0) == 0;)
        it = damaged.erase(it);
}

bool StorageEngine::IsTemporaryName(std::string_view fileName) {
    return TemporaryFileWriter::IsTemporaryName(fileName);
}

std::string StorageEngine::TemporaryMark() { return TemporaryFileWriter::Mark(); }

StorageEngine::FolderFlushBatch::FolderFlushBatch() { ++PendingFlushes().depth; }

StorageEngine::FolderFlushBatch::~FolderFlushBatch() {
    PendingFolderFlushes& pending = PendingFlushes();
    if (--pending.depth > 0) return;
    std::vector<std::string> folders = std::move(pending.folders);
    pending.folders.clear();
    for (const std::string& folder : folders) FlushFolder(folder);
}

void StorageEngine::FlushFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string StorageEngine::BuildPath(std::string_view folderName, std::string_view fileName) {
    CheckName(folderName, "folder");
    auto standIn = StandIns().find(folderName);
    if (standIn != StandIns().end()) folderName = standIn->second;
    fs::path path = fs::path(Application::persistentDataPath()) / std::string(folderName);
    if (fileName.empty()) return path.string();
    CheckName(fileName, "file");
    return (path / std::string(fileName)).string();
}

bool StorageEngine::FileExists(std::string_view folderName, std::string_view fileName) {
    struct stat info {};
    return ::lstat(FilePath(folderName, fileName).c_str(), &info) == 0;
}

std::string StorageEngine::ReadFile(std::string_view folderName, std::string_view fileName, std::size_t maxSize) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(folderName, fileName, maxSize);
    return std::string(bytes.begin(), bytes.end());
}

// The size is checked on the open file before anything is read, and the read itself stops one byte past the
// bound, so a file that grows meanwhile cannot make it read more either.
std::vector<std::uint8_t> StorageEngine::ReadFileBytes(std::string_view folderName, std::string_view fileName,
                                                       std::size_t maxSize) {
    std::string path = FilePath(folderName, fileName);
    // O_NOFOLLOW: a link is refused (ELOOP), never read through; O_NONBLOCK: a planted pipe cannot hang us.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) throw std::runtime_error(path + " is a link, not a save file");
        ThrowErrno("cannot open", path);
    }
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowErrno("cannot read", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(path + " is not a plain file");
    if (static_cast<std::uint64_t>(info.st_size) > maxSize)
        throw std::runtime_error(path + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                                 std::to_string(maxSize) + " a save file may hold");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", path);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxSize) throw std::runtime_error(path + " grew past the size a save file may hold");
        if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxSize + 1));
    }
    bytes.resize(filled);
    return bytes;
}

void StorageEngine::MarkDamaged(std::string_view folderName, std::string_view fileName) {
    DamagedFiles().insert(FilePath(folderName, fileName));
}

void StorageEngine::SetAside(std::string_view folderName, std::string_view fileName) {
    std::string path = FilePath(folderName, fileName);
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        std::string aside = path + ".unreadable." + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            DamagedFiles().erase(path);
            FlushFolder(fs::path(path).parent_path().string());
            Debug::LogError("The damaged save file " + path + " is kept as " + aside);
            return;
        }
        if (errno == ENOENT) return;  // gone meanwhile: nothing left in the way
        if (errno != EEXIST) ThrowErrno("cannot keep aside the damaged file", path);
    }
    throw std::runtime_error("no free name to keep aside " + path);
}

bool StorageEngine::IsMarkedDamaged(std::string_view folderName, std::string_view fileName) {
    return DamagedFiles().count(FilePath(folderName, fileName)) > 0;
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents) {
    std::string path = FilePath(folderName, fileName);
    EnsureFolderExists(folderName);
    WriteAtomically(path, contents.data(), contents.size());
}

void StorageEngine::ReplaceFileAt(const std::string& path, std::string_view contents) {
    // A write stopped here leaves its temporary beside the file as a save's does: swept as the save folder's are.
    RemoveStaleTemporaries(fs::path(path).parent_path().string());
    WriteAtomically(path, contents.data(), contents.size());
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName,
                              const std::vector<std::uint8_t>& contents) {
    std::string path = FilePath(folderName, fileName);
    EnsureFolderExists(folderName);
    WriteAtomically(path, contents.data(), contents.size());
}

// A damaged file is kept, not copied: a second name (a hard link) keeps exactly the version the game could not
// read, once, and only when the game is about to replace it; the rename of the new content then leaves that
// version under the second name alone. Until then the file keeps its name, so a stop at any point leaves it
// old or new, never missing. A folder cannot be linked and is renamed aside instead. A link or folder at the
// name is kept aside too, so that the rename below never lands on something that is not a save file.
void StorageEngine::MoveAsideIfDamaged(const std::string& path) {
    struct stat info {};
    bool present = ::lstat(path.c_str(), &info) == 0;
    bool marked = DamagedFiles().count(path) > 0;
    if (!present || (!marked && S_ISREG(info.st_mode))) {
        DamagedFiles().erase(path);
        return;
    }
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        std::string aside = path + ".unreadable." + std::to_string(n);
        struct stat existing {};
        if (::lstat(aside.c_str(), &existing) == 0) {
            // Kept already (a stop came between keeping it and replacing it): one copy per damaged version.
            if (existing.st_dev == info.st_dev && existing.st_ino == info.st_ino && !S_ISDIR(info.st_mode)) {
                DamagedFiles().erase(path);
                return;
            }
            continue;
        }
        auto renameAside = [&] {
            return ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0;
        };
        bool kept =
            S_ISDIR(info.st_mode) ? renameAside() : ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), 0) == 0;
        // A file system without hard links: the file is renamed aside instead (missing until the new one lands).
        if (!kept && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK)) kept = renameAside();
        if (!kept) {
            if (errno == EEXIST) continue;
            ThrowErrno("cannot keep aside the damaged file", path);
        }
        Debug::LogError("The damaged save file " + path + " is kept as " + aside);
        DamagedFiles().erase(path);
        return;
    }
    // Every name is taken: the save still goes ahead (a record the game can never save again would lose every
    // later change), and this version is the one not kept.
    Debug::LogError("The damaged save file " + path + " is not kept: " + std::to_string(kMaxAsideCopies) +
                    " copies of it are kept already");
    DamagedFiles().erase(path);
}

// The new content goes to a temporary file beside the target, reaches the disk, and only then takes the
// target's name; until the rename the previous file is untouched. The temporary is created exclusively
// under a fresh name, so a file or link planted beside the save is never opened or written through.
void StorageEngine::WriteAtomically(const std::string& path, const void* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".tmp-" + TemporaryMark() + "-" + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) ThrowErrno("cannot create", temporary);
    }
    if (fd < 0) ThrowErrno("cannot create", temporary);
    auto fail = [&](const char* action, const std::string& what) {
        int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowErrno(action, what);
    };
    const char* cursor = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", temporary);
        }
        cursor += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) fail("cannot flush", temporary);
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) fail("cannot flush", temporary);
    try {
        MoveAsideIfDamaged(path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (BeforeReplace) BeforeReplace(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace", path);
    // Make the rename itself durable: now, or once for the whole batch. Within a batch each file is still
    // flushed before its rename (so it is whole, old or new), and the renames are journaled in the order they
    // were made, so a later file of the batch never lands without the earlier ones.
    std::string folder = fs::path(path).parent_path().string();
    PendingFolderFlushes& pending = PendingFlushes();
    if (pending.depth == 0) {
        FlushFolder(folder);
    } else if (std::find(pending.folders.begin(), pending.folders.end(), folder) == pending.folders.end()) {
        pending.folders.push_back(std::move(folder));
    }
}

void StorageEngine::EnsureFolderExists(std::string_view folderName) {
    std::string folder = BuildPath(folderName, "");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(folder, ignored)))
            throw std::runtime_error("cannot create folder " + folder + ": a link to no folder is in its place");
        throw std::system_error(error, "cannot create folder " + folder);
    }
    RemoveStaleTemporaries(folder);
}

// A save stopped before its rename leaves its temporary behind: nothing will ever finish it, and left there it
// would go into every backup. Each temporary's name carries its writer's process id, boot id and start time;
// those of a writer that may still be running (this process, another instance of the game) are saves under way
// and stay. Every other temporary goes: an ended writer's, one whose id was reused since (by pid 1, say, or
// after a reboot), one of another boot, and any malformed name. Only plain files and links at such names go.
void StorageEngine::RemoveStaleTemporaries(const std::string& folder) {
    if (!SweptFolders().insert(folder).second) return;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name) && !TemporaryFileWriter::MayBeAlive(entry->d_name))
            stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) {
        std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) continue;
        if (::unlink(path.c_str()) == 0)
            LogHelper::LogDebug("Removed the temporary file of an interrupted save: " + path);
        else
            Debug::LogError("Cannot remove the temporary file of an interrupted save " + path + ": " +
                            std::strerror(errno));
    }
}

void StorageEngine::DeleteFile(std::string_view folderName, std::string_view fileName) {
    std::string folder = BuildPath(folderName, "");
    std::string path = FilePath(folderName, fileName);
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw std::runtime_error("no such folder " + folder);
    fs::remove(path, error);
    if (error) throw std::system_error(error, "cannot delete " + path);
}

std::unique_ptr<std::fstream> StorageEngine::OpenStream(std::string_view folderName, std::string_view fileName) {
    std::string path = FilePath(folderName, fileName);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw std::runtime_error(path + " is not a plain file");
    auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!*stream) ThrowErrno("cannot open", path);
    return stream;
}

void StorageEngine::DeleteAllFiles(std::string_view folderName) {
    try {
        std::string folder = BuildPath(folderName, "");
        if (!fs::is_directory(folder)) return;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) fs::remove(entry.path());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error deleting saves: ") + e.what());
    }
}

}  // namespace kvl
