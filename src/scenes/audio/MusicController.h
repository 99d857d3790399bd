#pragma once

#include <memory>
#include <vector>
#include "engine/audio/AudioSource.h"

#include "engine/object/Ref.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class AudioClip;
class AudioSource;

// The music of an in-game scene: a background and a foreground playlist on two sources, cross-faded in
// per-frame steps (1 volume unit per fade length + 1 seconds; every fade-in ends at 0.45), pausable.
class MusicController : public CoroutineBehavior {
public:
    using Clips = std::vector<std::shared_ptr<const AudioClip>>;

    Ref<AudioSource> bgSource;
    Ref<AudioSource> fgSource;
    bool IsPaused = false;
    float fadeInVolume = 0, fadeOutVolume = 0, fadeInLength = 0, fadeOutLength = 0;
    Ref<AudioSource> fadeInSource;
    Ref<AudioSource> fadeOutSource;
    bool bgMusicPlaying = false;
    int bgMusicIndex = 0;
    Clips bgMusicClips;
    bool fgMusicPlaying = false;
    int fgMusicIndex = 0;
    Clips fgMusicClips;

    void Awake() override;
    void Update() override;

    /// Adds missing sources and sets both to the volume.
    void InitVolume(float volume);
    /// Starts a background playlist from its first clip with a fade-in of length 1.
    void PlayBackgroundMusic(const Clips& clips);
    /// Plays the current background clip.
    void PlayCurrentBackgroundMusic(bool skipFadeIn, float fadeLength);
    /// Starts a foreground playlist over the background.
    void PlayForegroundMusic(const Clips& clips, bool skipFadeIn, bool skipFadeOutBg);
    /// Plays the current foreground clip, stopping or fading out the background.
    void PlayCurrentForegroundMusic(bool skipFadeIn, bool skipFadeOutBg);
    /// Back from the foreground to the background.
    void StopForegroundMusic();
    void Pause();
    void Resume();
    void Stop();
    /// Starts a fade-in of the source from 0.
    void FadeIn(AudioSource* source, float length = 0.8f);
    /// Starts a fade-out of the source (stops a silent one at once).
    void FadeOut(AudioSource* source, float length);
    /// Fades out both playing sources with length 1.
    void FadeOut();
    /// Fades out both playing sources with the length.
    void FadeOut(float length);
    /// Fades out with length 0.2 when quick, else 1.
    void FadeOut(AudioSource* source, bool quick);
    Routine FadeInDelayed(Ref<AudioSource> source, float seconds);
    Routine PlayDelayed(Ref<AudioSource> source, float seconds);
    /// Turns looping off on both sources.
    void SetNoLoop();

private:
    void AddSources();
    void Step(float deltaTime);
};

}  // namespace kvl
