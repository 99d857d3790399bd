/*
 * Keeps cloud files as plain files in one folder and answers each request with an operation that
 * is already complete on return. Each request checks the sign-in first; loads and saves then check
 * the key before it becomes part of a path. Listing and loading read the folder directly, while
 * saving goes through the write function given at construction. Failures of the file system end up
 * in the operation as an "other" failure.
 */
#include "platform/services/LocalCloudFileStore.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/runtime/Application.h"
#include "platform/services/PlayerServices.h"

namespace kvl {

namespace {

// A key becomes a file name: one plain name, nothing that could reach outside the store's folder.
bool IsPlainName(const std::string& key) {
    // "." and ".." hold no separator, so the loop below would let them pass although they name
    // folders.
    if (key.empty() || key == "." || key == "..") return false;
    for (char c : key)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// Builds the validation failure with a single detail entry: the key, the field at fault and the
// reason. A request that has no key, such as a listing, passes an empty one.
CloudStoreError Refused(const std::string& key, const std::string& field, const std::string& why) {
    return CloudStoreError{CloudStoreFailure::Validation, "the request was refused", {{key, field, {why}}}};
}

std::filesystem::path StoreFolder() {
    return std::filesystem::path(Application::persistentDataPath()) / LocalCloudFileStore::FolderName;
}

DateTime ModifiedTime(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot read the time of " + path.string());
    // A tick is 100 ns, hence the division: a time half a second past a whole second has
    // 500,000,000 ns and adds 5,000,000 ticks. The epoch offset then moves the count from the Unix
    // epoch to DateTime's own origin.
    std::int64_t ticks =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * DateTime::TicksPerSecond + status.st_mtim.tv_nsec / 100;
    return DateTime::FromUtcTicks(DateTime::UnixEpochTicks + ticks, 0);
}

}  // namespace

// Either source is enough, so SetSignedIn(false) does not sign out a player whom PlayerServices
// still holds.
bool LocalCloudFileStore::IsSignedIn() const { return signedIn_ || PlayerServices::IsSignedIn(); }

std::shared_ptr<CloudListOperation> LocalCloudFileStore::ListAllAsync() {
    auto operation = std::make_shared<CloudListOperation>();
    if (!IsSignedIn()) {
        operation->Complete(Refused("", "player", "no player is signed in"));
        return operation;
    }
    try {
        // With an error code the iterator does not throw when the folder is missing; it starts at
        // its end, and a store never written to lists as empty and successful.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(StoreFolder(), missing)) {
            if (!entry.is_regular_file()) continue;
            operation->Files.push_back({entry.path().filename().string(), std::nullopt, ModifiedTime(entry.path())});
        }
        // Directory order is unspecified; sorting by key makes the result repeatable.
        std::sort(operation->Files.begin(), operation->Files.end(),
                  [](const CloudFileItem& a, const CloudFileItem& b) { return a.Key < b.Key; });
        operation->Complete();
    } catch (const std::exception& e) {
        // An error halfway leaves some entries behind; they are dropped so that a failed listing
        // carries no partial result.
        operation->Files.clear();
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, e.what(), {}});
    }
    return operation;
}

std::shared_ptr<CloudLoadOperation> LocalCloudFileStore::LoadBytesAsync(const std::string& key,
                                                                        std::uint64_t maxBytes) {
    auto operation = std::make_shared<CloudLoadOperation>();
    if (!IsSignedIn()) {
        operation->Complete(Refused(key, "player", "no player is signed in"));
        return operation;
    }
    if (!IsPlainName(key)) {
        operation->Complete(Refused(key, "key", "a key must be a plain file name"));
        return operation;
    }
    // O_NOFOLLOW: a link is never read through; O_NONBLOCK: a pipe or device at the name cannot hang the load.
    const std::filesystem::path path = StoreFolder() / key;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const std::string why = errno == ELOOP ? "a link, not a file, is under the key " : "no file under the key ";
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, why + key, {}});
        return operation;
    }
    // Declared once the descriptor is known to be valid, so every return below closes it.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    // Opening read-only also succeeds on a folder, so the type is checked here. Asking the
    // descriptor and not the path means the entry checked is the very one read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        operation->Complete(
            CloudStoreError{CloudStoreFailure::Other, "the entry under the key " + key + " is not a plain file", {}});
        return operation;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Compared before the buffer is sized, so maxBytes bounds the memory too. A file of exactly
    // maxBytes is still loaded.
    if (size > maxBytes) {
        operation->Complete(CloudStoreError{CloudStoreFailure::Other,
                                            "the file under the key " + key + " holds " + std::to_string(size) +
                                                " bytes, more than " + std::to_string(maxBytes),
                                            {}});
        return operation;
    }
    // A file that grows meanwhile is read no further than the bound.
    operation->Bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    // One read may return less than asked: 10 bytes may come as 6 and then 4, with filled marking
    // where the next part goes. An empty file skips the loop and succeeds with no bytes.
    while (filled < operation->Bytes.size()) {
        const ssize_t got = ::read(fd, operation->Bytes.data() + filled, operation->Bytes.size() - filled);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            operation->Bytes.clear();
            operation->Complete(
                CloudStoreError{CloudStoreFailure::Other, "cannot read the file under the key " + key, {}});
            return operation;
        }
        // The file ended early because it shrank after its size was taken; the resize below cuts
        // off the unfilled tail.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    operation->Bytes.resize(filled);
    operation->Complete();
    return operation;
}

std::shared_ptr<CloudSaveOperation> LocalCloudFileStore::SaveAsync(const std::string& key,
                                                                   std::vector<std::uint8_t> bytes) {
    auto operation = std::make_shared<CloudSaveOperation>();
    if (!IsSignedIn()) {
        operation->Complete(Refused(key, "player", "no player is signed in"));
    } else if (!IsPlainName(key)) {
        operation->Complete(Refused(key, "key", "a key must be a plain file name"));
    } else {
        try {
            writeFile_(key, bytes);
            operation->Complete();
        } catch (const std::exception& e) {
            operation->Complete(CloudStoreError{CloudStoreFailure::Other, e.what(), {}});
        }
    }
    return operation;
}

}  // namespace kvl
