/*
 * Loads a fighter's sound clips and plays them through two audio sources on the fighter's own
 * object. The constructor makes the sources, InitCharEffects fills the clips, and the Play methods
 * then choose one by index or by occasion. A pause, the sound setting, a missing clip or a missing
 * source all lead to silence rather than an error.
 */
#include "minigames/fighting/FightingCharSounds.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "minigames/fighting/FightingBaseController.h"

namespace kvl {

namespace {

AudioSource* NewSource(GameObject& object) {
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.spatialBlend = 0;
    return &source;
}

// An empty name gives a null clip, which the Play methods treat as no sound.
FightingCharSounds::Clip Load(const std::string& name) {
    if (name.empty()) return nullptr;
    return Resources::Load<AudioClip>("Sounds/Sfx/" + name);
}

bool Busy(const Ref<AudioSource>& source) { return source && source->isPlaying(); }

// A std::exception from a playing step ends here with a log line, so the fight code that asked for
// the sound carries on.
template <typename F>
void Guard(F&& play) {
    try {
        play();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

}  // namespace

FightingCharSounds::FightingCharSounds(FightingBaseController& fighter) {
    GameObject& object = fighter.gameObject();
    // The old sources go before the new ones are added; in the other order this loop would destroy
    // the new ones too.
    for (AudioSource* existing : object.GetComponents<AudioSource>()) DestroyImmediate(existing);
    attack = NewSource(object);
    hurtDeath = NewSource(object);
}

void FightingCharSounds::InitCharEffects(FightingBaseController&, const std::string (&hurtNames)[3],
                                         const std::string& deathName, const std::string (&attackNames)[3],
                                         const std::string& winName, const std::string& blockName) {
    hurtClips.clear();
    for (const std::string& name : hurtNames)
        if (!name.empty()) hurtClips.push_back(Load(name));
    deathClip = Load(deathName);
    attackClips.clear();
    // Unlike a hurt name, an empty attack name keeps its place as a null clip: with "a", "", "c",
    // index 1 is silent and index 2 plays c.
    for (const std::string& name : attackNames) attackClips.push_back(Load(name));
    winClip = Load(winName);
    blockClip = Load(blockName);
}

// A missing settings object counts as sound off.
bool FightingCharSounds::Muted() const { return IsPaused || !ZTContext::Settings || !ZTContext::Settings->IsSoundOn; }

void FightingCharSounds::PlayHurtSfx(int index) {
    Guard([&] {
        if (Muted() || index < 0 || index >= static_cast<int>(hurtClips.size()) || Busy(hurtDeath)) return;
        if (!hurtClips[static_cast<std::size_t>(index)] || !hurtDeath) return;
        hurtDeath->set_clip(hurtClips[static_cast<std::size_t>(index)]);
        hurtDeath->Play();
    });
}

void FightingCharSounds::PlayBlockSfx() {
    Guard([&] {
        if (Muted() || Busy(hurtDeath) || !hurtDeath || !blockClip) return;
        hurtDeath->set_clip(blockClip);
        hurtDeath->Play();
    });
}

void FightingCharSounds::PlayDeathSfx() {
    Guard([&] {
        if (Muted() || !hurtDeath) return;
        // The stop comes before the clip check, so a running hurt sound is cut off even when there
        // is no death clip.
        hurtDeath->Stop();
        if (!deathClip) return;
        hurtDeath->set_clip(deathClip);
        hurtDeath->Play();
    });
}

void FightingCharSounds::PlayWinSfx() {
    Guard([&] {
        if (Muted() || !hurtDeath) return;
        hurtDeath->Stop();
        if (!winClip) return;
        hurtDeath->set_clip(winClip);
        hurtDeath->Play();
    });
}

void FightingCharSounds::PlayAttackSfx(int index) {
    Guard([&] {
        if (Muted() || index < 0 || index >= static_cast<int>(attackClips.size()) || !attack) return;
        attack->Stop();
        if (!attackClips[static_cast<std::size_t>(index)]) return;
        attack->set_clip(attackClips[static_cast<std::size_t>(index)]);
        attack->Play();
    });
}

void FightingCharSounds::SetPaused(bool paused) {
    // The flag also silences later Play calls; lifting the pause does not restart what was
    // stopped.
    IsPaused = paused;
    if (!paused) return;
    for (auto* source : {attack.get(), hurtDeath.get()}) {
        // The try sits inside the loop, so a failure on the first source still lets the second be
        // stopped.
        try {
            if (source) source->Stop();
        } catch (const std::exception&) {
        }
    }
}

}  // namespace kvl
