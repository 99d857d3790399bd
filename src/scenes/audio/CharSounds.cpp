/*
 * Gives one character its own audio sources and plays clips on them by request. The constructor
 * creates the sources and has InitCharEffects load the clips of the character's folder;
 * InitWeaponEffects is a separate call, and weapon swings stay silent until it has run. The play
 * methods ask CanPlay, choose a clip and put it on a source, either cutting off what sounds there
 * or giving way to it. Hurt and impact requests are recorded before these checks, so the record
 * fills even with sound off.
 */
#include "scenes/audio/CharSounds.h"

#include "characters/base/CharAnimations.h"
#include "characters/base/CharBaseController.h"
#include "characters/hero/HeroController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/RecentRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "world/level/PoolManager.h"

namespace kvl {

namespace {

// Through the scene pool's cache: every character of the scene shares one copy of each clip.
CharSounds::Clip LoadClip(const std::string& path) {
    // Without a scene or its pool the clip is loaded directly. The result may be null, and callers
    // test for that.
    GameScene* scene = GameScene::Instance.get();
    if (scene && scene->Pool) return scene->Pool->GetAudioClip(path);
    return Resources::Load<AudioClip>(path);
}

// The hero's sources are not spatial, while those of other characters are, with distances from 10
// to 100.
AudioSource* NewSource(GameObject& object, float volume, bool isHero) {
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.set_volume(volume);
    if (isHero) {
        source.spatialBlend = 0;
    } else {
        source.spatialBlend = 1;
        source.minDistance = 10;
        source.maxDistance = 100;
    }
    return &source;
}

// A missing source counts as silent, so a caller that goes on to use the source needs its own null
// check.
bool Silent(const AudioSource* source) { return !source || !source->isPlaying(); }

}  // namespace

// Existing sources go first, so setting up the same object again does not pile them up. This
// removes every AudioSource on the object, whoever added it.
CharSounds::CharSounds(CharBaseController& controller) {
    if (!GameScene::Instance) return;
    GameObject& object = controller.gameObject();
    for (AudioSource* existing : object.GetComponents<AudioSource>()) DestroyImmediate(existing);
    // Returning here leaves all source members empty; the play methods check for that and stay
    // silent.
    if (!controller.Char) {
        LogHelper::LogDebug("Char is not set when CharSounds is prepared!");
        return;
    }
    // Must be known before the sources are made and before InitCharEffects runs, as volumes,
    // spatial settings, footsteps and the dash clip depend on it.
    isHero = dynamic_cast<HeroController*>(&controller) != nullptr;
    weapon = NewSource(object, isHero ? 0.6f : 0.5f, isHero);
    spells1 = NewSource(object, isHero ? 0.9f : 0.6f, isHero);
    spells2 = NewSource(object, isHero ? 0.9f : 0.6f, isHero);
    others = NewSource(object, isHero ? 0.9f : 0.6f, isHero);
    attack = NewSource(object, isHero ? 0.8f : 0.6f, isHero);
    hurtDeath = NewSource(object, isHero ? 0.5f : 0.6f, isHero);
    impact1 = NewSource(object, isHero ? 0.4f : 0.6f, isHero);
    if (isHero) {
        const std::string stepsName = GameScene::Instance->SceneSfxHeroSteps();
        // The steps source exists only for a hero in a scene that names a steps sound; Update
        // takes an empty one as no footsteps.
        if (!stepsName.empty()) {
            steps = NewSource(object, 0.55f, true);
            // Footsteps are one looping clip that Update starts and stops, unlike the other
            // sources, which play a clip once.
            steps->loop = true;
            const std::string path = "Sounds/Sfx/Steps/" + stepsName;
            if (Clip clip = LoadClip(path))
                steps->set_clip(clip);
            else
                LogHelper::LogDebug("Steps SFX not found: " + path);
        }
    }
    // Stays empty when the character is neither a Hero nor an Enemy; InitCharEffects then loads no
    // folder clips.
    std::string folder;
    if (auto hero = std::dynamic_pointer_cast<Hero>(controller.Char))
        folder = hero->GetSfxFolder();
    else if (auto enemy = std::dynamic_pointer_cast<Enemy>(controller.Char))
        folder = enemy->SfxFolder;
    InitCharEffects(folder);
}

void CharSounds::InitCharEffects(const std::string& folder) {
    if (!GameScene::Instance) return;
    charSfxFolder = folder;
    // An empty folder name skips all of this and leaves the clip lists as they were.
    if (!folder.empty()) {
        const std::string base = "Sounds/Sfx/Characters/" + folder + "/";
        // Clips are numbered from 1; the first missing number ends the list.
        auto numbered = [&base](const std::string& stem, std::vector<Clip>& into) {
            into.clear();
            for (int i = 1;; ++i) {
                Clip clip = LoadClip(base + stem + std::to_string(i));
                if (!clip) break;
                into.push_back(clip);
            }
        };
        numbered("attack", attackClips);
        numbered("hurt", hurtClips);
        numbered("dead", deathClips);
        numbered("taunt", tauntClips);
        if (hurtClips.empty())
            LogHelper::LogDebug("There are no Hurt SFX clips for folder: Characters/" + folder + "/" + "hurt");
        if (deathClips.empty())
            LogHelper::LogDebug("There are no Death SFX clips for folder: Characters/" + folder + "/" + "dead");
        // Keyed by file name, such as "spell1", because PlaySpellSfx looks up a spell by its name
        // and not by position.
        spellClips.clear();
        for (int i = 1;; ++i) {
            const std::string name = "spell" + std::to_string(i);
            Clip clip = LoadClip(base + name);
            if (!clip) break;
            spellClips[name] = clip;
        }
    }
    if (isHero) dashSfx = LoadClip("Sounds/Sfx/Game/CharacterDash");
}

void CharSounds::InitWeaponEffects(CharBaseController& controller) {
    // Cleared before the early returns, so a character left without a weapon does not keep the old
    // swings.
    weaponClips.clear();
    GameScene* scene = GameScene::Instance.get();
    if (!scene) return;
    // In a scene with actions disabled, only display controllers load swing clips.
    if (scene->IsActionsDisabledInScene() && !controller.IsDisplayController()) return;
    auto weaponCard = controller.Weapon();
    if (!weaponCard) return;
    const bool ranged = weaponCard->IsRanged();
    for (int option = 0; option < controller.MaxAttackOptions(); ++option) {
        const std::string name = controller.animations ? controller.animations->GetSfx(option, ranged) : std::string();
        if (name.empty()) {
            LogHelper::LogDebug("Weapons SFX EMPTY For attack option idx: " + std::to_string(option) +
                                " Weapon type: " + EnumName(weaponCard->EquipmentType));
            continue;
        }
        // "NA" is passed over without a log entry, whereas an empty name is logged.
        if (name == "NA") continue;
        if (Clip clip = LoadClip("Sounds/Sfx/Weapons/" + name))
            weaponClips.push_back(clip);
        else
            LogHelper::LogDebug("Weapons SFX not found: " + name);
    }
    // A weapon with no clip capacity loads no reload sound.
    if (weaponCard->Effects.ClipCapacity > 0)
        reloadGunSfx = LoadClip("Sounds/Sfx/Weapons/Reload/reload_" + EnumName(weaponCard->EquipmentSubCategory));
}

// Missing settings count as sound off.
bool CharSounds::CanPlay() const { return ZTContext::Settings && ZTContext::Settings->IsSoundOn && !IsPaused; }

// Cuts off whatever the source is playing. With a null clip it returns before Stop, so a missing
// reload or dash clip leaves the current sound alone.
void CharSounds::Restart(AudioSource* source, const Clip& clip) {
    if (!source || !clip) return;
    source->Stop();
    source->set_clip(clip);
    source->Play();
}

// The list must not be empty, so callers check first. The index is valid only because Next leaves
// out its upper bound. The result refers into the list and lasts only until the list changes.
const CharSounds::Clip& CharSounds::Pick(const std::vector<Clip>& clips) {
    return clips[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(clips.size())))];
}

