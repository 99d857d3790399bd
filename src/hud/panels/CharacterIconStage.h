#pragma once

#include <memory>

namespace kvl {

class LevelCharacter;
class Sprite;

// Renders a character's portrait: a temporary copy of its model far below the world, its animators stopped,
// seen by a camera into a square target read back into a sprite. Installed as ZTHelper's portrait renderer
// when the program starts.
class CharacterIconStage {
public:
    /// The character's portrait, or null when it has no model.
    static std::shared_ptr<const Sprite> Render(const LevelCharacter& character);
};

}  // namespace kvl
