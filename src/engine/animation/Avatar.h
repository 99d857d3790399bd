#pragma once

#include <map>
#include <string>

#include "engine/animation/HumanBodyBones.h"
#include "engine/scene/Asset.h"

namespace kvl {

// A model's skeleton as the logic sees it: whether it is humanoid and where each humanoid bone lies,
// as a "/" path below the animated object. Described as {"kind": "Avatar", "human": true, "bones":
// {"RightHand": "Armature/Hips/.../Hand_R"}}.
class Avatar : public Asset {
public:
    static constexpr const char* Kind = "Avatar";

    /// Whether the skeleton is humanoid.
    bool isHuman = false;
    /// The path of each mapped bone below the animated object.
    std::map<HumanBodyBones, std::string> bones;

    /// Whether the avatar can be used (always, once loaded).
    bool isValid() const { return true; }
    /// The path of a bone, or null when unmapped.
    const std::string* BonePath(HumanBodyBones bone) const;
};

}  // namespace kvl
