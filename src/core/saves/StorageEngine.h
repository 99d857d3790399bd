#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

// Whole files under the persistent data folder: persistent-data/folder/file. Every write replaces the
// file atomically, so a crash or a full disk mid-save leaves the previous file whole. Names that would
// leave the folder (separators, "..", absolute paths) are refused. A save file that is a link, a folder
// or anything but a plain file is damaged: it is never followed, neither for reading nor for writing.
class StorageEngine {
public:
    /// The largest save file read: real saves are well under a megabyte; a larger file is damaged.
    static constexpr std::size_t MaxFileSize = 4u << 20;

    /// The joined path; with an empty file name, the folder itself.
    static std::string BuildPath(std::string_view folderName, std::string_view fileName);
    /// Whether anything is at the file's name (a link or a folder there too, which reading refuses).
    static bool FileExists(std::string_view folderName, std::string_view fileName);
    /// The whole text of the file; throws when it cannot be read, is not a plain file or is larger than
    /// maxSize (checked before reading).
    static std::string ReadFile(std::string_view folderName, std::string_view fileName,
                                std::size_t maxSize = MaxFileSize);
    /// The whole content of the file; throws as ReadFile.
    static std::vector<std::uint8_t> ReadFileBytes(std::string_view folderName, std::string_view fileName,
                                                   std::size_t maxSize = MaxFileSize);
    /// Notes a file the game could not read: the next write of it first moves it aside, under
    /// "<file>.unreadable.<n>" with the first free n, so that what a player had stays on disk. Nothing is
    /// written now (reading a save never writes).
    static void MarkDamaged(std::string_view folderName, std::string_view fileName);
    /// Renames a damaged file that nothing will ever write over to "<file>.unreadable.<n>" (the first free n),
    /// out of the game's way and whole; throws when it cannot.
    static void SetAside(std::string_view folderName, std::string_view fileName);
    /// Whether the file is noted as damaged and not yet moved aside.
    static bool IsMarkedDamaged(std::string_view folderName, std::string_view fileName);
    /// Creates the folder when missing, then replaces the file with the UTF-8 text.
    static void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents);
    /// Creates the folder when missing, then replaces the file with the bytes.
    static void WriteFile(std::string_view folderName, std::string_view fileName,
                          const std::vector<std::uint8_t>& contents);
    /// Replaces the file at a full path (its folder must exist) with the text, as a save file is replaced: the
    /// previous file stays whole until the new one is complete on disk.
    static void ReplaceFileAt(const std::string& path, std::string_view contents);
    /// Creates persistent-data/folder when it does not exist.
    static void EnsureFolderExists(std::string_view folderName);
    /// Deletes the file; a missing file is no error, a missing folder is.
    static void DeleteFile(std::string_view folderName, std::string_view fileName);
    /// Opens the existing file for reading and writing; throws when it cannot be opened.
    static std::unique_ptr<std::fstream> OpenStream(std::string_view folderName, std::string_view fileName);
    /// Deletes every file directly in the folder (subfolders untouched); failures are logged, not thrown.
    static void DeleteAllFiles(std::string_view folderName);
    /// Whether the name is one a save's temporary file takes ("<file>.tmp-..."), never a save file.
    static bool IsTemporaryName(std::string_view fileName);
    /// What this process's temporaries carry in their names, "<pid>-<boot id>-<start time>": enough to tell,
    /// at the next start-up, whether their writer may still be running.
    static std::string TemporaryMark();

    /// While one lives, the folder's files are read from a stand-in folder beside it, and damage read there
    /// is noted there: a restore reads its staged folder with the game's own loaders before it becomes the
    /// save folder. The damage noted is forgotten when it ends.
    class FolderStandIn {
    public:
        FolderStandIn(std::string_view folderName, std::string_view standInName);
        ~FolderStandIn();
        FolderStandIn(const FolderStandIn&) = delete;
        FolderStandIn& operator=(const FolderStandIn&) = delete;

    private:
        std::string folderName_;
    };

    /// While one is alive, the files written are flushed and renamed into place one by one, in the order
    /// written, but their folders are flushed once, when the outermost batch ends, rather than after each
    /// rename: a save of several files pays one folder flush.
    class FolderFlushBatch {
    public:
        FolderFlushBatch();
        ~FolderFlushBatch();
        FolderFlushBatch(const FolderFlushBatch&) = delete;
        FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;
    };

    /// Test seam: called with the target's path once its new content is whole on disk, before it takes the
    /// name (a test stops the process there).
    static inline std::function<void(const std::string& path)> BeforeReplace;

private:
    static void WriteAtomically(const std::string& path, const void* data, std::size_t size);
    static void MoveAsideIfDamaged(const std::string& path);
    static void RemoveStaleTemporaries(const std::string& folder);
    static void FlushFolder(const std::string& folder);
};

}  // namespace kvl
