/*
 * Plays two playlists, background and foreground, on a source each, the foreground taking over
 * while it runs. The play methods start a clip and set a flag; Step, called from Update, reads a
 * flagged source that is not playing as a clip that has ended and moves to the next one. FadeIn
 * and FadeOut only set a fade up, and Step then changes the volume a little per call. Pausing
 * keeps the flags so that Resume knows which music to continue, while Stop clears them.
 */
#include "scenes/audio/MusicController.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MusicController);

namespace {

// Equal to the volume NewSource gives, so a finished fade-in brings a new source back to its
// starting level.
constexpr float kFadeInTop = 0.45f;

bool MusicOn() { return ZTContext::Settings && ZTContext::Settings->IsMusicOn; }

AudioSource& NewSource(GameObject& object) {
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.set_volume(0.45f);
    source.spatialBlend = 0;
    return source;
}

}  // namespace

// Adds only what is missing, so Awake and InitVolume may run in either order without doubling the
// sources.
void MusicController::AddSources() {
    if (!bgSource) bgSource = &NewSource(gameObject());
    if (!fgSource) fgSource = &NewSource(gameObject());
}

void MusicController::Awake() { AddSources(); }

void MusicController::InitVolume(float volume) {
    AddSources();
    bgSource->set_volume(volume);
    fgSource->set_volume(volume);
}

void MusicController::PlayBackgroundMusic(const Clips& clips) {
    bgMusicClips = clips;
    bgMusicIndex = 0;
    PlayCurrentBackgroundMusic(false, 1);
}

void MusicController::PlayCurrentBackgroundMusic(bool skipFadeIn, float fadeLength) {
    try {
        // Set before the checks below: if music is off or paused now, Step finds the flag later
        // and starts the playlist.
        bgMusicPlaying = true;
        if (!MusicOn()) return;
        if (IsPaused) {
            LogHelper::LogDebug("MUSIC - PAUSED");
            return;
        }
        if (bgMusicClips.empty() || !bgSource) return;
        if (bgMusicIndex >= static_cast<int>(bgMusicClips.size())) bgMusicIndex = 0;
        const auto& clip = bgMusicClips[static_cast<std::size_t>(bgMusicIndex)];
        // The clip is set only when it differs, so a playlist of one clip replays without setting
        // it again.
        if (bgSource->clip() != clip) bgSource->set_clip(clip);
        bgSource->set_enabled(true);
        if (!bgSource->isPlaying()) bgSource->Play();
        // Comes after Play: FadeIn drops the volume to 0 and Step raises it from there.
        if (!skipFadeIn) FadeIn(bgSource.get(), fadeLength);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("MUSIC ERROR: ") + e.what());
    }
}

void MusicController::PlayForegroundMusic(const Clips& clips, bool skipFadeIn, bool skipFadeOutBg) {
    fgMusicClips = clips;
    fgMusicIndex = 0;
    PlayCurrentForegroundMusic(skipFadeIn, skipFadeOutBg);
}

void MusicController::PlayCurrentForegroundMusic(bool skipFadeIn, bool skipFadeOutBg) {
    try {
        // An empty list returns before any flag changes, so the background music carries on.
        if (fgMusicClips.empty() || !fgSource) return;
        fgMusicPlaying = true;
        if (!MusicOn()) return;
        if (IsPaused) {
            LogHelper::LogDebug("MUSIC - PAUSED");
            return;
        }
        if (bgMusicPlaying) {
            // Cleared before the background source stops; otherwise Step would take the silence
            // for an ended clip and start the next one.
            bgMusicPlaying = false;
            if (bgSource && bgSource->clip()) {
                if (skipFadeOutBg)
                    bgSource->Stop();
                else
                    FadeOut(bgSource.get(), 1.0f);
            }
        }
        if (fgMusicIndex >= static_cast<int>(fgMusicClips.size())) fgMusicIndex = 0;
        const auto& clip = fgMusicClips[static_cast<std::size_t>(fgMusicIndex)];
        if (fgSource->clip() != clip) fgSource->set_clip(clip);
        fgSource->set_enabled(true);
        // Music already sounding is not started again and does not drop to zero for a new fade-in.
        if (fgSource->isPlaying()) return;
        fgSource->Play();
        if (!skipFadeIn) FadeIn(fgSource.get(), 1);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("MUSIC ERROR: ") + e.what());
    }
}

void MusicController::StopForegroundMusic() {
    try {
        if (!MusicOn()) return;
        fgMusicPlaying = false;
        // Both fades use length 3 and so move 0.25 a second: from 0.45 the foreground is silent
        // after 1.8 seconds, just as the background reaches 0.45.
        if (fgSource && fgSource->isPlaying()) FadeOut(fgSource.get(), 3.0f);
        PlayCurrentBackgroundMusic(false, 3);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("MUSIC ERROR: ") + e.what());
    }
}

