/*
 * Keeps a list of clips and a clock for the one that plays. Enabling the component lists it with
 * the AnimationSystem, which then calls Step after each Update; disabling it takes it off and
 * stops the clip. Play only picks the clip and sets the clock to zero, so isPlaying() and time()
 * are what other code can observe.
 */
#include "engine/animation/Animation.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Animation);

// What plays and the registration are not copied: a copy is listed on its own when it is enabled.
Animation::Animation(const Animation& other)
    : Behaviour(other), playAutomatically(other.playAutomatically), clip_(other.clip_), clips_(other.clips_) {}

Animation::~Animation() {
    if (registered_)
        if (AnimationSystem* system = AnimationSystem::Instance()) system->Remove(*this);
}

void Animation::set_clip(std::shared_ptr<const AnimationClip> clip) {
    // A null clip clears the default but leaves the list as it is.
    clip_ = clip;
    if (clip && !GetClip(clip->name())) clips_.push_back(std::move(clip));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (!clip_) clip_ = clip;
    if (!GetClip(clip->name())) clips_.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name() == name) return c;
    return nullptr;
}

bool Animation::Play() {
    if (!clip_) return false;
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    auto c = GetClip(name);
    if (!c) {
        Debug::LogWarning("The animation on '" + gameObject().name() + "' has no clip '" + std::string(name) + "'",
                          this);
        return false;
    }
    if (!isActiveAndEnabled()) return false;
    // A bare pointer is enough because clips_ owns the clip and no method here removes one from
    // it.
    playing_ = c.get();
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }

void Animation::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Instance(); system && !registered_) {
        system->Add(*this);
        registered_ = true;
    }
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    if (registered_)
        if (AnimationSystem* system = AnimationSystem::Instance()) system->Remove(*this);
    registered_ = false;
    Stop();
}

void Animation::ApplyDescription(const nlohmann::json& p) {
    auto load = [this](const std::string& path) {
        auto c = Resources::Load<AnimationClip>(path);
        if (!c) Debug::LogError("The animation clip '" + path + "' can't be loaded", this);
        return c;
    };
    // The list is read before "clip": AddClip makes the first listed clip the default, and an
    // explicit "clip" then replaces it.
    if (auto list = description::Find(p, "clips"); list != p.end() && list->is_array())
        for (const auto& path : *list) AddClip(load(path.get<std::string>()));
    if (auto c = description::Find(p, "clip"); c != p.end() && c->is_string()) set_clip(load(c->get<std::string>()));
    playAutomatically = description::Value(p, "playAutomatically", playAutomatically);
}

void Animation::Step(float deltaTime) {
    if (!playing_) return;
    time_ += deltaTime;
    // A looping clip's clock is not wrapped, so time() goes on past the length. A clip of length 0
    // that doesn't loop stops at its first step.
    if (!playing_->isLooping && time_ >= playing_->length) Stop();
}

}  // namespace kvl
