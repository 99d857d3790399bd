/*
 * Turns the outcome of a blow into what the player sees and hears: particles, blood, flinches,
 * pushes, camera shakes, sounds and HUD signals. HitEffect is the main path for characters: it
 * places the hit particle, then the blood, lets an enemy react, and finally passes on to
 * DamageEffect, which acts only for a hero. Vehicles take a shorter path with a particle alone. No
 * state is kept here; effects come from the scene's pool, and a missing scene, pool or camera just
 * drops the part that needs it. The effect methods log exceptions instead of passing them on, so a
 * failed visual does not interrupt the caller.
 */
#include "game/combat/CombatFeedback.h"

#include <algorithm>
#include <exception>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/base/CharBaseController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "game/scene/GameScene.h"
#include "hud/alerts/DamageHudCanvas.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/combat/CombatHandler.h"
#include "scenes/audio/CharSounds.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/effects/BloodEffectBase.h"
#include "world/effects/BloodSplatEffect.h"
#include "world/level/PoolManager.h"

namespace kvl {

namespace {

constexpr const char* HitFolder = "Particles/Hit/";
constexpr const char* SplatFolder = "Particles/Hit/Splat/";

// Folds a missing scene and a missing camera into one null, so callers need a single check.
KVCameraController* CameraOf(GameScene* scene) { return scene ? scene->gameCamera.get() : nullptr; }

PoolManager* PoolOf(GameScene* scene) { return scene ? scene->Pool.get() : nullptr; }

// The first matching damage type wins, in the order fire, poison, ice, lightning: a weapon with
// both fire and ice damage shows the fire effect.
std::string HitParticleName(const LevelCharacter* attacker) {
    if (!attacker) return "hit_effect_no_attacker";
    auto weapon = attacker->Weapon();
    if (weapon->HasFireDamage()) return "hit_effect_fire";
    if (weapon->HasPoisonDamage()) return "hit_effect_poison";
    if (weapon->HasIceDamage()) return "hit_effect_ice";
    if (weapon->HasLightningDamage()) return "hit_effect_lightning";
    return "hit_effect_default";
}

// The horizontal unit vector from one point to another; zero when they stand on one vertical.
Vector3 HorizontalDirection(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    // Height is dropped before measuring, so the result has full length on the ground plane: from
    // (0, 0, 0) to (3, 5, 4) gives (0.6, 0, 0.8). The length test avoids normalizing a vector of
    // almost no length.
    d.y = 0;
    return d.magnitude() > Vector3::kEpsilon ? d.normalized() : Vector3::zero;
}

// The hit height as a fraction of the collider height: within the controller's range when it has one.
float HitHeight(const CharBaseController& target, int fallbackMin, int fallbackMax, float fallbackDivisor) {
    // The range is truncated to whole tenths before the draw: limits of 0.25 and 0.75 become 2 and
    // 7, so the lowest height is 0.2.
    if (target.HitYRange.size() >= 2)
        return static_cast<float>(Random::Range(Mathf::TruncateToInt(target.HitYRange[0] * 10),
                                                Mathf::TruncateToInt(target.HitYRange[1] * 10))) /
               10.0f;
    // The divisor sets the fineness of the draw: 50, 70 and 100 start at 0.5 and move in
    // hundredths, while 5, 7 and 10 start there too but move in tenths.
    return static_cast<float>(Random::Range(fallbackMin, fallbackMax)) / fallbackDivisor;
}

Quaternion HitRotation(const Quaternion& base, int tiltMin, int tiltMax) {
    auto tilt = static_cast<float>(Random::Range(tiltMin, tiltMax));
    auto turn = static_cast<float>(Random::Range(0, 360));
    // Multiplied on the right of the base, so tilt and turn are relative to the way the target
    // faces.
    return base * Quaternion::Euler(tilt, turn, 0);
}

void PlaceHitParticle(PoolManager& pool, const LevelCharacter* attacker, const LevelCharacter& target,
                      const CharBaseController& targetController, bool isRanged) {
    GameObject* particle = pool.GetHitEffect(HitFolder, HitParticleName(attacker));
    if (!particle) return;
    // Melee hits look larger than ranged ones, and targets that are not of the Enemy type get a
    // smaller particle: a melee hit on such a target ends at 1.2 * 0.6 = 0.72.
    float scale = attacker ? (isRanged ? 1.0f : 1.2f) : 1.0f;
    if (target.CharType() != ZTConsts::CharTypes::Enemy) scale *= 0.6f;
    Transform& at = targetController.transform();
    // The x and z offsets are added along the world axes, not turned with the target; only y
    // depends on its size.
    float x = static_cast<float>(Random::Range(-30, 30)) / 100.0f;
    float y = targetController.ColliderHeight * HitHeight(targetController, 50, 70, 100.0f);
    float z = static_cast<float>(Random::Range(0, 30)) / 100.0f;
    particle->transform().set_position(at.position() + Vector3(x, y, z));
    particle->transform().set_rotation(HitRotation(at.rotation(), -30, 30));
    particle->transform().set_localScale(Vector3::one * scale);
}

// Places a burst on the body and then a splat on the ground. The splat may take its direction from
// the burst, so the burst has to be positioned and rotated first, and no splat appears when the
// pool gives no burst.
void PlaceBlood(PoolManager& pool, const CombatHandlerResult& result, float damageReduction,
                CharBaseController* attackerController, CharBaseController& targetController, bool isTargetDead) {
    const char* name = targetController.IsMechanical ? (isTargetDead ? "MechBloodExplosion1" : "MechBloodEffect1")
                                                     : (isTargetDead ? "BloodExplosion1" : "BloodEffect1");
    GameObject* blood = pool.GetBloodEffect(HitFolder, name);
    if (!blood) return;
    if (auto* effect = blood->GetComponent<BloodEffectBase>()) effect->Initialize(targetController);
    // The first match decides: a critical hit uses 1.1 even if it was also blocked, and a block
    // uses 0.7 whatever the damage reduction. A reduction of exactly 0.4 still gives 1.0.
    float factor = result.IsCrit ? 1.1f : result.IsBlocked ? 0.7f : damageReduction > 0.4f ? 0.9f : 1.0f;
    Transform& at = targetController.transform();
    blood->transform().set_localScale(Vector3::one * (targetController.BloodScale * factor));
    float h = HitHeight(targetController, 5, 7, 10.0f);
    blood->transform().set_position(at.position() + Vector3(0, targetController.ColliderHeight * h, 0));
    blood->transform().set_rotation(HitRotation(at.rotation(), -10, 10));

    auto splatName = "BloodSplat" + std::to_string(Random::Range(1, 7));
    GameObject* splat = pool.GetBloodSplat(SplatFolder, splatName);
    if (!splat) return;
    if (auto* effect = splat->GetComponent<BloodSplatEffect>()) effect->Initialize(targetController.BloodSplatColor);
    Vector3 offset;
    // A killing blow throws the blood away from the attacker; without one it falls where the effect points.
    if (isTargetDead && attackerController) {
        // If attacker and target stand on one vertical, the direction is zero and the splat lands
        // at the target's feet position.
        offset = HorizontalDirection(attackerController->transform().position(), at.position()) * 1.5f;
    } else {
        // The distance grows with the target's girth up to a cap: a radius of 0.5 gives 1.25,
        // while 0.8 would give 2 and is held at 1.7.
        float m = std::min(1.7f, 2.5f * targetController.ColliderRadius);
        // Subtracting the burst's position leaves just the offset, which is then flattened so that
        // the burst's tilt cannot lift the splat off the ground.
        offset = blood->transform().TransformPoint(Vector3(0, 0, m)) - blood->transform().position();
        offset.y = 0;
    }
    // The small lift keeps the splat from lying in the same plane as the ground under the target.
    splat->transform().set_position(at.position() + offset + Vector3(0, 0.02f, 0));
    splat->transform().set_rotation(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
    splat->transform().set_localScale(Vector3::one * (targetController.BloodSplatScale * (isTargetDead ? 1.0f : 0.5f)));
}

// A dead enemy is only thrown; a living one may flinch and be pushed. Both moves follow the
// horizontal line from the attacker, so without an attacker controller there is no movement.
void ReactToHit(EnemyController& enemy, const LevelCharacter* attacker, CharBaseController* attackerController,
                bool isTargetDead, bool isRanged, bool isSpell) {
    Vector3 away = attackerController
                       ? HorizontalDirection(attackerController->transform().position(), enemy.transform().position())
                       : Vector3::zero;
    if (isTargetDead) {
        // Without an attacker there is no direction to be thrown in: the body stays where it fell.
        if (!enemy.IsStaticEnemy() && attackerController) {
            // A direction of unit length times this gives a throw of about 2.5 to 3.5.
            float length = static_cast<float>(Random::Range(25, 35)) / 10.0f;
            enemy.AddForcePositional(away.x * length, 0, away.z * length, 0.75f);
        }
        return;
    }
    // An enemy in the middle of a spell is neither interrupted nor pushed, and the same holds for
    // a static tower.
    if (enemy.aiStatus == EnemyController::AIStatuses::Spell || enemy.IsStaticTower()) return;
    auto record = enemy.Enemy();
    bool isBossGrade = record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                                  record->CharGrade == ZTConsts::CharacterGrades::miniboss);
    // Strength of the push, raised to 0.6 by a flinch and then lowered for ranged hits and spells.
    // Melee ends at 0.3 or 0.6, a spell at 0.1 or 0.4, and a ranged hit at -0.1 or 0.2, so a
    // ranged hit pushes only when the enemy flinched.
    float k = 0.3f;
    // The number of attacks already cancelled goes into the roll, along with whether the blow came
    // from a distance and whether the enemy is a boss or miniboss.
    if (CombatHandler::RollFlinch(enemy.CancelledAttacksCount, isRanged || isSpell, isBossGrade)) {
        // The option is set before the trigger, so the animator already has it when the trigger
        // fires.
        enemy.AnimatorSetInteger("HitOption", 0);
        enemy.AnimatorSetTrigger("HitTrigger");
        if (enemy.IsHandsIKActive()) enemy.DeactivateHandsIK();
        enemy.CancelCurrentAttack();
        k = 0.6f;
    }
    // Comes after the flinch: a blow without an attacker can still interrupt the enemy but does
    // not push it.
    if (!attacker) return;
    if (isRanged)
        k -= 0.4f;
    else if (isSpell)
        k -= 0.2f;
    // Only the hero's blows push a living enemy; hits from allies or other characters can make it
    // flinch but leave it in place.
    bool byHero = attackerController && dynamic_cast<HeroController*>(attackerController);
    if (k > 0 && byHero && !enemy.IsStaticEnemy()) enemy.AddForcePositional(away.x * k, 0, away.z * k, 0.25f);
}

}  // namespace

void CombatFeedback::ShowText(GameUIHelper::HudEffectTextTypes type, const CharBaseController& over, int value) {
    GameUIHelper::CreateTextEffect(type, &over, static_cast<float>(value), "");
}

void CombatFeedback::PlayHurt(CharBaseController& character) {
    if (character.sounds) character.sounds->PlayHurtSfx();
}

void CombatFeedback::PlayImpact(CharBaseController& character, bool isRanged, bool isDeath) {
    if (character.sounds) character.sounds->PlayImpactSfx(isRanged, isDeath);
}

// A surviving target shakes the camera with the critical flag. A kill uses its own flag instead
// and ignores the critical hit, and the hero's own death causes no shake here.
void CombatFeedback::ShakeOnCharacterHit(GameScene* scene, int shake, bool isCrit, bool isTargetDead,
                                         bool isTargetHero) {
    KVCameraController* camera = CameraOf(scene);
    if (!camera || shake == 0) return;
    if (!isTargetDead)
        camera->Shake(shake, isCrit, false, false);
    else if (!isTargetHero)
        camera->Shake(shake, false, true, false);
}

// Follows the same pattern as character hits, with a separate flag for a destroyed vehicle; the
// hero's own vehicle causes no shake when it is destroyed. A shake of zero is still passed to the
// camera.
void CombatFeedback::ShakeOnVehicleHit(GameScene* scene, int shake, bool isDestroyed, bool isHeroVehicle) {
    KVCameraController* camera = CameraOf(scene);
    if (!camera) return;
    if (!isDestroyed)
        camera->Shake(shake, false, false, false);
    else if (!isHeroVehicle)
        camera->Shake(shake, false, false, true);
}

// The attacker and its controller may be null, as for damage without a source; target and
// targetController are required, and nothing happens without them.
void CombatFeedback::HitEffect(GameScene* scene, const CombatHandlerResult& result, float damageReduction,
                               const LevelCharacter* attacker, const LevelCharacter* target,
                               CharBaseController* attackerController, CharBaseController* targetController,
                               bool isTargetDead, bool isRanged, bool isSpell, bool skipHitEffect) {
    try {
        if (!target || !targetController) return;
        if (PoolManager* pool = PoolOf(scene)) {
            if (!skipHitEffect) PlaceHitParticle(*pool, attacker, *target, *targetController, isRanged);
            // Blood is drawn unless the settings exist and disable it, so missing settings leave
            // it on.
            if (!(ZTContext::Settings && ZTContext::Settings->IsBloodDisabled))
                PlaceBlood(*pool, result, damageReduction, attackerController, *targetController, isTargetDead);
        }
        // A character that left the world while the blow was on its way has nothing to react with.
        auto* enemy = dynamic_cast<EnemyController*>(targetController);
        // A spell without an attacker causes no reaction at all, neither a flinch nor a throw.
        if (enemy && enemy->gameObject().activeInHierarchy() && !(!attacker && isSpell))
            ReactToHit(*enemy, attacker, attackerController, isTargetDead, isRanged, isSpell);
        // Called for any target, since DamageEffect itself filters out those that are not the
        // hero.
        DamageEffect(scene, attackerController, targetController, isRanged, isSpell);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating hit effects: ") + e.what());
    }
}

void CombatFeedback::DamageEffect(GameScene* scene, CharBaseController* attackerController,
                                  CharBaseController* targetController, bool isRanged, bool isSpell) {
    // Tested before anything else, because HitEffect calls this for enemies as well.
    if (!targetController || !targetController->IsHero()) return;
    try {
        if (!scene || !scene->damageHudCanvas) return;
        scene->damageHudCanvas->RaiseDamageEvent();
        // The general damage signal is raised for each hit on the hero, but the direction
        // indicator appears only for ranged hits and spells whose attacker is outside the camera's
        // view.
        if ((isRanged || isSpell) && attackerController && scene->gameCamera) {
            Vector3 from = attackerController->transform().position();
            if (!scene->gameCamera->IsInView(from)) scene->damageHudCanvas->ShowIndicator(from);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating damage effect: ") + e.what());
    }
}

void CombatFeedback::VehicleHitEffect(GameScene* scene, const LevelCharacter* attacker, Vector3 hitPosition,
                                      BaseVehicleController* targetController, bool isRanged, bool hasExplosion) {
    // An explosion suppresses the hit particle entirely.
    if (hasExplosion || !targetController) return;
    try {
        PoolManager* pool = PoolOf(scene);
        if (!pool) return;
        GameObject* particle = pool->GetHitEffect(HitFolder, HitParticleName(attacker));
        if (!particle) return;
        // Uses the exact point of the hit, unlike character hits, which scatter the particle
        // around the body; only the rotation comes from the vehicle.
        particle->transform().set_position(hitPosition);
        particle->transform().set_rotation(HitRotation(targetController->transform().rotation(), -30, 30));
        // A ranged hit on a vehicle shows a smaller particle than a melee one, and the attacker
        // has no influence on the size.
        particle->transform().set_localScale(Vector3::one * (isRanged ? 0.8f : 1.0f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating hit effects: ") + e.what());
    }
}

}  // namespace kvl
