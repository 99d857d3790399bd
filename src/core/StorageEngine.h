#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

// Whole files under the persistent data folder: persistent-data/folder/file. Every write replaces the
// file atomically, so a crash or a full disk mid-save leaves the previous file whole. Names that would
// leave the folder (separators, "..", absolute paths) are refused.
class StorageEngine {
public:
    /// The joined path; with an empty file name, the folder itself.
    static std::string BuildPath(std::string_view folderName, std::string_view fileName);
    /// Whether the file exists.
    static bool FileExists(std::string_view folderName, std::string_view fileName);
    /// The whole text of the file; throws when it cannot be read.
    static std::string ReadFile(std::string_view folderName, std::string_view fileName);
    /// The whole content of the file; throws when it cannot be read.
    static std::vector<std::uint8_t> ReadFileBytes(std::string_view folderName, std::string_view fileName);
    /// Creates the folder when missing, then replaces the file with the UTF-8 text.
    static void WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents);
    /// Creates the folder when missing, then replaces the file with the bytes.
    static void WriteFile(std::string_view folderName, std::string_view fileName,
                          const std::vector<std::uint8_t>& contents);
    /// Creates persistent-data/folder when it does not exist.
    static void EnsureFolderExists(std::string_view folderName);
    /// Deletes the file; a missing file is no error, a missing folder is.
    static void DeleteFile(std::string_view folderName, std::string_view fileName);
    /// Opens the existing file for reading and writing; throws when it cannot be opened.
    static std::unique_ptr<std::fstream> OpenStream(std::string_view folderName, std::string_view fileName);
    /// Deletes every file directly in the folder (subfolders untouched); failures are logged, not thrown.
    static void DeleteAllFiles(std::string_view folderName);

private:
    static void WriteAtomically(const std::string& path, const void* data, std::size_t size);
};

}  // namespace kvl
