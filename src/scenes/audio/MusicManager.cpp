/*
 * Keeps one looping music track going across scene loads. Instance() builds the player from the
 * template registered below when there is none yet, and Awake publishes it in the static instance.
 * PlayMusic records the clip before it looks at the music setting, so PlaySceneMusic can start
 * that clip later. FadeOutMusic reaches StopMusic through its tween's completion callback.
 */
#include "scenes/audio/MusicManager.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MusicManager);

KVL2_TEMPLATE("Common/Prefabs/MusicManager", [](GameObject& root) {
    root.set_name("MusicManager");
    auto& source = root.AddComponent<AudioSource>();
    // With playOnAwake off, a fresh player stays silent until it is told to play.
    source.playOnAwake = false;
    source.loop = true;
    root.AddComponent<MusicManager>().audioSource = &source;
});

namespace {
// Missing settings count as music off.
bool MusicOn() { return ZTContext::Settings && ZTContext::Settings->IsMusicOn; }
}  // namespace

MusicManager* MusicManager::Instance() {
    if (!instance) {
        GameObject* prefab = Resources::Load("Common/Prefabs/MusicManager");
        if (!prefab) return nullptr;
        // The result is not assigned here: Awake of the new object sets instance, which the return
        // below reads.
        Instantiate(*prefab);
    }
    return instance;
}

void MusicManager::Awake() {
    DontDestroyOnLoad(gameObject());
    instance = this;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void MusicManager::OnDestroy() {
    // A player already replaced in instance by a later Awake must not clear its successor.
    if (instance == this) instance = nullptr;
}

void MusicManager::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
    try {
        if (clip) SceneMusic = clip;
        if (!MusicOn() || !audioSource) return;
        // Compares clip pointers. A clip that is already sounding keeps its position and its
        // volume: asked for at 0.5 while playing at 0.8, it stays at 0.8.
        if (clip && audioSource->clip() == clip && audioSource->isPlaying() && audioSource->isEnabled()) return;
        audioSource->set_enabled(true);
        audioSource->set_clip(clip);
        audioSource->set_volume(volume);
        audioSource->loop = true;
        audioSource->Play();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error playing music file.") + e.what());
    }
}

void MusicManager::PlaySceneMusic() {
    try {
        if (SceneMusic && audioSource) PlayMusic(SceneMusic, audioSource->volume());
    } catch (const std::exception& e) {
        Debug::LogError("Error playing last music file: " + SceneMusic->name() + " " + e.what());
    }
}

void MusicManager::StopMusic() {
    try {
        if (audioSource) audioSource->Stop();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error stopping music: ") + e.what());
    }
}

void MusicManager::PauseMusic() {
    try {
        if (audioSource) audioSource->Pause();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error pause music: ") + e.what());
    }
}

void MusicManager::ResumeMusic() {
    try {
        if (MusicOn() && audioSource) audioSource->Play();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error resume music: ") + e.what());
    }
}

void MusicManager::FadeOutMusic(float seconds) {
    try {
        if (!MusicOn() || !audioSource) return;
        // The callback holds a Ref and tests it, because the tween may end after this component is
        // gone.
        Ref<MusicManager> self = this;
        Tween::Volume(*audioSource, 0, seconds).SetEase(Ease::OutExpo).SetTarget(audioSource.get()).OnComplete([self] {
            if (self) self->FadeOutComplete();
        });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error FadeOut music: ") + e.what());
    }
}

void MusicManager::FadeOutComplete() { StopMusic(); }

}  // namespace kvl
