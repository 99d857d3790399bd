#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace kvl {

class AudioClip;
class AudioSource;
class FightingBaseController;

// A fighter's two sound sources: one for its punches, one for its hurt, block, death and win sounds. A hurt or
// block sound waits its turn behind whatever that source plays; death and win cut in.
class FightingCharSounds {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    /// Replaces every source on the fighter's object with the two 2D sources.
    explicit FightingCharSounds(FightingBaseController& fighter);

    Ref<AudioSource> attack;
    Ref<AudioSource> hurtDeath;
    std::vector<Clip> attackClips;
    std::vector<Clip> hurtClips;
    Clip deathClip;
    Clip winClip;
    Clip blockClip;
    bool IsPaused = false;

    /// Loads the clips under "Sounds/Sfx/"; an empty hurt name shifts the later hurt clips down one place.
    void InitCharEffects(FightingBaseController& fighter, const std::string (&hurtNames)[3],
                         const std::string& deathName, const std::string (&attackNames)[3], const std::string& winName,
                         const std::string& blockName);
    void PlayHurtSfx(int index);
    void PlayBlockSfx();
    void PlayDeathSfx();
    void PlayWinSfx();
    void PlayAttackSfx(int index);
    /// Pausing stops both sources.
    void SetPaused(bool paused);

private:
    bool Muted() const;
};

}  // namespace kvl
