#pragma once

#include <memory>
#include "engine/audio/AudioSource.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class AudioClip;
class AudioSource;

// The one music player of the menu screens: persistent across scene loads, one looping source, so that
// screens sharing a clip do not restart it.
class MusicManager : public Behaviour {
public:
    /// The player, made from "Common/Prefabs/MusicManager" on first use; null when the template is missing.
    static MusicManager* Instance();

    /// The music source.
    Ref<AudioSource> audioSource;
    /// The last clip asked for.
    std::shared_ptr<const AudioClip> SceneMusic;

    /// Plays the clip looping at the volume, unless it already plays; remembered even with music off.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);
    /// Plays the remembered clip again at the source's volume (music switched back on).
    void PlaySceneMusic();
    void StopMusic();
    void PauseMusic();
    /// Plays the source again when music is on.
    void ResumeMusic();
    /// Fades the volume to 0 (exponential ease-out), then stops.
    void FadeOutMusic(float seconds);
    /// Stops the music at the end of a fade-out.
    void FadeOutComplete();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<MusicManager> instance;
};

}  // namespace kvl
