#pragma once

#include <string_view>

namespace kvl {

// Notes a save file that could not be read, so that what a player had stays on disk to be recovered by
// hand: nothing is written now (start-up stays write-free); the next write of the file first moves it
// aside under "<file>.unreadable.<n>" (see StorageEngine::MarkDamaged). Logs an error line in every build.
// Failures are logged; the game goes on either way.
void KeepUnreadableSaveFile(std::string_view folderName, std::string_view fileName);

}  // namespace kvl
