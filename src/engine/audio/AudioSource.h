#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace kvl {

/// How a 3D source's loudness falls off with distance (the game's hearing reads it; nothing is computed).
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// A sound player on a scene object. Nothing is heard: a source keeps its clip, settings and play position,
// which advances by unscaled time times pitch in the audio step after the late updates, so that a time
// scale of 0 does not stop sounds while Pause and the listener's pause do. A non-looping source stops at
// its clip's natural end, which is how playlists know to go on.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// The clip Play plays, or null.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Sets the clip; a source playing another clip stops.
    void set_clip(std::shared_ptr<const AudioClip> clip);
    /// Loudness from 0 to 1.
    float volume() const { return volume_; }
    /// Sets the loudness (clamped to 0 to 1).
    void set_volume(float value);

    /// Speed of playback: the position advances by unscaled time times pitch (negative taken as 0).
    float pitch = 1.0f;
    /// Whether the clip starts over at its end instead of stopping.
    bool loop = false;
    /// Whether the source plays its clip when it becomes enabled.
    bool playOnAwake = true;
    /// Whether the source is silenced (it goes on playing).
    bool mute = false;
    /// 0 for a 2D sound, 1 for a fully 3D one.
    float spatialBlend = 0.0f;
    /// Distance within which a 3D sound is at full loudness.
    float minDistance = 1.0f;
    /// Distance beyond which a 3D sound gets no quieter.
    float maxDistance = 500.0f;
    /// How a 3D sound falls off between the distances.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    /// Plays the clip from the start (a playing source restarts); warns and does nothing when disabled.
    void Play();
    /// Plays the clip from the start after a delay of unscaled seconds (playing meanwhile).
    void PlayDelayed(float delay);
    /// Plays a clip once on a voice of its own beside the main one; it counts as playing until it ends.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Stops every voice and puts the position back to 0.
    void Stop();
    /// Holds playback, keeping the position.
    void Pause();
    /// Goes on from where Pause held.
    void UnPause();

    /// Whether the source is playing: from Play until the audio step that reaches the clip's end; false
    /// while paused.
    bool isPlaying() const;
    /// Play position of the main voice in seconds.
    float time() const { return static_cast<float>(time_); }
    /// Moves the play position (clamped to the clip).
    void set_time(float seconds);
    /// Number of one-shot voices still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    /// Advances playback by unscaled seconds (used by the audio step).
    void Step(double unscaledSeconds);

    /// Reads clip (a path), volume, pitch, loop, playOnAwake, mute, spatialBlend, minDistance, maxDistance,
    /// rolloffMode ("Logarithmic", "Linear", "Custom").
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double time;
    };
    void StopPlayback();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    double time_ = 0;
    double delay_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace kvl
