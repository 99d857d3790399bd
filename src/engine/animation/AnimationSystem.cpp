/*
 * Holds plain pointers to the enabled animators and legacy animations and steps them once after
 * Update, animators first. The components add and remove themselves, and event handlers run during
 * the step may do so in the middle of the loop. While stepping_ is set, a removal therefore leaves
 * a null in the list, which is erased when the step ends.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {
AnimationSystem* instance = nullptr;
}  // namespace

KVL2_ENGINE_MODULE(AnimationSystem)

AnimationSystem::AnimationSystem() { instance = this; }

AnimationSystem::~AnimationSystem() {
    // An animator can outlive the module; with the flag cleared, its next OnEnable lists it with
    // the new one.
    for (Animator* a : animators_)
        if (a) a->registered_ = false;
    if (instance == this) instance = nullptr;
}

AnimationSystem* AnimationSystem::Instance() { return instance; }

void AnimationSystem::AfterUpdate(float deltaTime) {
    stepping_ = true;
    const float unscaled = Time::unscaledDeltaTime();
    // Animators enabled by an event during the step start with the next one.
    const std::size_t count = animators_.size();
    // Goes by index because an Add during the step can reallocate the vector and would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    }
    const std::size_t legacy = animations_.size();
    for (std::size_t i = 0; i < legacy; ++i)
        if (Animation* a = animations_[i]) a->Step(deltaTime);
    stepping_ = false;
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
}

// Doesn't look for duplicates; the caller's registered_ flag keeps an animator from being stepped
// twice.
void AnimationSystem::Add(Animator& animator) { animators_.push_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing here would shift the later entries down and make the running loop skip one.
    if (stepping_) {
        *it = nullptr;
    } else {
        animators_.erase(it);
    }
}

void AnimationSystem::Add(Animation& animation) { animations_.push_back(&animation); }

void AnimationSystem::Remove(Animation& animation) {
    auto it = std::find(animations_.begin(), animations_.end(), &animation);
    if (it == animations_.end()) return;
    if (stepping_) {
        *it = nullptr;
    } else {
        animations_.erase(it);
    }
}

int AnimationSystem::animatorCount() const {
    // Entries removed during a step are null until it ends, so they are left out of the count.
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

bool AnimationSystem::NoteMissingReceiver(std::string_view clip, std::string_view event) {
    auto found = missingReceivers_.find(clip);
    if (found == missingReceivers_.end())
        found = missingReceivers_.emplace(std::string(clip), std::set<std::string, std::less<>>{}).first;
    if (found->second.contains(event)) return false;
    found->second.emplace(event);
    return true;
}

}  // namespace kvl
