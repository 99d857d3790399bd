#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class AudioClip;

// Hands its clips to the game scene's music as foreground music: when created (PlayOnAwake) or when a
// cutscene that carries it starts.
class PlayMusicClip : public Behaviour {
public:
    std::vector<std::shared_ptr<const AudioClip>> Clips;
    bool SkipFadeIn = false;
    bool SkipFadeOutBg = false;
    bool PlayOnAwake = false;

    /// Asks the scene above (else the current location) to play the clips.
    void PlayClip();

    void Awake() override;
};

}  // namespace kvl
