#pragma once

#include <functional>
#include <string>

namespace kvl {

// Puts a staged save folder in the save folder's place with two renames: the save folder steps aside as
// "<saves>.previous", the staged "<saves>.restoring" takes its name, and only then does the previous one go.
// A stop anywhere leaves at least one whole copy, which the next start-up finds and puts back in place before
// anything reads the saves.
class SaveFolderSwap {
public:
    SaveFolderSwap() = delete;

    /// The staging folder beside the save folder, where a restore builds the folder it puts in place.
    static std::string StagingFolderName();
    /// Where the save folder stands aside during the swap.
    static std::string PreviousFolderName();

    /// Finishes or undoes a swap a stop interrupted: a save folder set aside with none in its place is put
    /// back; a staging folder left behind goes; a previous folder goes only when the save folder in place is
    /// the whole staged one. A previous folder beside a save folder made after the stop (the only whole
    /// copy, then) is kept under a fresh name and logged. The archive a stopped restore downloaded
    /// ("KVL<ticks>.zip" in the data folder) goes. Never throws: failures are logged.
    static void RecoverInterrupted();
    /// Flushes the staged folder to the disk, swaps it in and removes the previous save folder; a failed
    /// second rename puts the previous folder back. Throws when the staged folder cannot take the place.
    static void SwapInStaged();

    /// Test seam: called between the two renames, with the save folder aside (a test stops the process there).
    static inline std::function<void()> BetweenRenames;
};

}  // namespace kvl
