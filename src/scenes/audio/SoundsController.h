#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// The general sound effects of an in-game scene on two alternating sources.
class SoundsController {
public:
    /// Adds the two sources to the object.
    explicit SoundsController(GameObject& owner);

    Ref<AudioSource> generalSfx1;
    Ref<AudioSource> generalSfx2;
    bool IsPaused = false;

    /// Plays "Sounds/Sfx/" + name on a silent source (the first one again when both sound).
    void PlaySfx(const std::string& name);
    /// Pausing stops both sources.
    void SetPaused(bool paused);
    void Stop();
};

// Raises a source's volume to a target at 0.1 per second, then removes itself.
class MusicFadeIn : public Behaviour {
public:
    static constexpr float TIME_FACTOR = 0.1f;
    Ref<AudioSource> source;
    float TargetVolume = 0;
    void Awake() override;
    void Update() override;
};

// Lowers a source's volume to 0 at 0.2 per second, then removes itself.
class MusicFadeOut : public Behaviour {
public:
    Ref<AudioSource> source;
    void Awake() override;
    void Update() override;
};

// A stand-alone player of a music file by name.
class MusicPlayer : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    std::string PlayingMusic;
    float TargetVolume = 0;
    bool IsPaused = false;

    bool IsPlaying() const;
    void PlayMusic(const std::string& fileName, float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void FadeIn(bool isLong);
    void FadeOut(bool isLong);
    void StopOrFadeOut(bool isLong);
    void Awake() override;
};

}  // namespace kvl
