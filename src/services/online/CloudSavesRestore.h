#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "platform/libraries/ZipReader.h"
#include "platform/services/CloudFileStore.h"

namespace kvl {

// Restoring the save folder from the cloud backup that the slot saves upload: the backup is fetched,
// written to a temporary archive in the data folder, checked entry by entry, unpacked into a staging folder
// beside the save folder, and only then put in the save folder's place; the game then reloads every record.
// A refused, damaged or truncated archive leaves the save folder exactly as it was.
class CloudSavesRestore {
public:
    CloudSavesRestore() = delete;

    /// Bounds of an archive a save folder can make: entries and total unpacked bytes.
    static constexpr std::size_t MaxEntries = 256;
    static constexpr std::uint64_t MaxTotalBytes = 64ull * 1024 * 1024;
    /// The largest backup fetched: its entries stored whole, with room for the archive's own records.
    static constexpr std::uint64_t MaxArchiveBytes = MaxTotalBytes + MaxEntries * 1024;

    /// The backup to restore: the store's file under the key the slot saves upload to, whatever its place
    /// in the list; empty when there is none.
    static std::optional<CloudFileItem> ChooseSavedGame(const std::vector<CloudFileItem>& files);
    /// Restores the save folder from the backup's bytes and reloads the game's records; throws, leaving
    /// the save folder as it was, when the archive is refused, cannot be unpacked whole, or holds a record
    /// the game's loaders find damaged.
    static void RestoreFromBytes(const std::vector<std::uint8_t>& archiveBytes);
    /// Refuses (throws, naming the entry) anything but plain files at the archive's root: no folders, paths,
    /// "..", drive names, backslashes, links, encrypted or duplicate entries, and no more than the bounds.
    static void CheckEntries(const std::vector<ZipReader::Entry>& entries);
    /// The whole restore as a timed routine: lists the store, fetches the backup, restores it and reports
    /// true, or logs "Error restoring save files" and reports false. Nothing to restore reports false.
    static Routine RestoreSavedGames(std::shared_ptr<CloudFileStore> store, std::function<void(bool)> finished);
};

}  // namespace kvl