void MusicController::Pause() {
    try {
        IsPaused = true;
        if (bgSource && bgSource->isPlaying()) bgSource->Pause();
        if (fgSource && fgSource->isPlaying()) fgSource->Pause();
    } catch (const std::exception&) {
    }
}

void MusicController::Resume() {
    try {
        IsPaused = false;
        if (!MusicOn()) return;
        // At most one source resumes, and the foreground comes first when both flags are set.
        if (fgMusicPlaying && fgSource && fgSource->clip())
            fgSource->Play();
        else if (bgMusicPlaying && bgSource && bgSource->clip())
            bgSource->Play();
    } catch (const std::exception&) {
    }
}

void MusicController::Stop() {
    try {
        IsPaused = false;
        // With the flags down, Step does not mistake the stopped sources for ended clips.
        bgMusicPlaying = false;
        fgMusicPlaying = false;
        if (bgSource) bgSource->Stop();
        if (fgSource) fgSource->Stop();
    } catch (const std::exception&) {
    }
}

void MusicController::FadeIn(AudioSource* source, float length) {
    try {
        if (!source) return;
        fadeInSource = source;
        fadeInLength = length;
        fadeInVolume = 0;
        source->set_volume(0);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error FadeIn: ") + e.what());
    }
}

void MusicController::FadeOut(AudioSource* source, float length) {
    try {
        if (!source) return;
        // A source already at volume 0 is stopped at once, because Step works only on fades whose
        // volume is above 0.
        if (source->volume() > 0) {
            fadeOutSource = source;
            fadeOutLength = length;
            fadeOutVolume = source->volume();
        } else {
            source->Stop();
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error FadeOut: ") + e.what());
    }
}

void MusicController::FadeOut() { FadeOut(1.0f); }

void MusicController::FadeOut(float length) {
    if (bgSource && bgSource->isPlaying()) FadeOut(bgSource.get(), length);
    if (fgSource && fgSource->isPlaying()) FadeOut(fgSource.get(), length);
    IsPaused = false;
}

// Quick uses length 0.2, so a volume of 0.45 is gone in 0.54 seconds instead of 0.9.
void MusicController::FadeOut(AudioSource* source, bool quick) { FadeOut(source, quick ? 0.2f : 1.0f); }

// The source is taken by value because the routine outlives the call: a reference could dangle by
// the time the wait ends.
Routine MusicController::FadeInDelayed(Ref<AudioSource> source, float seconds) {
    co_await WaitForSeconds{seconds};
    try {
        FadeIn(source.get(), 0.8f);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("MUSIC ERROR: ") + e.what());
    }
}

Routine MusicController::PlayDelayed(Ref<AudioSource> source, float seconds) {
    co_await WaitForSeconds{seconds};
    try {
        if (source) source->Play();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("MUSIC ERROR: ") + e.what());
    }
}

// Step advances a playlist only when its source stops playing, which a looping source would not do
// by itself.
void MusicController::SetNoLoop() {
    if (bgSource) bgSource->loop = false;
    if (fgSource) fgSource->loop = false;
}

void MusicController::Update() { Step(Time::deltaTime()); }

void MusicController::Step(float deltaTime) {
    // Paused sources are not playing either, so without this return they would be taken for ended
    // clips.
    if (!MusicOn() || IsPaused) return;
    if (bgMusicPlaying && bgSource && !bgSource->isPlaying() && !bgMusicClips.empty()) {
        // Wraps at the end: with 3 clips, index 2 is followed by 0, and a single clip follows
        // itself.
        bgMusicIndex = (bgMusicIndex + 1) % static_cast<int>(bgMusicClips.size());
        PlayCurrentBackgroundMusic(true, 0);
    }
    if (fgMusicPlaying && fgSource && !fgSource->isPlaying() && !fgMusicClips.empty()) {
        fgMusicIndex = (fgMusicIndex + 1) % static_cast<int>(fgMusicClips.size());
        PlayCurrentForegroundMusic(true, true);
    }
    if (fadeOutSource && fadeOutVolume > 0) {
        // The added 1 keeps a length of 0 from dividing by zero; length 1 lowers the volume by 0.5
        // a second. The clamp gives exactly 0, which the equality test below relies on.
        fadeOutVolume = std::max(0.0f, fadeOutVolume - deltaTime / (fadeOutLength + 1));
        fadeOutSource->set_volume(fadeOutVolume);
        if (fadeOutVolume == 0) {
            if (fadeOutSource->isPlaying()) fadeOutSource->Stop();
            fadeOutSource = nullptr;
        }
    }
    if (fadeInSource && fadeInVolume < kFadeInTop) {
        fadeInVolume = std::min(kFadeInTop, fadeInVolume + deltaTime / (fadeInLength + 1));
        fadeInSource->set_volume(fadeInVolume);
        // The exact comparison works because min returns the constant itself once the sum passes
        // it.
        if (fadeInVolume == kFadeInTop) fadeInSource = nullptr;
    }
}

}  // namespace kvl
