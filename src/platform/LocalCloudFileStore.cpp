/*
 * Serves cloud-file requests from one folder under the application's persistent data path, where a
 * file's name is its key. The work is done before a call returns, so the operation handed back is
 * already completed, either with its results or with a CloudStoreError. Listing, loading and
 * saving first need a signed-in player, and the last two then check the key before it goes any
 * further. Failures reach the caller through the operation: refusals as Validation, file errors as
 * Other.
 */
#include "platform/LocalCloudFileStore.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/stat.h>

#include "engine/runtime/Application.h"
#include "platform/PlayerServices.h"

namespace kvl {

namespace {

// A key becomes a file name: one plain name, nothing that could reach outside the store's folder.
bool IsPlainName(const std::string& key) {
    // "." and ".." hold no separator, so the loop below would let them through although they name
    // folders. "../a" is refused for its slash, while "a..b" passes.
    if (key.empty() || key == "." || key == "..") return false;
    // A zero byte would end the path early in the system call, so that "a\0b" would open "a".
    for (char c : key)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

CloudStoreError Refused(const std::string& key, const std::string& field, const std::string& why) {
    return CloudStoreError{CloudStoreFailure::Validation, "the request was refused", {{key, field, {why}}}};
}

std::filesystem::path StoreFolder() {
    return std::filesystem::path(Application::persistentDataPath()) / LocalCloudFileStore::FolderName;
}

// Throws when the file cannot be examined, for instance because it was removed after the folder
// was read; ListAllAsync then fails as a whole.
DateTime ModifiedTime(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot read the time of " + path.string());
    // A tick is 100 ns, hence the division: 1.5 s after the Unix epoch gives 1 * TicksPerSecond +
    // 5,000,000.
    std::int64_t ticks =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * DateTime::TicksPerSecond + status.st_mtim.tv_nsec / 100;
    return DateTime::FromUtcTicks(DateTime::UnixEpochTicks + ticks, 0);
}

}  // namespace

bool LocalCloudFileStore::IsSignedIn() const { return signedIn_ || PlayerServices::IsSignedIn(); }

std::shared_ptr<CloudListOperation> LocalCloudFileStore::ListAllAsync() {
    auto operation = std::make_shared<CloudListOperation>();
    if (!IsSignedIn()) {
        operation->Complete(Refused("", "player", "no player is signed in"));
        return operation;
    }
    try {
        std::error_code missing;
        // With the error code passed, a folder that cannot be opened, such as one not created yet,
        // yields no entries instead of throwing, and the list completes empty.
        for (const auto& entry : std::filesystem::directory_iterator(StoreFolder(), missing)) {
            if (!entry.is_regular_file()) continue;
            operation->Files.push_back({entry.path().filename().string(), std::nullopt, ModifiedTime(entry.path())});
        }
        // Directory order is unspecified; sorting by key gives the same list for the same files.
        std::sort(operation->Files.begin(), operation->Files.end(),
                  [](const CloudFileItem& a, const CloudFileItem& b) { return a.Key < b.Key; });
        operation->Complete();
    } catch (const std::exception& e) {
        // Entries gathered before the exception are dropped, so a failed listing carries no
        // partial result.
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
    // Must come before the path is joined: an absolute right-hand side of "/" would replace the
    // store's folder.
    if (!IsPlainName(key)) {
        operation->Complete(Refused(key, "key", "a key must be a plain file name"));
        return operation;
    }
    std::ifstream in(StoreFolder() / key, std::ios::binary);
    if (!in) {
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, "no file under the key " + key, {}});
        return operation;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0, std::ios::beg);
    // Compared before any content is read, so an oversized file costs no memory; a file of exactly
    // maxBytes still loads.
    if (size > maxBytes) {
        operation->Complete(CloudStoreError{CloudStoreFailure::Other,
                                            "the file under the key " + key + " holds " + std::to_string(size) +
                                                " bytes, more than " + std::to_string(maxBytes),
                                            {}});
        return operation;
    }
    operation->Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        operation->Bytes.clear();
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, "cannot read the file under the key " + key, {}});
        return operation;
    }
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
            // Completes without an error only once writeFile_ has returned; what it throws becomes
            // the operation's error text.
            writeFile_(key, bytes);
            operation->Complete();
        } catch (const std::exception& e) {
            operation->Complete(CloudStoreError{CloudStoreFailure::Other, e.what(), {}});
        }
    }
    return operation;
}

}  // namespace kvl
