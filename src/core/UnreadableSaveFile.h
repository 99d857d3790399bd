#pragma once

#include <string_view>

namespace kvl {

// Sets a copy of a save file that could not be read beside it, as <file>.unreadable, before the game's
// fresh record can replace it on the next save: what a player had stays on disk to be recovered by hand.
// Failures are logged; the game goes on either way.
void KeepUnreadableSaveFile(std::string_view folderName, std::string_view fileName);

}  // namespace kvl
