#pragma once

#include "engine/math/Vector3.h"
#include "rules/combat/CombatHandlerResult.h"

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
// the hero's damage indicator). Keeps no state.
//
// The damage pipeline is pure rules on the characters' rules state (this folder, CombatHandler.cpp). The
// entry points read the scene's controllers (game/combat/CombatHandlerHits.cpp) and show the feedback through
// game/combat/CombatFeedback.h in one scene only: the one they are given, else the one the target joined. Chance
// rolls draw from the game rules' generator, the look of the effects from the engine's, so a seeded fight
// replays.
class CombatHandler {
public:
    CombatHandler() = delete;

    /// A weapon hit: direct (splashDamage 0, aoeDamageFactor 0), the splash of a melee hit on another target
    /// (splashDamage above 0) or the area of an explosion (aoeDamageFactor above 0).
    static CombatHandlerResult CharacterAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                                 CharBaseController* targetController, bool isRanged,
                                                 ProjectilePhysicsController* projectile, bool hasExplosion,
                                                 int splashDamage, float aoeDamageFactor);
    /// One damaging spell effect on one target; the caster may be gone. The feedback shows in the scene the
    /// target joined.
    static CombatHandlerResult CharacterAttackedBySpell(CharBaseController* casterController,
                                                        CharBaseController* targetController,
                                                        const GameCardSpellEffect& effect);
    /// A fixed amount of damage (returned melee damage): no rolls, shields, armour, effects or sounds.
    static void CharacterAttackedByFixedDamage(CharBaseController* attackerController,
                                               CharBaseController* targetController, int damage);
    /// A trap takes 12 % of the target's maximum health, before shields; armour does not count. The feedback
    /// shows in the scene the target joined.
    static void CharacterAttackedByTrap(CharBaseController* targetController, TrapController* trapController);
    /// A hit on a vehicle by a weapon, a projectile, a spell or an explosion.
    static void VehicleAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                BaseVehicleController* targetController, bool isRanged,
                                ProjectilePhysicsController* projectile, bool isSpell, Vector3 spellHitPosition,
                                bool hasExplosion, float aoeDamageFactor);

    /// Hit particle, blood and splat in the scene's pool (none without a scene), and the enemy's knock-back
    /// or flinch; failures are logged.
    static void CreateHitEffect(GameScene* gameScene, const CombatHandlerResult& result, float damageReduction,
                                LevelCharacter* attacker, LevelCharacter* target,
                                CharBaseController* attackerController, CharBaseController* targetController,
                                bool isTargetDead, bool isRanged, bool isSpell, bool skipHitEffect);
    /// The hero's damage event on the scene's HUD, and an indicator toward a ranged or spell attacker outside
    /// the scene camera's view.
    static void CreateDamageEffect(GameScene* gameScene, CharBaseController* attackerController,
                                   CharBaseController* targetController, bool isRanged, bool isSpell);
    /// The hit particle on a vehicle, unless an explosion shows its own.
    static void CreateVehicleHitEffect(GameScene* gameScene, LevelCharacter* attacker, Vector3 hitPosition,
                                       BaseVehicleController* targetController, bool isRanged, bool hasExplosion);

    // ---- the damage pipeline (rules state only) ----

    // A hit resolved up to the damage it deals. `damage` above 0 is to be taken from the target's health;
    // otherwise the hit stops, and the result says why (missed, dodged, absorbed, or nothing left).
    struct ResolvedHit {
        CombatHandlerResult result;
        int damage = 0;
        float reduction = 0;  // the armour's share that applied
        int shake = 0;        // camera shake strength of a direct hit
    };
    /// A weapon hit: for a direct one the miss, dodge, critical and block rolls (projectileDamageFactor
    /// scales it), else the splash damage or the area's share; then shields, armour and damage taken.
    static ResolvedHit ResolveWeaponHit(LevelCharacter& attacker, LevelCharacter& target, float projectileDamageFactor,
                                        int splashDamage, float aoeDamageFactor);
    /// One application of a damaging spell effect: computed from the caster's weapon for direct damage and
    /// damage over time (nothing without a caster, logged), then shields, magic armour and damage taken.
    static ResolvedHit ResolveSpellHit(LevelCharacter* caster, LevelCharacter& target,
                                       const GameCardSpellEffect& effect);
    /// A trap's 12 % of the maximum health, then shields.
    static ResolvedHit ResolveTrapHit(LevelCharacter& target);
    /// The attacker's life and mana leech of the damage dealt, each within its maximum.
    static void Leech(LevelCharacter& attacker, int damage);
    /// Whether the attacker's weapon stuns with this hit, and for how long.
    static bool RollStun(const LevelCharacter& attacker, float& stunLength);
    /// Whether a struck enemy flinches: 100, 85, 70, 50 or 30 % by the attacks it had cancelled, 20 less for a
    /// ranged or spell hit, and 20 less again (never below 21 before) for a boss or mini-boss.
    static bool RollFlinch(int cancelledAttacks, bool isRangedOrSpell, bool isBossGrade);
    /// The weapon's camera shake strength, 0 when it skips the shake on hits.
    static int ShakeStrength(const LevelCharacter& attacker);
};

}  // namespace kvl
