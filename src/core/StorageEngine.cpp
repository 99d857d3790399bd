/*
 * Turns a folder name and a file name into a path under the persistent data folder and performs
 * whole-file operations there. Names pass through CheckName inside BuildPath before the disk is
 * touched, and FilePath adds the demand for a non-empty file name. Both WriteFile overloads make
 * sure the folder exists and then hand the bytes to WriteAtomically. No state is kept between
 * calls. Failures surface as exceptions, except in DeleteAllFiles, which logs them.
 */
#include "core/StorageEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/LogHelper.h"
#include "engine/runtime/Application.h"

namespace kvl {

namespace fs = std::filesystem;

namespace {

// A folder or file name is one plain path component: anything else could reach outside the save folder.
void CheckName(std::string_view name, const char* what) {
    // Only a whole name of "." or ".." is refused, so "a..b" passes. A NUL is refused because C
    // calls such as open would cut the path there. An empty name passes too.
    if (name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw std::invalid_argument(std::string("refused ") + what + " name '" + std::string(name) +
                                    "': it must be a plain name inside the save folder");
}

std::string FilePath(std::string_view folderName, std::string_view fileName) {
    // BuildPath reads an empty file name as a request for the folder, so file operations must
    // reject it first.
    if (fileName.empty()) throw std::invalid_argument("a file name is required");
    return StorageEngine::BuildPath(folderName, fileName);
}

[[noreturn]] void ThrowErrno(const std::string& action, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), action + " " + path);
}

}  // namespace

std::string StorageEngine::BuildPath(std::string_view folderName, std::string_view fileName) {
    CheckName(folderName, "folder");
    // Joining an absolute path with / would discard the left side; the separator check above rules
    // that out.
    fs::path path = fs::path(Application::persistentDataPath()) / std::string(folderName);
    if (fileName.empty()) return path.string();
    CheckName(fileName, "file");
    return (path / std::string(fileName)).string();
}

bool StorageEngine::FileExists(std::string_view folderName, std::string_view fileName) {
    std::error_code error;
    // With the error code overload, a missing or inaccessible file gives false; a refused name
    // still throws.
    return fs::is_regular_file(FilePath(folderName, fileName), error);
}

std::string StorageEngine::ReadFile(std::string_view folderName, std::string_view fileName) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(folderName, fileName);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> StorageEngine::ReadFileBytes(std::string_view folderName, std::string_view fileName) {
    std::string path = FilePath(folderName, fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowErrno("cannot open", path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ThrowErrno("cannot read", path);
    return bytes;
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName, std::string_view contents) {
    std::string path = FilePath(folderName, fileName);
    EnsureFolderExists(folderName);
    WriteAtomically(path, contents.data(), contents.size());
}

void StorageEngine::WriteFile(std::string_view folderName, std::string_view fileName,
                              const std::vector<std::uint8_t>& contents) {
    // Built first so that a refused name throws before any folder is created.
    std::string path = FilePath(folderName, fileName);
    EnsureFolderExists(folderName);
    WriteAtomically(path, contents.data(), contents.size());
}

// The new content goes to a temporary file beside the target, reaches the disk, and only then takes the
// target's name; until the rename the previous file is untouched.
void StorageEngine::WriteAtomically(const std::string& path, const void* data, std::size_t size) {
    // Same folder means same file system, which rename needs to swap the file in one step. O_TRUNC
    // clears leftovers of an interrupted save.
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot create", temporary);
    const char* cursor = static_cast<const char*>(data);
    std::size_t left = size;
    // write may take fewer bytes than offered: if 4096 of 10000 are accepted, cursor advances by
    // 4096 and the next pass offers 5904. Empty content skips the loop and yields an empty file.
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            // close and unlink can overwrite errno, so the original cause is kept for ThrowErrno.
            int saved = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = saved;
            ThrowErrno("cannot write", temporary);
        }
        cursor += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the target's
    // name on incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowErrno("cannot flush", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowErrno("cannot replace", path);
    }
    // Make the rename itself durable.
    std::string folder = fs::path(path).parent_path().string();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are ignored, since the new content already stands under the target's name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void StorageEngine::EnsureFolderExists(std::string_view folderName) {
    std::string folder = BuildPath(folderName, "");
    std::error_code error;
    // The return value is also false for an existing folder, so only the error code tells failure.
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create folder " + folder);
}

void StorageEngine::DeleteFile(std::string_view folderName, std::string_view fileName) {
    std::string folder = BuildPath(folderName, "");
    std::string path = FilePath(folderName, fileName);
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw std::runtime_error("no such folder " + folder);
    // Removing a missing file returns false without setting error.
    fs::remove(path, error);
    if (error) throw std::system_error(error, "cannot delete " + path);
}

std::unique_ptr<std::fstream> StorageEngine::OpenStream(std::string_view folderName, std::string_view fileName) {
    std::string path = FilePath(folderName, fileName);
    // in with out, without trunc, keeps the existing content and does not create a missing file.
    // Writes through this stream go straight into the file, not through WriteAtomically.
    auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!*stream) ThrowErrno("cannot open", path);
    return stream;
}

void StorageEngine::DeleteAllFiles(std::string_view folderName) {
    // Covers the name check as well. The first failure ends the loop, so files not yet visited
    // remain.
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
