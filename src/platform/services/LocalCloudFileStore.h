#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/CloudFileStore.h"

namespace kvl {

// The stand-in of the player's cloud file store: files kept under their key in the folder "kvl2cloud" of
// the data folder, where a restore can read them back. The game's storage writes them (given at
// construction), so they get the same atomic writes as the save files. No player is signed in until
// SetSignedIn says so. A request finishes within the call, but its result is only read by the caller on
// a later frame, as with the online store.
class LocalCloudFileStore : public CloudFileStore {
public:
    /// The folder of the data folder that holds the stored files.
    static constexpr std::string_view FolderName = "kvl2cloud";
    /// Writes a whole file of the folder (file name, bytes); throws on failure.
    using WriteFileFunction = std::function<void(std::string_view fileName, const std::vector<std::uint8_t>& bytes)>;

    explicit LocalCloudFileStore(WriteFileFunction writeFile) : writeFile_(std::move(writeFile)) {}

    /// Whether SetSignedIn said so, or a player has signed in to the player services.
    bool IsSignedIn() const override;
    /// Signs the player in or out.
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    /// Stores the bytes under the key. A signed-out player or a key that is not a plain file name is a
    /// validation failure; a failed write is an "other" failure.
    std::shared_ptr<CloudSaveOperation> SaveAsync(const std::string& key, std::vector<std::uint8_t> bytes) override;
    /// The files of the store's folder, by name, with their modification times. A signed-out player is a
    /// validation failure.
    std::shared_ptr<CloudListOperation> ListAllAsync() override;
    /// The bytes of the file under the key. A signed-out player or a key that is not a plain file name is a
    /// validation failure; a missing or unreadable file, or one larger than maxBytes (not read), is an "other"
    /// failure.
    std::shared_ptr<CloudLoadOperation> LoadBytesAsync(const std::string& key,
                                                       std::uint64_t maxBytes = UINT64_MAX) override;

private:
    WriteFileFunction writeFile_;
    bool signedIn_ = false;
};

}  // namespace kvl
