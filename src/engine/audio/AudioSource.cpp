/*
 * Keeps the play state of a main voice and a list of one-shot voices without producing sound. Play
 * and PlayDelayed only set flags and positions; the audio system later calls Step, which uses up
 * the delay, moves the positions and ends or loops the clip. Enabling lists the source with the
 * audio system and disabling takes it off, so a source that is not listed keeps its position.
 * Pausing freezes the main voice, its delay and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AudioSource);

namespace {

// Float frame lengths summed over a clip's length land a hair short of it; the end counts within this.
constexpr double kEndTolerance = 1e-6;

// Sums in double and compares with the tolerance: a 0.6 s clip counts as ended at 0.5999995. A
// clip of length 0 has ended at once.
bool ReachedEnd(double time, float length) { return time + kEndTolerance >= static_cast<double>(length); }

}  // namespace

// Copies the settings and shares the clip, but leaves position, delay, flags and one-shots at
// their defaults. The copy is thus silent and unlisted until its own OnEnable runs; copying
// registered_ would claim a listing that belongs to the other source.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      rolloffMode(other.rolloffMode),
      clip_(other.clip_),
      volume_(other.volume_) {}

// The audio system holds plain pointers, so a source that is still listed must come off before its
// memory goes.
AudioSource::~AudioSource() {
    if (registered_)
        if (AudioSystem* system = AudioSystem::Current()) system->Remove(*this);
}

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback running. A different clip ends the one-shots
    // too, since StopPlayback clears all voices.
    if (clip == clip_) return;
    StopPlayback();
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() { PlayDelayed(0); }

// Restarts the main voice only; running one-shots carry on. playing_ is set at once, so isPlaying
// is already true during the delay.
void AudioSource::PlayDelayed(float delay) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.Play: the source '" + name() + "' is disabled or its object inactive", this);
        return;
    }
    if (!clip_) {
        Debug::LogWarning("AudioSource.Play: the source '" + name() + "' has no clip", this);
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // A negative delay counts as none.
    delay_ = std::max(0.0, static_cast<double>(delay));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    (void)volumeScale;  // nothing is mixed; the scale only matters to a listener that hears
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.PlayOneShot: the source '" + name() + "' is disabled or its object inactive",
                          this);
        return;
    }
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot: no clip given", this);
        return;
    }
    // Each call adds a voice with its own position, so the same clip can overlap itself. The voice
    // shares ownership of the clip, which therefore outlives a later change of the source's clip.
    oneShots_.push_back(Voice{std::move(clip), 0});
}

void AudioSource::StopPlayback() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
    oneShots_.clear();
}

void AudioSource::Stop() { StopPlayback(); }

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

// Without a clip the length is 0, so the position can only be 0. Moving to the very end does not
// stop the source here; the next step that plays does.
void AudioSource::set_time(float seconds) {
    float length = clip_ ? clip_->length : 0.0f;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
}

// Example: with a delay of 0.3 s, a step of 0.5 s and pitch 2, the delay takes 0.3 s and the
// remaining 0.2 s moves the position by 0.4 s.
void AudioSource::Step(double unscaledSeconds) {
    if (paused_) return;
    const double rate = std::max(0.0f, pitch);
    if (playing_) {
        // The delay is wall-clock silence before the clip starts, so it runs out at the same moment at any
        // pitch; only the part of the step after it plays, at the pitch.
        double left = unscaledSeconds;
        if (delay_ > 0) {
            double used = std::min(delay_, left);
            delay_ -= used;
            left -= used;
        }
        if (delay_ <= 0) {
            time_ += left * rate;
            float length = clip_ ? clip_->length : 0.0f;
            if (ReachedEnd(time_, length)) {
                if (loop && length > 0) {
                    // Keeps the overshoot so that a loop stays in time: at 2.1 s in a 2 s clip,
                    // playback goes on from 0.1 s.
                    time_ = std::fmod(time_, static_cast<double>(length));
                    // A position that reached the end only through the tolerance is still just
                    // below the length after fmod, so it is moved to the start.
                    if (time_ + kEndTolerance >= length) time_ = 0;
                } else if (!loop) {
                    playing_ = false;
                    time_ = 0;
                } else {
                    time_ = 0;  // a looping empty clip sounds on at its start
                }
            }
        }
    }
    // One-shots follow the source's pitch but ignore its delay and loop setting.
    for (Voice& voice : oneShots_) voice.time += unscaledSeconds * rate;
    std::erase_if(oneShots_, [](const Voice& v) { return ReachedEnd(v.time, v.clip->length); });
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current()) {
        // Listing comes before Play so that the started clip is advanced. registered_ records that
        // there is a listing to undo.
        system->Add(*this);
        registered_ = true;
    }
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // Disabling drops the position and all one-shots; enabling again starts from 0, and only with
    // playOnAwake and a clip.
    StopPlayback();
    if (registered_)
        if (AudioSystem* system = AudioSystem::Current()) system->Remove(*this);
    registered_ = false;
}

// Passes the current values as fallbacks for the settings. The clip is assigned directly rather
// than through set_clip, so playback is not stopped here, and a path that fails to load leaves the
// source without a clip.
void AudioSource::ApplyDescription(const nlohmann::json& p) {
    if (auto it = description::Find(p, "clip"); it != p.end() && it->is_string()) {
        auto clip = Resources::Load<AudioClip>(it->get<std::string>());
        if (!clip) Debug::LogWarning("AudioSource: no audio clip at '" + it->get<std::string>() + "'");
        clip_ = std::move(clip);
    }
    // Goes through the setter to be clamped; the numbers below are taken as given.
    set_volume(description::Value(p, "volume", volume_));
    pitch = description::Value(p, "pitch", pitch);
    loop = description::Value(p, "loop", loop);
    playOnAwake = description::Value(p, "playOnAwake", playOnAwake);
    mute = description::Value(p, "mute", mute);
    spatialBlend = description::Value(p, "spatialBlend", spatialBlend);
    minDistance = description::Value(p, "minDistance", minDistance);
    maxDistance = description::Value(p, "maxDistance", maxDistance);
    description::ReadEnum(p, "rolloffMode",
                          {std::pair{"Logarithmic", AudioRolloffMode::Logarithmic},
                           {"Linear", AudioRolloffMode::Linear},
                           {"Custom", AudioRolloffMode::Custom}},
                          rolloffMode);
}

}  // namespace kvl
