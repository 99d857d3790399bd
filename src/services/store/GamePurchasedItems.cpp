/*
 * Loads, repairs, changes and writes the shared purchase record. Load deciphers the file and
 * corrects a negative balance or an overlong list in memory before handing the record out. Changes
 * then either go straight to Save or raise IsMarkedForSaving, which SlotSaved later turns into one
 * write.
 */
#include "services/store/GamePurchasedItems.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/EncryptionHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/RecordFile.h"
#include "core/saves/StorageEngine.h"
#include "core/saves/UnreadableSaveFile.h"
#include "engine/runtime/Debug.h"
#include "services/coupons/VouConsts.h"

namespace kvl {

namespace {

constexpr std::string_view kFolder = ZTConsts::PURCHASES_FOLDER;

}  // namespace

std::shared_ptr<GamePurchasedItems> GamePurchasedItems::Load() {
    auto loaded = RecordFile::Load<GamePurchasedItems>(
        kFolder, PREF_NAME, false, "Error loading: ", [](std::string_view folder, std::string_view file) {
            return EncryptionHelper::DecryptFromBytes_AesToString(StorageEngine::ReadFileBytes(folder, file));
        });
    if (!loaded) return std::make_shared<GamePurchasedItems>();
    // A balance below zero is damage a player cannot have made; it reads as no gems, and says so.
    if (loaded->IAPGems < 0) {
        Debug::LogError("Error loading: the gem balance " + std::to_string(loaded->IAPGems) + " reads as 0");
        loaded->IAPGems = 0;
        // The file as it was stays on disk: the next save keeps a copy before it replaces it.
        KeepUnreadableSaveFile(kFolder, PREF_NAME);
    }
    if (loaded->PendingCouponMarks.size() > VouConsts::MAX_PENDING_MARKS) {
        Debug::LogError("Error loading: " + std::to_string(loaded->PendingCouponMarks.size()) +
                        " coupons wait to be marked as used; the newest " +
                        std::to_string(VouConsts::MAX_PENDING_MARKS) + " are kept");
        auto& marks = loaded->PendingCouponMarks;
        // New marks are appended at the back, so the oldest are cut from the front: three entries
        // over the limit lose the first three. RedeemedCoupons is not shortened, so a code dropped
        // here still counts as redeemed on this device.
        marks.erase(marks.begin(), marks.end() - static_cast<std::ptrdiff_t>(VouConsts::MAX_PENDING_MARKS));
        KeepUnreadableSaveFile(kFolder, PREF_NAME);
    }
    return loaded;
}

// Serializing, enciphering and writing share one try block, so a failure at any of these steps
// comes back as false. IsMarkedForSaving is not touched here; SlotSaved lowers it after a
// successful write.
bool GamePurchasedItems::Save() {
    try {
        std::string& text = json::SaveTextBuffer();
        ObjectHelper<GamePurchasedItems>::JSonSerializeTo(*this, text);
        StorageEngine::WriteFile(kFolder, PREF_NAME, EncryptionHelper::EncryptToBytes_Aes(text));
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error saving: ") + e.what());
        return false;
    }
}

void GamePurchasedItems::AddConsumableItems(std::string_view productId, int goldQuantity, int kelvarsQuantity) {
    IAPConsumableProducts.push_back({std::string(productId), goldQuantity, kelvarsQuantity});
    Save();
}

void GamePurchasedItems::SetHasLikedFacebook() {
    HasLikedFacebook = true;
    Save();
}

void GamePurchasedItems::AddPlayerGems(int value, bool saveImmediate) {
    if (value == 0) return;
    // Summed in 64 bits so that the addition cannot overflow an int. A balance of 5 with a value
    // of -8 gives -3 and is stored as 0; INT_MAX plus 10 stays INT_MAX. A shortfall is not
    // reported, so a caller that spends has to compare the balance first.
    std::int64_t balance = static_cast<std::int64_t>(IAPGems) + value;
    IAPGems = static_cast<int>(std::clamp<std::int64_t>(balance, 0, INT_MAX));
    if (saveImmediate)
        Save();
    else
        IsMarkedForSaving = true;
}

bool GamePurchasedItems::SlotSaved() {
    // An unmarked record counts as success without a write.
    if (!IsMarkedForSaving) return true;
    LogHelper::LogDebug("**SAVING PURCHASED ITEMS (GEMS: " + std::to_string(IAPGems) + ")**");
    if (!Save()) return false;
    IsMarkedForSaving = false;
    return true;
}

}  // namespace kvl