void CharSounds::Update(float speed) {
    if (!steps || !CanPlay()) return;
    try {
        if (speed > 0.6f) {
            // Started only when not already playing; otherwise every update would begin the loop
            // again.
            if (!steps->isPlaying()) steps->Play();
        } else {
            steps->Stop();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void CharSounds::StopStepsSounds() {
    if (steps) steps->Stop();
}

void CharSounds::PlayAttackSfx(int attackOption, bool isRanged, bool isSpell) {
    if (!CanPlay()) return;
    try {
        if (!isSpell && !weaponClips.empty()) {
            // An option outside the list falls back to the first clip: with 3 clips, option 2
            // plays the third and option 5 the first.
            const std::size_t index = attackOption >= 0 && attackOption < static_cast<int>(weaponClips.size())
                                          ? static_cast<std::size_t>(attackOption)
                                          : 0;
            Restart(weapon.get(), weaponClips[index]);
        }
        if (attackClips.empty()) return;
        bool shout = isSpell;
        if (!isSpell) {
            // The roll runs from 0 to 100 and the threshold itself counts, so 10 gives 11 chances
            // in 101, 25 gives 26 and 35 gives 36. A melee attack shouts more often when there are
            // no swing clips. Spells skip the roll.
            const int threshold = isRanged ? 10 : (weaponClips.empty() ? 35 : 25);
            shout = ZTGameContext::Rnd.Next(0, 101) <= threshold;
        }
        // A shout in progress is never cut off. Silent also accepts a null source, hence the last
        // test.
        if (shout && Silent(attack.get()) && attack) {
            attack->set_clip(Pick(attackClips));
            attack->Play();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void CharSounds::PlaySpellSfx(const std::string& name, bool isFemale) {
    if (name.empty() || !CanPlay()) return;
    try {
        std::string key = name;
        // Done on a copy, before any lookup: "cast*" becomes "castF" or "castM", and both the map
        // and the file path use that form.
        for (char& c : key)
            if (c == '*') c = isFemale ? 'F' : 'M';
        // Two sources let two spells overlap. When both are busy the newest spell takes the second
        // one, so the sound on the first runs to its end.
        AudioSource* source = Silent(spells1.get()) ? spells1.get() : spells2.get();
        if (!source) return;
        if (source->isPlaying()) source->Stop();
        Clip clip;
        // The character's own clip wins over the common one of the same name. A clip from the
        // common folder is not added to spellClips.
        if (auto it = spellClips.find(key); it != spellClips.end()) clip = it->second;
        if (!clip) clip = LoadClip("Sounds/Sfx/Spells/" + key);
        if (!clip) {
            LogHelper::LogDebug("SPELLS CLIP NOT FOUND IN Sounds/Sfx/Spells: " + key);
            return;
        }
        source->set_clip(clip);
        source->Play();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void CharSounds::PlayHurtSfx() {
    KeepRecent(played_, "hurt");
    if (!CanPlay() || hurtClips.empty() || !hurtDeath) return;
    try {
        // The source is shared with the death sound, so waiting for silence keeps a hurt cry from
        // cutting it off. The chance is rolled only when the source is free.
        if (Silent(hurtDeath.get()) && ZTGameContext::RndPct(70)) {
            hurtDeath->set_clip(Pick(hurtClips));
            hurtDeath->Play();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void CharSounds::PlayDeathSfx() {
    if (!CanPlay() || deathClips.empty() || !hurtDeath) return;
    // Does not wait for silence: the death sound replaces a hurt cry still playing on the shared
    // source.
    Restart(hurtDeath.get(), Pick(deathClips));
}

void CharSounds::PlayImpactSfx(bool isRanged, bool isDeath) {
    KeepRecent(played_, std::string("impact ") + (isRanged ? "ranged " : "melee ") + (isDeath ? "death" : "hit"));
    if (!CanPlay() || !impact1) return;
    try {
        // The upper bounds are left out, so the names run over Ranged_Death1 to 3, Impact_Death1
        // to 5, Ranged_Hit1 to 2 and Impact_Hit1 to 6.
        std::string name;
        if (isDeath)
            name = isRanged ? "Ranged_Death" + std::to_string(ZTGameContext::Rnd.Next(1, 4))
                            : "Impact_Death" + std::to_string(ZTGameContext::Rnd.Next(1, 6));
        else
            name = isRanged ? "Ranged_Hit" + std::to_string(ZTGameContext::Rnd.Next(1, 3))
                            : "Impact_Hit" + std::to_string(ZTGameContext::Rnd.Next(1, 7));
        impact1->Stop();
        // Drawing the same name twice in a row reuses the clip already on the source instead of
        // loading it again.
        if (!impact1->clip() || impact1->clip()->name() != name) {
            if (Clip clip = LoadClip("Sounds/Sfx/Impact/" + name))
                impact1->set_clip(clip);
            else
                LogHelper::LogDebug("IMPACT CLIP NOT FOUND: " + name);
        }
        // Null only when no impact clip has been set yet; after a failed load the source still
        // holds its earlier clip.
        if (impact1->clip()) impact1->Play();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("SFX ERROR: ") + e.what());
    }
}

void CharSounds::PlayTauntSfx() {
    if (!CanPlay() || tauntClips.empty()) return;
    // Taunt, reload and dash share this source, so the latest of them cuts off the one before.
    Restart(others.get(), Pick(tauntClips));
}

void CharSounds::PlayReloadGunSfx() {
    if (CanPlay()) Restart(others.get(), reloadGunSfx);
}

void CharSounds::PlayDashSfx() {
    if (CanPlay()) Restart(others.get(), dashSfx);
}

void CharSounds::SetPaused(bool paused) {
    // While set, CanPlay refuses new sounds. Unpausing restarts nothing itself; footsteps return
    // with the next Update above the speed limit.
    IsPaused = paused;
    if (paused) Stop();
}

void CharSounds::Stop() {
    try {
        for (AudioSource* source :
             {steps.get(), hurtDeath.get(), impact1.get(), weapon.get(), spells1.get(), spells2.get(), others.get()})
            if (source && source->isPlaying()) source->Stop();
    } catch (const std::exception&) {
    }
}

}  // namespace kvl
