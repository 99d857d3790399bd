// Dialogue portraits by speaker id. The portraits and icons rendered from a character's model are built on
// the scene side (characters/ZTHelperSnapshots.cpp), which the game state does not know.

#include "core/helpers/ZTHelper.h"

#include <string>

#include "engine/scene/Resources.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

std::shared_ptr<const Sprite> ZTHelper::GetCharacterPortraitByCharId(const std::string& charId) {
    // The id comes from quest data; Resources takes it only as a key into the shipped files.
    if (charId.empty()) return nullptr;
    return Resources::Load<Sprite>("Portraits/" + charId);
}

}  // namespace kvl
