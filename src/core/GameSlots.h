#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/JsonMembers.h"
#include "core/SaveSlotInfo.h"

namespace kvl {

// The index of the save slots, file "zvsfis", newest save first.
class GameSlots {
public:
    static constexpr std::string_view FileName = "zvsfis";

    std::vector<std::shared_ptr<SaveSlotInfo>> SavedSlotsInfos;

    /// The stored index, cleaned and sorted newest first, or an empty index.
    static std::shared_ptr<GameSlots> Load();
    /// Throws when an entry holds a number outside the game's range (a level, a difficulty, a play time) or
    /// a slot is listed twice (the index is then damaged).
    void CheckStoredRanges() const;
    /// Writes the index; failures are logged, never thrown.
    void Save();
    /// The first entry with the id, or null.
    std::shared_ptr<SaveSlotInfo> GetSlotById(std::string_view slotId) const;
    /// Removes the first entry with the id, writes the index in every case, and deletes the removed
    /// entry's slot file (errors of that deletion are ignored).
    void DeleteSlotById(std::string_view slotId);
    /// Does nothing: slots are only ever deleted one by one.
    void DeleteAll() {}

    KVL2_JSON_RECORD(GameSlots, KVL2_KEY(SavedSlotsInfos, "sgxss"))

private:
    void CleanAndSort();
};

}  // namespace kvl
