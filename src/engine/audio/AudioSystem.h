#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class AudioSource;

// The audio step of one engine: advances every enabled source after the late updates, on unscaled time, and
// keeps the listener's settings.
class AudioSystem : public EngineModule {
public:
    int Priority() const override { return ModulePriority::Audio; }
    void AfterLateUpdate(float deltaTime) override;

    /// The running engine's audio system, or null.
    static AudioSystem* Current();
    /// Lists an enabled source for the audio step.
    void Add(AudioSource& source);
    /// Takes a source off the list.
    void Remove(AudioSource& source);
    /// Number of listed sources.
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    /// Master loudness.
    float listenerVolume = 1.0f;
    /// Whether every source is held.
    bool listenerPause = false;

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace kvl
