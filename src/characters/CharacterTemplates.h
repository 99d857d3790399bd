#pragma once

namespace kvl {

class GameObject;

// The builders of the characters' stand-in templates, for content that serves the same model elsewhere.
class CharacterTemplates {
public:
    /// A humanoid model: animator and avatar, capsule, bones, mount points and the named parts.
    static void BuildGenericHumanoid(GameObject& root);
    /// A weapon model with its "TIP" and "HandPosition" points.
    static void BuildGenericWeapon(GameObject& root);
};

}  // namespace kvl
