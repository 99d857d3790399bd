#pragma once

#include <memory>
#include <string_view>

namespace kvl {

class AnimationClip;

/// What a layer plays: one state of the machine and how far it has got.
struct AnimatorStateInfo {
    int fullPathHash = 0;       // hash of "Layer.State"
    int shortNameHash = 0;      // hash of "State"
    int tagHash = 0;            // hash of the state's tag
    float normalizedTime = 0;   // loops played: goes past 1 (also when the clip does not loop)
    float length = 0;           // seconds of the clip, overrides applied
    float speed = 1;            // the state's speed
    float speedMultiplier = 1;  // the state's speed parameter, 1 without one
    bool loop = false;          // whether the clip loops

    /// Whether the state is called name ("State" or "Layer.State").
    bool IsName(std::string_view name) const;
    /// Whether the state carries the tag.
    bool IsTag(std::string_view tag) const;
};

/// A clip a layer plays and its weight in the layer.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 0;
};

}  // namespace kvl
