#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"

namespace kvl {

// The index of the save slots, file "zvsfis", newest save first.
class GameSlots {
public:
    static constexpr std::string_view FileName = "zvsfis";
    /// The largest index written or read, a save file's bound: a larger one is not written (the index on disk
    /// stays, and the slot files it misses are listed again from their own records when next loaded).
    static constexpr std::size_t MaxBytes = StorageEngine::MaxFileSize;
    /// What reading the index may build, in the read's counted values (a list item 1, a record 16). The game's
    /// own entries count one value per 5.6 (a late game's) to 6.7 bytes (a new one's) of their text; one per 4
    /// lets the largest index the game writes read whole with room (the heroes and allies of a crafted one are
    /// bounded apart, by the index's size).
    static constexpr std::size_t MaxReadValues = MaxBytes / 4;

    std::vector<std::shared_ptr<SaveSlotInfo>> SavedSlotsInfos;

    /// The stored index, cleaned and sorted newest first. Read entry by entry: a damaged entry is dropped
    /// alone (logged), and a slot listed twice keeps its newest entry. An index that does not read at all is
    /// rebuilt from the slot files; a slot file that reads, carries a hero and is not listed is listed again.
    static std::shared_ptr<GameSlots> Load();
    /// Throws when the entry holds a number outside the game's range (a level, a difficulty, a play time).
    static void CheckStoredRanges(const SaveSlotInfo& entry);
    /// Writes the index, then sets aside (as "<file>.unreadable.<n>") the unlisted slot files that did not
    /// read; failures are logged, never thrown. False when the index was not written.
    bool Save();
    /// The first entry with the id, or null.
    std::shared_ptr<SaveSlotInfo> GetSlotById(std::string_view slotId) const;
    /// Removes the first entry with the id, writes the index in every case, and deletes the removed
    /// entry's slot file (errors of that deletion are ignored: a file left is listed again when next loaded).
    void DeleteSlotById(std::string_view slotId);
    /// Does nothing: slots are only ever deleted one by one.
    void DeleteAll() {}

    KVL2_JSON_RECORD(GameSlots, KVL2_KEY(SavedSlotsInfos, "sgxss"))

private:
    bool ReadEntries();
    void ListUnlistedSlotFiles();
    void CleanAndSort();

    std::vector<std::string> unreadableSlotFiles_;  // unlisted and damaged: nothing would ever remove them
};

}  // namespace kvl
