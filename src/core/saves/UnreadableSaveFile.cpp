/*
 * Notes a save file that could not be read, in memory only, so that the next write through
 * StorageEngine keeps the old content.
 */
#include "core/saves/UnreadableSaveFile.h"

#include <exception>
#include <string>

#include "core/saves/StorageEngine.h"
#include "engine/runtime/Debug.h"

namespace kvl {

void KeepUnreadableSaveFile(std::string_view folderName, std::string_view fileName) {
    try {
        // A link or folder at the name counts as existing too.
        if (!StorageEngine::FileExists(folderName, fileName)) return;
        StorageEngine::MarkDamaged(folderName, fileName);
        Debug::LogError("The save file " + StorageEngine::BuildPath(folderName, fileName) +
                        " is left as it is; the game keeps it aside, as <file>.unreadable.<n>, when it next saves "
                        "over it");
    } catch (const std::exception& e) {
        // An empty name or one with a slash ends here, not in the caller.
        Debug::LogError("Error keeping the unreadable file " + std::string(fileName) + ": " + e.what());
    }
}

}  // namespace kvl
