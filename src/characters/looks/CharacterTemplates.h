#pragma once

namespace kvl {

class GameObject;

// The builders of the characters' stand-in templates, for content that serves the same model elsewhere.
class CharacterTemplates {
public:
    /// A humanoid model: animator and avatar, capsule, bones, mount points and the named parts.
    static void BuildGenericHumanoid(GameObject& root);
    /// The played hero's model: the generic bones (in centimetres), animator (where the content serves it),
    /// camera points and one renderer object for every modular part, with no collider that outlives its set-up.
    static void BuildPlayerHeroModel(GameObject& root);
    /// A weapon model with its "TIP" and "HandPosition" points.
    static void BuildGenericWeapon(GameObject& root);
};

}  // namespace kvl
