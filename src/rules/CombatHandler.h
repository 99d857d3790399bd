#pragma once

#include "engine/math/Vector3.h"
#include "rules/CombatHandlerResult.h"

namespace kvl {

class BaseVehicleController;
class CharBaseController;
class GameCardSpellEffect;
class GameScene;
class LevelCharacter;
class ProjectilePhysicsController;
class TrapController;

// Turns one hit into its consequences: the chance rolls, shields and armour, the health taken, leech and
// stun, and the feedback (hit particles, blood, knock-back and flinch, camera shake, floating texts, sounds,
// the hero's damage indicator). Chance rolls draw from the game rules' generator, the look of the effects
// from the engine's, so a seeded fight replays. Keeps no state.
class CombatHandler {
public:
    CombatHandler() = delete;

    /// A weapon hit: direct (splashDamage 0, aoeDamageFactor 0), the splash of a melee hit on another target
    /// (splashDamage above 0) or the area of an explosion (aoeDamageFactor above 0).
    static CombatHandlerResult CharacterAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                                 CharBaseController* targetController, bool isRanged,
                                                 ProjectilePhysicsController* projectile, bool hasExplosion,
                                                 int splashDamage, float aoeDamageFactor);
    /// One damaging spell effect on one target; the caster may be gone.
    static CombatHandlerResult CharacterAttackedBySpell(CharBaseController* casterController,
                                                        CharBaseController* targetController,
                                                        const GameCardSpellEffect& effect);
    /// A fixed amount of damage (returned melee damage): no rolls, shields, armour, effects or sounds.
    static void CharacterAttackedByFixedDamage(CharBaseController* attackerController,
                                               CharBaseController* targetController, int damage);
    /// A trap takes 12 % of the target's maximum health, before shields; armour does not count.
    static void CharacterAttackedByTrap(CharBaseController* targetController, TrapController* trapController);
    /// A hit on a vehicle by a weapon, a projectile, a spell or an explosion.
    static void VehicleAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                BaseVehicleController* targetController, bool isRanged,
                                ProjectilePhysicsController* projectile, bool isSpell, Vector3 spellHitPosition,
                                bool hasExplosion, float aoeDamageFactor);

    /// Hit particle, blood and splat, and the enemy's knock-back or flinch; failures are logged.
    static void CreateHitEffect(const CombatHandlerResult& result, float damageReduction, LevelCharacter* attacker,
                                LevelCharacter* target, CharBaseController* attackerController,
                                CharBaseController* targetController, bool isTargetDead, bool isRanged, bool isSpell,
                                bool skipHitEffect);
    /// The hero's damage event, and an indicator toward a ranged or spell attacker outside the view.
    static void CreateDamageEffect(CharBaseController* attackerController, CharBaseController* targetController,
                                   bool isRanged, bool isSpell);
    /// The hit particle on a vehicle, unless an explosion shows its own.
    static void CreateVehicleHitEffect(LevelCharacter* attacker, Vector3 hitPosition,
                                       BaseVehicleController* targetController, bool isRanged, bool hasExplosion);
};

}  // namespace kvl
