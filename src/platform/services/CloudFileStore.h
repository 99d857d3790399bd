#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"

namespace kvl {

/// The kinds of failure a cloud file store reports.
enum class CloudStoreFailure {
    Validation,  // the request was refused as invalid; the details say which field and why
    RateLimit,   // too many requests in a short time
    Other,       // anything else (service, network, storage)
};

/// One refused field of a validation failure.
struct CloudStoreErrorDetail {
    std::string Key;
    std::string Field;
    std::vector<std::string> Messages;
};

/// A failed request.
struct CloudStoreError {
    CloudStoreFailure Kind = CloudStoreFailure::Other;
    std::string Message;
    std::vector<CloudStoreErrorDetail> Details;  // validation failures only
};

// A request that finishes later. Its result is set by the store and read on the main thread, which polls
// IsDone once per frame; nothing runs on the caller's behalf when it completes.
class CloudSaveOperation {
public:
    /// Whether the request has finished, well or not.
    bool IsDone() const { return done_; }
    /// The failure, once done; empty for a success.
    const std::optional<CloudStoreError>& Error() const { return error_; }
    /// Finishes the request (the store calls it once).
    void Complete(std::optional<CloudStoreError> error = std::nullopt) {
        error_ = std::move(error);
        done_ = true;
    }

private:
    bool done_ = false;
    std::optional<CloudStoreError> error_;
};

/// One file of the player's store: its key and, when the store knows them, when it was made and last changed.
struct CloudFileItem {
    std::string Key;
    std::optional<DateTime> Created;
    std::optional<DateTime> Modified;
};

/// A listing request: the player's files once done.
class CloudListOperation : public CloudSaveOperation {
public:
    std::vector<CloudFileItem> Files;
};

/// A fetch request: the file's bytes once done.
class CloudLoadOperation : public CloudSaveOperation {
public:
    std::vector<std::uint8_t> Bytes;
};

// The signed-in player's file store in the cloud: whole files under a key.
class CloudFileStore {
public:
    virtual ~CloudFileStore() = default;
    /// Whether a player is signed in to the online services.
    virtual bool IsSignedIn() const = 0;
    /// Starts saving the bytes as the player's file under the key, replacing it; the result comes later.
    virtual std::shared_ptr<CloudSaveOperation> SaveAsync(const std::string& key, std::vector<std::uint8_t> bytes) = 0;
    /// Starts listing the player's files; the list comes later. A store that only uploads fails it.
    virtual std::shared_ptr<CloudListOperation> ListAllAsync() {
        auto operation = std::make_shared<CloudListOperation>();
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, "this store cannot list files", {}});
        return operation;
    }
    /// Starts fetching the bytes of the player's file under the key; they come later. A file larger than
    /// maxBytes fails without being read. A store that only uploads fails it.
    virtual std::shared_ptr<CloudLoadOperation> LoadBytesAsync(const std::string& key,
                                                               std::uint64_t maxBytes = UINT64_MAX) {
        (void)maxBytes;
        auto operation = std::make_shared<CloudLoadOperation>();
        operation->Complete(CloudStoreError{CloudStoreFailure::Other, "this store cannot fetch " + key, {}});
        return operation;
    }
};

}  // namespace kvl
