/*
 * Lets one state machine play different clips by keeping a list of replacements parallel to the
 * machine's clip list. A name is turned into a clip index by the machine, and that index then
 * selects the replacement or, when the entry is null, whatever the base resolves. The base may be
 * another override controller, so both the search for the machine and the clip resolution pass
 * down the chain. Setting a base sizes the list and clears it, so it has to come before any
 * override is set.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

// Override controllers are tried first, which is what allows one to be based on another. The
// result may be null, which ParseOverride turns into an error.
std::shared_ptr<const RuntimeAnimatorController> LoadController(const std::string& path) {
    if (Resources::Exists<AnimatorOverrideController>(path)) return Resources::Load<AnimatorOverrideController>(path);
    return Resources::Load<AnimatorController>(path);
}

std::shared_ptr<AnimatorOverrideController> ParseOverride(const nlohmann::json& node) {
    std::string path = node.at("controller").get<std::string>();
    auto base = LoadController(path);
    if (!base) throw std::invalid_argument("the base controller '" + path + "' can't be loaded");
    auto controller = std::make_shared<AnimatorOverrideController>(base);
    if (auto overrides = node.find("overrides"); overrides != node.end()) {
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            auto clip = Resources::Load<AnimationClip>(it.value().get<std::string>());
            if (!clip) throw std::invalid_argument("the override of '" + it.key() + "' names no clip");
            // Checked here because assigning through a slot only logs a warning for an unknown
            // name, whereas a wrong description should fail to load.
            if (!controller->machine() || controller->machine()->ClipIndex(it.key()) < 0)
                throw std::invalid_argument("the base controller has no clip '" + it.key() + "'");
            (*controller)[it.key()] = clip;
        }
    }
    return controller;
}

}  // namespace

KVL2_ASSET_KIND(AnimatorOverrideController, ParseOverride)

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    set_runtimeAnimatorController(std::move(controller));
}

void AnimatorOverrideController::set_runtimeAnimatorController(
    std::shared_ptr<const RuntimeAnimatorController> controller) {
    if (controller.get() == this) controller = nullptr;  // an override of itself would never resolve
    base_ = std::move(controller);
    // machine() reads base_, so the new base must already be in place. A machine with three clips
    // gives three null entries; without a base or machine the list is empty.
    overrides_.assign(machine() ? machine()->clips().size() : 0, nullptr);
}

int AnimatorOverrideController::overridesCount() const { return static_cast<int>(overrides_.size()); }

// The first of each pair is the machine's original clip, even when the base is an override
// controller that replaces it. Without a machine the list comes back empty.
void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& overrides) const {
    overrides.clear();
    const AnimatorController* m = machine();
    if (!m) return;
    for (std::size_t i = 0; i < overrides_.size(); ++i) overrides.emplace_back(m->clips()[i], overrides_[i]);
}

// Entries not listed keep their current override, and a null replacement clears one. Pairs with a
// null original are skipped.
void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    const AnimatorController* m = machine();
    for (const auto& [original, replacement] : overrides) {
        if (!original) continue;
        // Matched by the clip itself first, so a clip the controller names otherwise is found too.
        int index = -1;
        for (std::size_t i = 0; m && i < m->clips().size(); ++i)
            if (m->clips()[i] == original) index = static_cast<int>(i);
        if (index >= 0) {
            overrides_[static_cast<std::size_t>(index)] = replacement;
        } else {
            // Falls back to the name, for example for a different clip object with the same name.
            // If that fails too, Set logs a warning and the remaining pairs are still applied.
            Set(original->name(), replacement);
        }
    }
}

// The slot copies the name, since the view may not outlive the call, but refers to this
// controller, which must outlive the slot. The name is looked up on each read or write, not here.
AnimatorOverrideController::Slot AnimatorOverrideController::operator[](std::string_view clipName) {
    return Slot(*this, std::string(clipName));
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::operator[](std::string_view clipName) const {
    const AnimatorController* m = machine();
    int index = m ? m->ClipIndex(clipName) : -1;
    return index < 0 ? nullptr : ResolveShared(index);
}

// The cast selects the const operator[], which returns a clip. The other overload would return a
// new Slot, whose conversion would call this operator again without end.
AnimatorOverrideController::Slot::operator std::shared_ptr<const AnimationClip>() const {
    return static_cast<const AnimatorOverrideController&>(owner_)[name_];
}

// The result of Set is dropped, so assigning to an unknown name changes nothing and shows only as
// a logged warning.
AnimatorOverrideController::Slot& AnimatorOverrideController::Slot::operator=(
    std::shared_ptr<const AnimationClip> clip) {
    owner_.Set(name_, std::move(clip));
    return *this;
}

bool AnimatorOverrideController::Set(std::string_view clipName, std::shared_ptr<const AnimationClip> clip) {
    const AnimatorController* m = machine();
    int index = m ? m->ClipIndex(clipName) : -1;
    if (index < 0) {
        Debug::LogWarning("The override controller's base has no clip '" + std::string(clipName) + "'");
        return false;
    }
    overrides_[static_cast<std::size_t>(index)] = std::move(clip);
    return true;
}

// Each override controller asks its base until an AnimatorController returns itself. The clip
// indices therefore mean the same at each level of the chain.
const AnimatorController* AnimatorOverrideController::machine() const { return base_ ? base_->machine() : nullptr; }

// If this controller leaves clip 1 alone but its base overrides it, index 1 gives the base's
// replacement. The raw pointer is borrowed, so it must not be kept across a change of overrides.
const AnimationClip* AnimatorOverrideController::ResolveClip(int clipIndex) const {
    if (clipIndex >= 0 && clipIndex < static_cast<int>(overrides_.size()) &&
        overrides_[static_cast<std::size_t>(clipIndex)])
        return overrides_[static_cast<std::size_t>(clipIndex)].get();
    return base_ ? base_->ResolveClip(clipIndex) : nullptr;
}

// Follows the same order as ResolveClip, but the caller shares ownership, so the clip stays alive
// after its override is replaced.
std::shared_ptr<const AnimationClip> AnimatorOverrideController::ResolveShared(int clipIndex) const {
    if (clipIndex >= 0 && clipIndex < static_cast<int>(overrides_.size()) &&
        overrides_[static_cast<std::size_t>(clipIndex)])
        return overrides_[static_cast<std::size_t>(clipIndex)];
    if (!base_) return nullptr;
    // The base's own resolution (it may itself be an override); read through its public list.
    auto clips = base_->animationClips();
    return clipIndex >= 0 && clipIndex < static_cast<int>(clips.size()) ? clips[static_cast<std::size_t>(clipIndex)]
                                                                        : nullptr;
}

}  // namespace kvl
