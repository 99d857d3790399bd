#include "engine/render/particles/EffectsSystem.h"

#include <algorithm>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/trails/TrailPath.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_ENGINE_MODULE(EffectsSystem)

EffectsSystem* EffectsSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<EffectsSystem>() : nullptr;
}

template <typename T>
void EffectsSystem::Erase(std::vector<T*>& list, T* item) {
    // During the step a leaver only blanks its slot, so the walk over the list stays valid.
    if (stepping_)
        std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
    else
        std::erase(list, item);
}

void EffectsSystem::Add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void EffectsSystem::Remove(ParticleSystem& system) { Erase(systems_, &system); }

void EffectsSystem::Add(TrailPath& trail) {
    if (std::find(trails_.begin(), trails_.end(), &trail) == trails_.end()) trails_.push_back(&trail);
}

void EffectsSystem::Remove(TrailPath& trail) { Erase(trails_, &trail); }

void EffectsSystem::AfterLateUpdate(float deltaTime) {
    float unscaled = Time::unscaledDeltaTime();
    stepping_ = true;
    // Systems that join during the step (a stop action enabling another) wait for the next frame.
    std::size_t systemCount = systems_.size();
    for (std::size_t i = 0; i < systemCount; ++i)
        if (ParticleSystem* system = systems_[i]) system->Step(deltaTime, unscaled);
    std::size_t trailCount = trails_.size();
    for (std::size_t i = 0; i < trailCount; ++i)
        if (TrailPath* trail = trails_[i]) trail->StepTrail(deltaTime);
    stepping_ = false;
    std::erase(systems_, nullptr);
    std::erase(trails_, nullptr);
}

}  // namespace kvl
