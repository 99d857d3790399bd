#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class AudioSource;

// Plays its object's audio source once it has been active for DelayTime seconds. Created while sound is off
// it removes itself, so it stays silent even when sound comes back on; a time of 0 never plays.
class PlaySoundDelayed : public Behaviour {
public:
    float DelayTime = 1.0f;

    void Awake() override;
    void Update() override;
    /// Whether the sound was played.
    bool played() const { return played_; }

private:
    float currentTime_ = 0;
    bool played_ = false;
    Ref<AudioSource> source_;
};

}  // namespace kvl
