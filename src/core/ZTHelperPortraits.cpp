// Dialogue portraits by speaker id, and portraits rendered from a character.

#include "core/ZTHelper.h"

#include <exception>
#include <string>
#include <utility>

#include "core/LogHelper.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Sprite.h"

namespace kvl {

namespace {

// Installed once when the program starts (a link-time binding, as the component registry is): the same
// renderer serves every engine, so it is not reset with one.
ZTHelper::CharacterIconRenderer& IconRenderer() {
    static ZTHelper::CharacterIconRenderer renderer;
    return renderer;
}

}  // namespace

std::shared_ptr<const Sprite> ZTHelper::GetCharacterPortraitByCharId(const std::string& charId) {
    // The id comes from quest data; Resources takes it only as a key into the shipped files.
    if (charId.empty()) return nullptr;
    return Resources::Load<Sprite>("Portraits/" + charId);
}

}  // namespace kvl

namespace kvl {

std::shared_ptr<const Sprite> ZTHelper::GetCharacterIcon(const LevelCharacter& character) {
    if (!IconRenderer()) return nullptr;
    try {
        return IconRenderer()(character);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error rendering character icon: ") + e.what());
        return nullptr;
    }
}

void ZTHelper::SetCharacterIconRenderer(CharacterIconRenderer renderer) { IconRenderer() = std::move(renderer); }

}  // namespace kvl
