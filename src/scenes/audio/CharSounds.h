#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/audio/AudioSource.h"

#include "engine/object/Ref.h"

namespace kvl {

class AudioClip;
class AudioSource;
class CharBaseController;
class GameObject;

// The sounds of one character: footsteps, attack shouts, weapon swings, spells, hurt, death, impacts, taunts,
// reload and dash, on sources of its own object. Every sound asked for is also kept (latest ones), where the
// combat rules and their tests read them.
class CharSounds {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    /// Sounds without sources (a character outside a game scene): requests are only recorded.
    CharSounds() = default;
    /// Sets up the character's sources and clips; nothing outside a game scene.
    explicit CharSounds(CharBaseController& controller);

    /// Fills the numbered attack, hurt, death and taunt clips and the spell clips of the folder.
    void InitCharEffects(const std::string& folder);
    /// Fills the weapon swing clips of the character's weapon.
    void InitWeaponEffects(CharBaseController& controller);
    /// The hero's footsteps: playing above speed 0.6.
    void Update(float speed);
    void StopStepsSounds();
    /// A weapon swing and, by chance, an attack shout.
    void PlayAttackSfx(int attackOption, bool isRanged, bool isSpell);
    /// A spell sound; "*" stands for the character's sex ("F" or "M").
    void PlaySpellSfx(const std::string& name, bool isFemale);
    /// A hurt cry, 70 % of the time when none sounds.
    void PlayHurtSfx();
    void PlayDeathSfx();
    /// An impact sound of the kind ranged or melee, hit or death.
    void PlayImpactSfx(bool isRanged, bool isDeath);
    bool HasTauntSfx() const { return !tauntClips.empty(); }
    void PlayTauntSfx();
    void PlayReloadGunSfx();
    void PlayDashSfx();
    /// Pausing stops every source.
    void SetPaused(bool paused);
    void Stop();

    /// The sounds asked for lately: "hurt", or "impact" with "ranged"/"melee" and "hit"/"death".
    const std::vector<std::string>& Played() const { return played_; }

    bool isHero = false;
    Ref<AudioSource> steps, hurtDeath, impact1, weapon, spells1, spells2, others, attack;
    std::vector<Clip> weaponClips, attackClips, hurtClips, deathClips, tauntClips;
    std::map<std::string, Clip> spellClips;
    Clip reloadGunSfx, dashSfx;
    std::string charSfxFolder;
    bool IsPaused = false;

private:
    bool CanPlay() const;
    static void Restart(AudioSource* source, const Clip& clip);
    static const Clip& Pick(const std::vector<Clip>& clips);
    std::vector<std::string> played_;
};

}  // namespace kvl
