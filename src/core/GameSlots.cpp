/*
 * Keeps the list of save slots in one index file, apart from the slot files themselves. Load hands
 * out a cleaned and sorted index, and a deletion rewrites the index before it touches the slot's
 * own file. Entries are shared pointers, so a caller edits the same object that the next Save
 * writes.
 */
#include "core/GameSlots.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>

#include "core/ObjectHelper.h"
#include "core/RecordFile.h"
#include "core/SaveSlotStatus.h"
#include "core/StorageEngine.h"
#include "core/UnreadableSaveFile.h"
#include "core/ZTConsts.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {
constexpr std::string_view kFolder = ZTConsts::SAVES_FOLDER;
}

std::shared_ptr<GameSlots> GameSlots::Load() {
    auto index = RecordFile::Load<GameSlots>(kFolder, FileName, false, "Error loading slots: ");
    if (!index) return std::make_shared<GameSlots>();
    index->CleanAndSort();
    return index;
}

void GameSlots::CheckStoredRanges() const {
    std::set<std::string> ids;
    for (const auto& entry : SavedSlotsInfos) {
        // Null entries and entries without a hero pass this check; CleanAndSort drops them.
        if (!entry) continue;
        RecordFile::CheckStoredRange("ssdf", entry->GameDifficulty, ZTConsts::GameDifficulties::NORMAL,
                                     ZTConsts::GameDifficulties::EASY);
        RecordFile::CheckStoredRange<std::int64_t>("sstptt", entry->TotalPlayTimeTicks, 0,
                                                   std::numeric_limits<std::int64_t>::max());
        if (entry->Hero) RecordFile::CheckStoredRange("shh", entry->Hero->CharLevel, 0, Hero::MaxLevel);
        // Only GUID ids are compared, by exact text; insert reports false in second when the id is
        // already in the set.
        if (SaveSlotInfo::IsGuidText(entry->SlotId) && !ids.insert(entry->SlotId).second)
            throw std::invalid_argument("slot " + entry->SlotId + " is listed twice");
    }
}

// Walks from the last entry to the first, dropping what cannot be opened or has no hero to show, then
// orders newest first.
void GameSlots::CleanAndSort() {
    // The test runs before the decrement, so the unsigned index stops cleanly at 0: three entries
    // give 2, 1, 0. Going backwards, an erase shifts only entries already visited.
    for (auto i = SavedSlotsInfos.size(); i-- > 0;) {
        const auto& entry = SavedSlotsInfos[i];
        if (!entry || !entry->Hero) {
            SavedSlotsInfos.erase(SavedSlotsInfos.begin() + static_cast<std::ptrdiff_t>(i));
            // The reference entry no longer names this element after the erase, so the id check
            // below must not run.
            continue;
        }
        // The id names the slot file: anything but GUID text could name a file outside the slot's own.
        if (!SaveSlotInfo::IsGuidText(entry->SlotId)) {
            // Logged before the erase, while entry still refers to the dropped element.
            Debug::LogError("Error loading slots: dropped an entry whose slot id is not a GUID: '" +
                            json::ShortText(entry->SlotId) + "'");
            SavedSlotsInfos.erase(SavedSlotsInfos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The comparison dereferences both sides, so null entries must be gone by now. Equal save
    // times keep their stored order.
    std::stable_sort(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                     [](const auto& a, const auto& b) { return b->SaveTime < a->SaveTime; });
}

void GameSlots::Save() {
    try {
        StorageEngine::WriteFile(kFolder, FileName, ObjectHelper<GameSlots>::JSonSerialize(*this));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error saving slots: ") + e.what());
    }
}

std::shared_ptr<SaveSlotInfo> GameSlots::GetSlotById(std::string_view slotId) const {
    for (const auto& entry : SavedSlotsInfos)
        if (entry && entry->SlotId == slotId) return entry;
    return nullptr;
}

void GameSlots::DeleteSlotById(std::string_view slotId) {
    auto it = std::find_if(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                           [&](const auto& entry) { return entry && entry->SlotId == slotId; });
    std::shared_ptr<SaveSlotInfo> removed;
    if (it != SavedSlotsInfos.end()) {
        // This copy keeps the entry alive after the erase, for the file deletion below.
        removed = *it;
        SavedSlotsInfos.erase(it);
    }
    // Written even when no entry matched. The index goes first, so a stop between the two steps
    // leaves an unlisted file rather than an entry without one.
    Save();
    if (!removed) return;
    try {
        SaveSlotStatus::Delete(*removed);
    } catch (const std::exception&) {
        // The index no longer lists the slot; a file left behind does no harm.
    }
}

}  // namespace kvl
