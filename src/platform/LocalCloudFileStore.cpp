#include "platform/LocalCloudFileStore.h"

#include <exception>

namespace kvl {

namespace {

// A key becomes a file name: one plain name, nothing that could reach outside the store's folder.
bool IsPlainName(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    for (char c : key)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

CloudStoreError Refused(const std::string& key, const std::string& field, const std::string& why) {
    return CloudStoreError{CloudStoreFailure::Validation, "the request was refused", {{key, field, {why}}}};
}

}  // namespace

std::shared_ptr<CloudSaveOperation> LocalCloudFileStore::SaveAsync(const std::string& key,
                                                                   std::vector<std::uint8_t> bytes) {
    auto operation = std::make_shared<CloudSaveOperation>();
    if (!signedIn_) {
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
