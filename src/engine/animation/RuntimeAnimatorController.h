#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Asset.h"

namespace kvl {

class AnimationClip;
class AnimatorController;

// What an animator runs: a controller, or an override controller that swaps some of its base's clips.
class RuntimeAnimatorController : public Asset {
public:
    /// The controller whose machine runs (itself, or the base of an override).
    virtual const AnimatorController* machine() const = 0;
    /// The clip that plays for one of the machine's clips, overrides applied; null when none.
    virtual const AnimationClip* ResolveClip(int clipIndex) const = 0;
    /// The machine's clips with overrides applied, in the machine's order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

protected:
    /// The shared clip behind ResolveClip.
    virtual std::shared_ptr<const AnimationClip> ResolveShared(int clipIndex) const = 0;
};

}  // namespace kvl
