#pragma once

#include <vector>

#include "camera/KVCameraController.h"
#include "characters/HeroController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hud/DamageHudCanvas.h"
#include "world/PoolManager.h"

namespace kvl {

class CharBaseController;

// The in-game scene of one location. Here: what hit resolution asks of it (its hero, camera, pool and
// damage HUD, returned melee damage, stuns, and the reports of deaths).
class GameScene : public Behaviour {
public:
    // A death reported by a character; the references read as null once the character is destroyed.
    struct CharacterDeath {
        Ref<CharBaseController> character;
        Ref<CharBaseController> attacker;
        bool isSpell, isVehicle;
    };

    /// The scene of the current location, or null outside one (also once the scene is gone).
    static inline Ref<GameScene> Instance;

    Ref<HeroController> heroController;
    Ref<KVCameraController> gameCamera;
    Ref<PoolManager> Pool;
    Ref<DamageHudCanvas> damageHudCanvas;

    void Awake() override;
    void OnDestroy() override;

    /// The character joins this scene: its deaths are reported here, and hits on it show their feedback in
    /// this scene. Joining twice changes nothing.
    void AddCharacter(CharBaseController& character);
    /// A target with an active returned-melee-damage effect sends its share of the damage back to the
    /// attacker as fixed damage.
    void ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage);
    /// Stuns the target for the seconds.
    void StunTarget(CharBaseController* caster, CharBaseController* target, float stunLength);
    /// A character died of a hit.
    void NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                              bool isVehicle);

    /// The deaths reported so far, until the scene's death handling lands.
    const std::vector<CharacterDeath>& Deaths() const { return deaths_; }

private:
    std::vector<CharacterDeath> deaths_;
};

}  // namespace kvl
