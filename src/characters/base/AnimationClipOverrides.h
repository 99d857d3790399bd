#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"

namespace kvl {

class AnimationClip;

// The (base clip, replacement) pairs of an override controller, looked up by the base clip's name.
class AnimationClipOverrides : public std::vector<AnimatorOverrideController::ClipPair> {
public:
    explicit AnimationClipOverrides(int capacity) { reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)); }

    /// The replacement of the first pair whose base clip has the name, or null.
    std::shared_ptr<const AnimationClip> Get(std::string_view name) const;
    /// Replaces the replacement of the first pair of the name (null: back to the base clip); false when none.
    bool Set(std::string_view name, std::shared_ptr<const AnimationClip> clip);
};

}  // namespace kvl
