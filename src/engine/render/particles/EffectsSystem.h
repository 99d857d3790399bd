#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class ParticleSystem;
class TrailPath;

// The effects step of one engine, after the late updates: advances every enabled particle system and trail.
// Systems and trails join when enabled and leave when disabled; one may leave (or be destroyed) during the
// step, when a stopped system disables or destroys its object.
class EffectsSystem : public EngineModule {
public:
    int Priority() const override { return ModulePriority::Particles; }
    void AfterLateUpdate(float deltaTime) override;

    /// The running engine's effects step, or null.
    static EffectsSystem* Current();
    /// Lists an enabled particle system.
    void Add(ParticleSystem& system);
    /// Takes a particle system off the list.
    void Remove(ParticleSystem& system);
    /// Lists an enabled trail.
    void Add(TrailPath& trail);
    /// Takes a trail off the list.
    void Remove(TrailPath& trail);
    /// Number of listed particle systems.
    int systemCount() const { return static_cast<int>(systems_.size()); }

private:
    template <typename T>
    void Erase(std::vector<T*>& list, T* item);
    std::vector<ParticleSystem*> systems_;
    std::vector<TrailPath*> trails_;
    bool stepping_ = false;
};

}  // namespace kvl
