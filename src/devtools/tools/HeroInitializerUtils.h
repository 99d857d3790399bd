#pragma once

#include <string>

namespace kvl {

class GameObject;

// Mounting equipment meshes on a hero model object, which holds a child "Model" with the body-part
// children and a child "Model/Equipment" that carries the mounted pieces.
class HeroInitializerUtils {
public:
    HeroInitializerUtils() = delete;

    /// Moves every child of the container under "Model/Equipment", bound to the skeleton of the body part of
    /// its name, which it then hides (all but "head"). A missing part or part renderer is logged and the child
    /// skipped; a child without a skinned renderer throws std::runtime_error, the children before it moved.
    static void MountEquipments(GameObject& controller, GameObject& container);
    /// Hides the parts of a comma-separated list; an entry marked "(f)" applies to a female hero only.
    static void DisableParts(GameObject& controller, bool isFemale, const std::string& disabledParts);
    /// Destroys every mounted piece (at the end of the frame).
    static void RemoveCurrentEquipments(GameObject& controller);
    /// Shows every child of "Model".
    static void EnableAllParts(GameObject& controller);
};

}  // namespace kvl
