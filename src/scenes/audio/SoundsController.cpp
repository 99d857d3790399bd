/*
 * Plays short sound effects on two shared sources and, separately, music on a source of its own.
 * PlaySfx picks a source for each effect and is muted by the sound setting or by a pause.
 * MusicFadeIn and MusicFadeOut move the volume a little each frame and destroy themselves at the
 * end. MusicPlayer fades with tweens instead and makes itself their target, which lets
 * StopOrFadeOut cancel them.
 */
#include "scenes/audio/SoundsController.h"

#include <algorithm>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "game/scene/GameScene.h"
#include "world/level/PoolManager.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MusicFadeIn);
KVL2_REGISTER_COMPONENT(MusicFadeOut);
KVL2_REGISTER_COMPONENT(MusicPlayer);

namespace {

bool SoundOn() { return ZTContext::Settings && ZTContext::Settings->IsSoundOn; }
bool MusicOn() { return ZTContext::Settings && ZTContext::Settings->IsMusicOn; }

AudioSource* AddEffectSource(GameObject& owner) {
    auto& source = owner.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.spatialBlend = 0;
    return &source;
}

}  // namespace

// The sources are created in the order the members are declared, so generalSfx1 comes first.
SoundsController::SoundsController(GameObject& owner)
    : generalSfx1(AddEffectSource(owner)), generalSfx2(AddEffectSource(owner)) {}

void SoundsController::PlaySfx(const std::string& name) {
    try {
        if (!SoundOn() || IsPaused || name.empty()) return;
        const std::string path = "Sounds/Sfx/" + name;
        GameScene* scene = GameScene::Instance.get();
        // Inside a game scene that has a pool the clip comes from the pool; elsewhere it is loaded
        // through Resources.
        auto clip = scene && scene->Pool ? scene->Pool->GetAudioClip(path) : Resources::Load<AudioClip>(path);
        if (!clip) return;
        AudioSource* source = nullptr;
        // The first source is preferred, then the second. When both are busy the first is cut off:
        // with A on source 1 and B on source 2, a third effect C replaces A, and B plays on. If
        // the first source is gone and the second is busy, the effect is dropped.
        if (generalSfx1 && !generalSfx1->isPlaying())
            source = generalSfx1.get();
        else if (generalSfx2 && !generalSfx2->isPlaying())
            source = generalSfx2.get();
        else if (generalSfx1) {
            generalSfx1->Stop();
            source = generalSfx1.get();
        }
        if (!source) return;
        source->set_clip(clip);
        source->Play();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void SoundsController::SetPaused(bool paused) {
    // The flag makes PlaySfx return early until it is cleared. Effects stopped here are not
    // started again on unpausing.
    IsPaused = paused;
    if (paused) Stop();
}

void SoundsController::Stop() {
    try {
        if (generalSfx1) generalSfx1->Stop();
        if (generalSfx2) generalSfx2->Stop();
    } catch (const std::exception&) {
    }
}

void MusicFadeIn::Awake() {
    source = GetComponent<AudioSource>();
    if (!source) Debug::LogError("NO AUDIO SOURCE ATTACHED TO MusicFadeIn!!!!");
}

void MusicFadeIn::Update() {
    if (!source) return;
    // The rise is linear and independent of the frame rate: from 0 to a target of 0.45 takes 4.5
    // s.
    const float volume = source->volume() + Time::deltaTime() * TIME_FACTOR;
    if (volume >= TargetVolume) {
        // Sets the exact target, so the last step cannot overshoot. A source that starts louder
        // than the target drops to it on the first frame.
        source->set_volume(TargetVolume);
        Destroy(this);
        return;
    }
    source->set_volume(volume);
}

void MusicFadeOut::Awake() {
    source = GetComponent<AudioSource>();
    if (!source) Debug::LogError("NO AUDIO SOURCE ATTACHED TO MusicFadeIn!!!!");
}

void MusicFadeOut::Update() {
    if (!source) return;
    // The clamp gives the test below an exact 0 to end on. A volume of 0.5 takes 2.5 s; the source
    // is silenced but not stopped.
    const float volume = std::max(0.0f, source->volume() - Time::deltaTime() * 0.2f);
    source->set_volume(volume);
    if (volume <= 0) Destroy(this);
}

void MusicPlayer::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

// A source at volume 0 does not count as playing, so StopOrFadeOut stops it at once instead of
// fading silence.
bool MusicPlayer::IsPlaying() const { return audioSource && audioSource->isPlaying() && audioSource->volume() > 0; }

void MusicPlayer::PlayMusic(const std::string& fileName, float volume) {
    try {
        // Stored even when music is off or the track already plays, since FadeIn climbs to this
        // value.
        TargetVolume = volume;
        if (!MusicOn() || !audioSource) return;
        if (fileName == PlayingMusic && audioSource->isPlaying()) return;
        auto clip = Resources::Load<AudioClip>("Sounds/Music/" + fileName);
        // Caught below and logged. Nothing has been changed on the source yet, so the previous
        // track and its name stay as they were.
        if (!clip) throw std::runtime_error("no music file");
        audioSource->set_clip(clip);
        audioSource->set_volume(volume);
        audioSource->Play();
        PlayingMusic = fileName;
    } catch (const std::exception& e) {
        Debug::LogError("Error playing music file: " + fileName + " " + e.what());
    }
}

void MusicPlayer::StopMusic() {
    try {
        if (audioSource) audioSource->Stop();
        PlayingMusic.clear();
        IsPaused = false;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error stopping music: ") + e.what());
    }
}

void MusicPlayer::PauseMusic() {
    try {
        if (audioSource) audioSource->Pause();
        IsPaused = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error pause music: ") + e.what());
    }
}

void MusicPlayer::ResumeMusic() {
    try {
        if (MusicOn() && audioSource) {
            // UnPause continues a paused track where it was; Play is the fallback when that leaves
            // the source silent.
            audioSource->UnPause();
            if (!audioSource->isPlaying()) audioSource->Play();
        }
        IsPaused = false;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error resume music: ") + e.what());
    }
}

void MusicPlayer::FadeIn(bool isLong) {
    try {
        if (!MusicOn() || !audioSource) return;
        // Starts from silence whatever the volume was, then climbs to TargetVolume, slowly at
        // first. PlayMusic normally has to run before this, as it sets that target.
        audioSource->set_volume(0);
        Tween::Volume(*audioSource, TargetVolume, isLong ? 6.0f : 3.5f).SetEase(Ease::InExpo).SetTarget(this);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error FadeIn music: ") + e.what());
    }
}

void MusicPlayer::FadeOut(bool isLong) {
    try {
        if (!MusicOn() || !audioSource) return;
        Ref<MusicPlayer> self = this;
        Tween::Volume(*audioSource, 0, isLong ? 4.5f : 2.5f).SetEase(Ease::OutExpo).SetTarget(this).OnComplete([self] {
            // Stopping also clears PlayingMusic.
            if (self) self->StopMusic();
        });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error FadeOut music: ") + e.what());
    }
}

void MusicPlayer::StopOrFadeOut(bool isLong) {
    if (IsPlaying()) {
        FadeOut(isLong);
        return;
    }
    try {
        // Ends a running fade before the stop; a fade-out left alive would call StopMusic later,
        // on whatever plays by then. The separate try lets StopMusic run even if this throws.
        Tween::Kill(*this);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error: ") + e.what());
    }
    StopMusic();
}

}  // namespace kvl
