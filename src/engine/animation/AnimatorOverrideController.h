#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"

namespace kvl {

// A controller that runs its base's machine with some clips replaced, matched by the base clip's name.
// Animators look clips up at every update, so a change acts from the next update and keeps each state's
// normalised time. Described as {"kind": "AnimatorOverrideController", "controller": path, "overrides":
// {clip name: clip path}}; made at run time from a base and edited by name.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    static constexpr const char* Kind = "AnimatorOverrideController";
    using ClipPair = std::pair<std::shared_ptr<const AnimationClip>, std::shared_ptr<const AnimationClip>>;

    // Reads and writes the override of one base clip by name (null: none).
    class Slot {
    public:
        /// The override, or the base clip when there is none.
        operator std::shared_ptr<const AnimationClip>() const;
        /// Replaces the base clip (null removes the override).
        Slot& operator=(std::shared_ptr<const AnimationClip> clip);

    private:
        friend class AnimatorOverrideController;
        Slot(AnimatorOverrideController& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        AnimatorOverrideController& owner_;
        std::string name_;
    };

    AnimatorOverrideController() = default;
    /// An override of a base controller with no clip replaced yet.
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller);

    /// The base controller.
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
    /// Sets the base controller, forgetting the overrides.
    void set_runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    /// Number of base clips that can be overridden.
    int overridesCount() const;
    /// Fills the list with (base clip, override or null), in the base's clip order.
    void GetOverrides(std::vector<ClipPair>& overrides) const;
    /// Sets the overrides of a list of (base clip, override) pairs, matched by the base clip's name.
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    /// The override slot of a base clip by name.
    Slot operator[](std::string_view clipName);
    /// The clip that plays for a base clip's name (its override or itself), or null.
    std::shared_ptr<const AnimationClip> operator[](std::string_view clipName) const;

    const AnimatorController* machine() const override;
    const AnimationClip* ResolveClip(int clipIndex) const override;

protected:
    std::shared_ptr<const AnimationClip> ResolveShared(int clipIndex) const override;

private:
    bool Set(std::string_view clipName, std::shared_ptr<const AnimationClip> clip);

    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::vector<std::shared_ptr<const AnimationClip>> overrides_;  // by base clip index
};

}  // namespace kvl
