#pragma once

#include "engine/math/Vector3.h"
#include "rules/combat/CombatHandlerResult.h"
#include "scenes/framework/GameUIHelper.h"

namespace kvl {

class BaseVehicleController;
class CharBaseController;
class GameScene;
class LevelCharacter;

// What a player sees and hears of a resolved hit: pooled hit particles, blood and splats, an enemy's
// knock-back and flinch, camera shake, floating texts, sounds and the hero's damage indicator. Everything
// of the scene it needs comes from the scene it is given; a null scene shows no scene effects (texts,
// sounds and reactions still happen). The look draws from the engine's random source, the flinch chance
// from the game rules' generator. Keeps no state.
class CombatFeedback {
public:
    CombatFeedback() = delete;

    /// A floating text of the type over the character, with the value.
    static void ShowText(GameUIHelper::HudEffectTextTypes type, const CharBaseController& over, int value = 0);
    /// The character's hurt sound.
    static void PlayHurt(CharBaseController& character);
    /// The impact sound on the character (of a ranged hit, of a killing one).
    static void PlayImpact(CharBaseController& character, bool isRanged, bool isDeath);
    /// The camera shake of a direct character hit: the hit's own, or the kill's when a non-hero died.
    static void ShakeOnCharacterHit(GameScene* scene, int shake, bool isCrit, bool isTargetDead, bool isTargetHero);
    /// The camera shake of a vehicle hit: the hit's own, or the destruction's when it was not the hero's.
    static void ShakeOnVehicleHit(GameScene* scene, int shake, bool isDestroyed, bool isHeroVehicle);

    /// Hit particle, blood and splat from the scene's pool, the enemy's reaction and the hero's damage
    /// indicator; failures are logged as "Error creating hit effects: ".
    static void HitEffect(GameScene* scene, const CombatHandlerResult& result, float damageReduction,
                          const LevelCharacter* attacker, const LevelCharacter* target,
                          CharBaseController* attackerController, CharBaseController* targetController,
                          bool isTargetDead, bool isRanged, bool isSpell, bool skipHitEffect);
    /// The hero's damage event, and an indicator toward a ranged or spell attacker outside the camera's view;
    /// failures are logged as "Error creating damage effect: ".
    static void DamageEffect(GameScene* scene, CharBaseController* attackerController,
                             CharBaseController* targetController, bool isRanged, bool isSpell);
    /// The hit particle at the hit position on a vehicle, unless an explosion shows its own.
    static void VehicleHitEffect(GameScene* scene, const LevelCharacter* attacker, Vector3 hitPosition,
                                 BaseVehicleController* targetController, bool isRanged, bool hasExplosion);
};

}  // namespace kvl
