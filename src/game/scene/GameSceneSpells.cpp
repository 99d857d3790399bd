// Every hit and spell in a location passes through the scene: it checks that the game is being played, hands
// the arithmetic to the combat rules, wakes whoever was struck, tells the guards about struck bystanders, and
// lands each spell effect on the characters it reaches at its moment in the casting animation.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/npc/CharPlaceholder.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/saves/RecentRecords.h"
#include "core/texts/ZCardsRes.h"
#include "data/cards/GameCardSpellHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/combat/CombatHandler.h"
#include "scenes/framework/GameUIHelper.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/components/DestroyTimed.h"
#include "world/effects/GameUtils.h"
#include "world/objects/BreakableObject.h"
#include "world/projectiles/ProjectilePhysicsController.h"
#include "world/spells/SpellEffectController.h"

namespace kvl {

namespace {

using Effect = GameCardSpellEffect;
using EffectTypes = GameCardSpellTypes::EffectTypes;
using Triggers = GameCardSpellTypes::EffectTriggers;
using Areas = GameCardSpellTypes::SpellAreas;
using Targets = GameCardSpellTypes::SpellTargets;
using Lengths = GameCardSpellTypes::SpellLengths;
using Params = ZTConsts::CharParams;

// Line and area effects use the same sight query and differ in its angle: 12 gives a narrow beam,
// 360 a full circle. Explosions use the full circle too.
constexpr float LineFieldOfView = 12;
constexpr float AreaFieldOfView = 360;
// Up to this distance from its centre an explosion keeps its full factor. Only the distance beyond
// it reduces the share.
constexpr float ExplosionFallOffStart = 1;
constexpr float BounceReachDefault = 6;
constexpr float BounceProjectileDelay = 0.2f;
// How far past the target a teleporting caster aims to land. TeleportSearchDistance then limits
// how far from that point a place on the nav mesh may be.
constexpr float TeleportOffset = 2;
constexpr float TeleportSearchDistance = 10;
constexpr float SmokeHeight = 0.2f;
constexpr float RiseFromTheGround = 0.8f;
constexpr float SummonActivationWait = 0.6f;
constexpr float TimedAllyCircle = 3;
constexpr const char* SmokeEffect = "Particles/Spells/SpawnSmokeLarge";

// A point to measure a spell from where no transform stands: it lives for one query.
class ScratchPoint {
public:
    ScratchPoint(Vector3 position, Quaternion rotation) : object_(&GameObject::Create("SpellHitPoint")) {
        object_->transform().SetPositionAndRotation(position, rotation);
    }
    // DestroyImmediate removes the point as soon as it leaves scope, so no later hierarchy search
    // in the same frame comes across it.
    ~ScratchPoint() { DestroyImmediate(object_); }
    // The destructor destroys the object, so a copy would destroy the same one twice.
    ScratchPoint(const ScratchPoint&) = delete;
    ScratchPoint& operator=(const ScratchPoint&) = delete;
    Transform& transform() const { return object_->transform(); }

private:
    GameObject* object_;
};

// The two-decimal landing moment of a cast effect, halves to even as the rules round.
float RoundToHundredths(float value) { return Mathf::Round(value * 100.0f) / 100.0f; }

std::vector<std::shared_ptr<Effect>> EffectsWithTrigger(const GameCardSpell& spell, Triggers trigger) {
    std::vector<std::shared_ptr<Effect>> effects;
    // Null entries are dropped and the order is kept. ApplyHitSpellEffects depends on both, since
    // it dereferences every effect and pairs its particle lists with them by position.
    for (const auto& effect : spell.Effects)
        if (effect && effect->EffectTrigger == trigger) effects.push_back(effect);
    return effects;
}

// The smoke a summoned or teleported character appears in, silent when the player turned sounds off.
void CreateSmoke(Transform& sceneTransform, Vector3 feet) {
    GameObject* prefab = Resources::Load(SmokeEffect);
    // The smoke is decoration: without its prefab the summon or teleport goes on unseen rather
    // than failing.
    if (!prefab) return;
    GameObject& smoke = Instantiate(*prefab, feet + Vector3(0, SmokeHeight, 0), Quaternion::identity, &sceneTransform);
    // Only the audio components are removed, so the smoke itself still shows. While no settings
    // are loaded the sound stays.
    if (ZTContext::Settings && !ZTContext::Settings->IsSoundOn)
        for (AudioSource* source : smoke.GetComponentsInChildren<AudioSource>(true)) Destroy(source);
}

GameObject& FindOrCreateContainer(GameObject& scene, const std::string& name) {
    GameObject* found = nullptr;
    scene.VisitHierarchy(
        [&](GameObject& object) {
            // The first match in visiting order wins, and the scene object itself is left out even
            // if it bears the name. Later summons thus reuse the container made by the first.
            if (!found && &object != &scene && object.name() == name) found = &object;
        },
        true);
    return found ? *found : GameObject::Create(name, &scene.transform());
}

}  // namespace

// ---- hits ----

void GameScene::WakeUpAndAlert(CharBaseController& target, CharBaseController* attacker) {
    // Characters that are not an EnemyController are left untouched. Allies pass this cast,
    // because AllyController derives from EnemyController, so they are woken but never reported to
    // the guards.
    auto* enemy = dynamic_cast<EnemyController*>(&target);
    if (!enemy) return;
    // The attacker can be null, for instance when the caster of a delayed effect was destroyed
    // before it landed.
    enemy->WakeUpFromAttack(std::make_shared<CharTargetController>(attacker));
    if (enemy->IsAllyAny()) return;
    // The running task can silence the guards, but the struck character has already been woken by
    // then.
    if (activeTaskController && activeTaskController->DisableGuardsAlert) return;
    if (GuardsManager && enemy->Enemy()) GuardsManager->EnemyAttacked(*enemy->Enemy());
}

// The gate for blows between characters. An empty result means that nothing was resolved, because
// the game is not in normal play or one side has no Char; it does not mean a miss. Direct hits
// pass an areaDamageFactor of 0, explosions a share above 0 and up to 1.
std::optional<CombatHandlerResult> GameScene::HandleAttack(CharBaseController* attacker, CharBaseController* target,
                                                           bool isRanged, ProjectilePhysicsController* projectile,
                                                           bool hasExplosion, int splashDamage,
                                                           float areaDamageFactor) {
    if (GameStatus != GameStatuses::Normal) return std::nullopt;
    if (!attacker || !target || !attacker->Char || !target->Char) return std::nullopt;
    CombatHandlerResult result = CombatHandler::CharacterAttacked(this, attacker, target, isRanged, projectile,
                                                                  hasExplosion, splashDamage, areaDamageFactor);
    // The target is woken after the blow is settled and whatever its outcome, so a hit that did
    // nothing still rouses it.
    WakeUpAndAlert(*target, attacker);
    return result;
}

std::optional<CombatHandlerResult> GameScene::HandleMeleeAttack(CharBaseController* attacker,
                                                                CharBaseController* target, int splashDamage) {
    return HandleAttack(attacker, target, false, nullptr, false, splashDamage, 0);
}

// Sorts a direct shot by what it struck: a character on the object itself, else a breakable, else
// a vehicle among its parents. Only a character gives a result, so an empty one can still mean
// that something was hit.
std::optional<CombatHandlerResult> GameScene::HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                                 ProjectilePhysicsController& projectile,
                                                                 bool hasExplosion) {
    // The call is recorded before the checks, so calls that are then turned away are kept as well.
    KeepRecent(entryCalls_, EntryCall{EntryCall::RangedAttack, attacker, target ? &target->transform() : nullptr,
                                      &projectile, nullptr, hasExplosion, 0, projectile.transform().position(), 0});
    if (!target) return std::nullopt;
    if (auto* character = target->GetComponent<CharBaseController>())
        return HandleAttack(attacker, character, true, &projectile, hasExplosion, 0, 0);
    if (auto* breakable = target->GetComponentInParent<BreakableObject>())
        HandleBreakableAttacked(*breakable);
    else if (auto* vehicle = target->GetComponentInParent<BaseVehicleController>())
        HandleVehicleAttacked(attacker, *vehicle, true, &projectile, false, Vector3::zero, hasExplosion, 0);
    return std::nullopt;
}

// Spreads an explosion over what stands around the projectile. The direct target is left out, so
// its own damage has to come through HandleRangedAttack.
void GameScene::HandleRangedAttackAoE(CharBaseController* attacker, GameObject* directTarget,
                                      ProjectilePhysicsController& projectile, bool hasExplosion, float range) {
    KeepRecent(entryCalls_,
               EntryCall{EntryCall::RangedAttackAoE, attacker, directTarget ? &directTarget->transform() : nullptr,
                         &projectile, nullptr, hasExplosion, range, projectile.transform().position(), 0});
    // The range is a divisor below. Written as a negation, the test turns away zero, negative
    // values and NaN alike.
    if (!(range > 0)) return;
    using Layers = ZTContext::Layers;
    const Vector3 centre = projectile.transform().position();
    auto* directVehicle = directTarget ? directTarget->GetComponentInParent<BaseVehicleController>() : nullptr;
    std::vector<GameObject*> objects = AIUtils::GetObjectsInSight(
        projectile.transform(), Params::SightOffset, AreaFieldOfView, range, Layers::ExplosionDamageTargetMask,
        Params::TargetOffset, Layers::ExplosionDamageIgnoreMask, true, true);
    std::vector<const CharBaseController*> struck;  // a character with several colliders takes one share
    for (GameObject* object : objects) {
        if (!object || object == directTarget) continue;
        // Over the ground plane: this world is y-up, so x and z.
        const Vector3 at = object->transform().position();
        const float d = std::sqrt((at.x - centre.x) * (at.x - centre.x) + (at.z - centre.z) * (at.z - centre.z));
        // With a range of 5, a target at 0.8 takes the full factor 1, and one at 3 takes 1 - 2/5 =
        // 0.6. At 5 the factor is still 0.2, and it reaches 0 at 6. Height plays no part in it.
        const float factor = 1.0f - std::max(0.0f, d - ExplosionFallOffStart) / range;
        if (factor <= 0) continue;
        if (auto* character = object->GetComponentInParent<CharBaseController>()) {
            if (std::find(struck.begin(), struck.end(), character) != struck.end()) continue;
            struck.push_back(character);
            HandleAttack(attacker, character, true, &projectile, hasExplosion, 0, factor);
        } else if (auto* breakable = object->GetComponentInParent<BreakableObject>()) {
            HandleBreakableAttacked(*breakable);
        } else if (auto* vehicle = object->GetComponentInParent<BaseVehicleController>()) {
            // The vehicle hit directly is recognised by its controller or by its VehicleId, so a
            // second controller with the same id takes no extra share either.
            const bool sameAsDirect =
                directVehicle &&
                (vehicle == directVehicle || (vehicle->Vehicle && directVehicle->Vehicle &&
                                              vehicle->Vehicle->VehicleId == directVehicle->Vehicle->VehicleId));
            if (!sameAsDirect)
                HandleVehicleAttacked(attacker, *vehicle, true, &projectile, false, Vector3::zero, hasExplosion,
                                      factor);
        }
    }
}

// Shots, explosions and damage spells on vehicles all pass through here, so the check for normal
// play and for wrecks is made in one place. A destroyed vehicle takes no further hits.
void GameScene::HandleVehicleAttacked(CharBaseController* attacker, BaseVehicleController& vehicle, bool isRanged,
                                      ProjectilePhysicsController* projectile, bool isSpell, Vector3 hitPosition,
                                      bool hasExplosion, float factor) {
    if (GameStatus != GameStatuses::Normal) return;
    if (vehicle.Vehicle && vehicle.Vehicle->Status == Vehicle::VehicleStatuses::Destroyed) return;
    CombatHandler::VehicleAttacked(this, attacker, &vehicle, isRanged, projectile, isSpell, hitPosition, hasExplosion,
                                   factor);
}

// Being run over skips the combat rules: the target loses all its current health with the hero as
// attacker. The guards are told here rather than through WakeUpAndAlert, which would leave allies
// out.
void GameScene::HandleAttackByVehicle(EnemyController& target) {
    if (GameStatus != GameStatuses::Normal || !target.Char) return;
    target.RemoveHealthPoints(target.Char->HPCurrent, heroController.get(), false, true);
    target.WakeUpFromAttack(std::make_shared<CharTargetController>(heroController.get()));
    // Every character run over counts, allies too.
    if (activeTaskController && activeTaskController->DisableGuardsAlert) return;
    if (GuardsManager && target.Enemy()) GuardsManager->EnemyAttacked(*target.Enemy());
}

Routine GameScene::HandleBreakableAttacked(Ref<CharBaseController>, Ref<BreakableObject> breakable, float delay) {
    // The breakable may be destroyed by something else during the wait, so it is held as a Ref and
    // tested afterwards.
    co_await WaitForSeconds{delay};
    if (breakable) HandleBreakableAttacked(*breakable);
}

// Makes a stun without a spell behind it by building the effect in code, which is why
// AddSpellEffect gets null for the spell. It then takes the same path as a lasting spell effect.
void GameScene::StunTarget(CharBaseController* caster, CharBaseController* target, float stunLength) {
    try {
        if (!target || !target->Char) return;
        auto stun = std::make_shared<GameCardSpellEffect>();
        stun->EffectType = EffectTypes::Stun;
        stun->Length = Lengths::OverTime;
        stun->LengthTime = stunLength;
        stun->TargetEffects.emplace_back("Stun", true, GameCardSpellTypes::ParticlePositions::TopOfHead, 1.0f, false);
        std::shared_ptr<GameCardSpellEffect> added;
        // AddSpellEffect hands back in added the effect that the character now carries, and the
        // controller has to follow that one, not the template. If nothing was added, no controller
        // is made.
        if (target->Char->AddSpellEffect(nullptr, stun, added) && added)
            SpellEffectController::Generate(target->gameObject()).Initialize(caster, target, added);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error stunning target: ") + e.what());
    }
}

// ---- spell entry points ----

void GameScene::ApplyCastSpellEffects(CharBaseController* caster, GameObject* target,
                                      const std::shared_ptr<GameCardSpell>& spell, float animationLength,
                                      float effectDelay) {
    KeepRecent(entryCalls_, EntryCall{EntryCall::CastSpellEffects, caster, target ? &target->transform() : nullptr,
                                      nullptr, spell, false, animationLength, Vector3::zero, effectDelay});
    if (!spell) return;
    // The wait runs in a pausable coroutine, so a paused game does not use up the cast delay.
    StartPausableCoroutine(ApplyCastSpellEffectsDelayed(caster, target, spell, animationLength, effectDelay));
}

// Waits out the cast delay, then starts the OnCast effects. The caster and target are Refs because
// either can vanish in the meantime, while the spell is shared and stays alive.
Routine GameScene::ApplyCastSpellEffectsDelayed(Ref<CharBaseController> caster, Ref<GameObject> target,
                                                std::shared_ptr<GameCardSpell> spell, float animationLength,
                                                float delay) {
    co_await WaitForSeconds{delay};
    CharBaseController* c = caster.get();
    // A caster who died, vanished or was stunned before the cast moment loses the spell. A lost
    // target does not stop it, since area effects and effects on the caster need none.
    if (!c || !c->IsPlaying() || c->IsStunned()) co_return;
    // The delay already waited is passed on as castDelay, so that it can be taken off the landing
    // time of each effect.
    ApplySpellEffects(c, target.get(), spell, EffectsWithTrigger(*spell, Triggers::OnCast), animationLength,
                      std::nullopt, false, false, false, false, delay);
}

// Entry point for a spell projectile that has struck something. It readies the particles of the
// OnHitTarget effects with the look and sound of the projectile, then hands them on beside the
// effects they belong to.
void GameScene::ApplyHitSpellEffects(CharBaseController* caster, GameObject* target,
                                     const std::shared_ptr<GameCardSpell>& spell, Vector3 hitPosition,
                                     GameObject* explosionPrefab,
                                     const std::shared_ptr<const AudioClip>& explosionAudio, float explosionScale) {
    KeepRecent(entryCalls_, EntryCall{EntryCall::HitSpellEffects, caster, target ? &target->transform() : nullptr,
                                      nullptr, spell, false, 0, hitPosition, explosionScale});
    if (!spell) return;
    auto effects = EffectsWithTrigger(*spell, Triggers::OnHitTarget);
    // The particles are prepared on copies for this hit only: neither the catalogue's card nor the cast's own
    // spell changes, so the hits of a bounce chain, which share that spell and its hit records, never compound
    // the scale, and each hit shows its own projectile's explosion.
    std::vector<std::vector<GameCardSpellParticle>> particles;
    for (const auto& effect : effects) {
        std::vector<GameCardSpellParticle> prepared = effect->TargetEffects;
        for (auto& particle : prepared) {
            // Particles that bring their own look are left as they are. The rest take the prefab,
            // sound and scale of this projectile.
            if (!particle.UseProjectileExplosionPrefab()) continue;
            if (explosionPrefab)
                particle.EffectPrefab = explosionPrefab;
            else
                LogHelper::LogDebugError(
                    "ATTENTION! Set a target effect as using the projectile explosion, but the projectile explosion "
                    "is null!");
            if (explosionAudio && !particle.NoAudio) particle.EffectAudio = explosionAudio;
            // A scale of 0 means none was given and changes nothing. A particle factor of 0 counts
            // as 1, so 0 with a scale of 1.5 becomes 1.5, and 2 with 1.5 becomes 3.
            if (explosionScale != 0)
                particle.EffectScaleFactor =
                    (particle.EffectScaleFactor != 0 ? particle.EffectScaleFactor : 1.0f) * explosionScale;
        }
        // One list is added per effect, even an empty one, because ApplySpellEffects finds the
        // list by the index of the effect.
        particles.push_back(std::move(prepared));
    }
    // Without a target length the delay factors read directly as seconds: a factor of 0.3 lands
    // 0.3 seconds after the hit.
    const float length = spell->CasterAnimationTargetLength != 0 ? spell->CasterAnimationTargetLength : 1.0f;
    ApplySpellEffects(caster, target, spell, effects, length, hitPosition, true, false, false, false, 0,
                      std::move(particles));
}

// Takes the ranger flag, which keeps the struck character among the targets of an area effect
// where an ordinary spell hit would skip it. No particles are prepared, so the effects show their
// own.
void GameScene::ApplyHitRangerEffects(CharBaseController* caster, GameObject* target,
                                      const std::shared_ptr<GameCardSpell>& rangerSpell, Vector3 hitPosition) {
    KeepRecent(entryCalls_, EntryCall{EntryCall::HitRangerEffects, caster, target ? &target->transform() : nullptr,
                                      nullptr, rangerSpell, false, 0, hitPosition, 0});
    if (!rangerSpell) return;
    const float length =
        rangerSpell->CasterAnimationTargetLength != 0 ? rangerSpell->CasterAnimationTargetLength : 1.0f;
    ApplySpellEffects(caster, target, rangerSpell, EffectsWithTrigger(*rangerSpell, Triggers::OnHitTarget), length,
                      hitPosition, true, true, false, false, 0);
}

void GameScene::ApplyOnRemoveSpellEffects(CharBaseController* caster, const std::shared_ptr<GameCardSpell>& spell,
                                          Vector3 position) {
    KeepRecent(entryCalls_,
               EntryCall{EntryCall::OnRemoveSpellEffects, caster, nullptr, nullptr, spell, false, 0, position, 0});
    if (!spell) return;
    // A length of 0 makes the delay of these effects 0 whatever their factor, so they land as soon
    // as the spell is removed.
    ApplySpellEffects(caster, nullptr, spell, EffectsWithTrigger(*spell, Triggers::OnRemoved), 0, position, false,
                      false, true, false, 0);
}

// Fires the first of the attacker's spells whose main effect is triggered by a kill, and no more
// than one per kill. Effects of that spell are not filtered by trigger: once the main one matches,
// all are applied.
void GameScene::ApplyOnEnemyKilledSpellEffects(CharBaseController* attacker) {
    if (!attacker || !attacker->Char) return;
    for (const auto& spell : attacker->Char->Spells) {
        if (!spell || spell->Effects.empty()) continue;
        auto main = spell->MainEffect();
        if (!main || main->EffectTrigger != Triggers::OnEnemyKilled) continue;
        // Hits are recorded on the effects themselves, so the spell is cloned for each kill. The
        // attacker's own copy then does not carry the targets of one kill over to the next.
        auto cast = spell->CloneForCasting();
        ApplySpellEffects(attacker, nullptr, cast, cast->Effects, 0, std::nullopt, false, false, false, true, 0);
        return;
    }
}

// ---- spell machinery ----

void GameScene::ApplySpellEffects(CharBaseController* caster, GameObject* target,
                                  const std::shared_ptr<GameCardSpell>& spell,
                                  const std::vector<std::shared_ptr<GameCardSpellEffect>>& effects,
                                  float animationLength, std::optional<Vector3> hitPosition, bool isOnHit,
                                  bool isRanger, bool isOnRemove, bool isOnKill, float castDelay,
                                  std::vector<std::vector<GameCardSpellParticle>> particles) {
    // Checked again when the effects land, since play can stop between the two.
    if (GameStatus != GameStatuses::Normal) return;
    for (size_t i = 0; i < effects.size(); ++i) {
        const auto& effect = effects[i];
        if (!effect) continue;
        // Particles prepared for this hit win over the effect's own. Callers that pass none, or
        // fewer lists than effects, fall back to TargetEffects.
        std::vector<GameCardSpellParticle>& shown = i < particles.size() ? particles[i] : effect->TargetEffects;
        CharBaseController* primary = target ? target->GetComponent<CharBaseController>() : nullptr;
        auto targets = GetSpellTargets(caster, *effect, primary, hitPosition, isOnHit, isRanger);
        if (targets.empty()) {
            // An empty target list matters only when a single-target hit struck scenery. Area
            // effects, casts and effects that demand a struck target end here without a trace.
            if (!isOnHit || effect->CreateOnlyIfTargetHit || effect->Area != Areas::Single) continue;
            auto* breakable = target ? target->GetComponentInParent<BreakableObject>() : nullptr;
            auto* vehicle = target ? target->GetComponentInParent<BaseVehicleController>() : nullptr;
            // Openable and quest items are spared, so a stray spell cannot break what the player
            // has to open or keep.
            if (breakable && !breakable->IsOpenableItem() && !breakable->IsQuestItem) {
                const float delay = effect->TargetEffectsDelayFactor * animationLength;
                if (delay > 0)
                    StartRoutine(HandleBreakableAttacked(caster, breakable, delay));
                else
                    HandleBreakableAttacked(*breakable);
            } else if (effect->EffectType == EffectTypes::DirectDamage && vehicle && vehicle->Vehicle &&
                       !effect->ContainsHitTargetId(vehicle->Vehicle->VehicleId)) {
                // The vehicle's id goes into the same list as character ids, so an effect shared
                // by several hits damages that vehicle once.
                effect->AddHitTarget(vehicle->Vehicle->VehicleId);
                HandleVehicleAttacked(caster, *vehicle, false, nullptr, true, hitPosition.value_or(Vector3::zero),
                                      false, 0);
            }
            // The particles show at the hit point even when neither a breakable nor a vehicle was
            // there, for instance on bare ground.
            if (!shown.empty() && hitPosition) {
                ScratchPoint at(*hitPosition, Quaternion::identity);
                GameUtils::CreateSpellEffectsNoTarget(shown, at.transform());
            }
            continue;
        }
        float delay = 0;
        if (isOnKill) {
            delay = 0;
        } else if (isOnHit || isOnRemove) {
            // The clock starts at the hit or the removal itself, so there is no earlier wait to
            // take off as there is for a cast.
            delay = effect->TargetEffectsDelayFactor * animationLength;
        } else {
            // Landing times count from the start of the animation, and castDelay has already
            // passed. With a factor of 0.5, a length of 2 and a castDelay of 0.4 the effect waits
            // another 0.6; with a castDelay of 1.2 the result is -0.2 and becomes 0.
            delay = RoundToHundredths(effect->TargetEffectsDelayFactor * animationLength - castDelay);
            if (delay < 0) {
                delay = 0;
                // A factor of 0 asks for the earliest moment and goes below zero after any cast
                // delay, so it gives no warning.
                if (effect->TargetEffectsDelayFactor > 0)
                    LogHelper::LogDebug("WARNING! Hit effect animation delay is bigger than the cast delay on spell: " +
                                        (spell ? EnumName(spell->SpellType) : std::string()));
            }
        }
        // The targets are chosen now and travel with the routine. A character who enters the area
        // during the delay is not struck, and one who leaves it still is.
        StartRoutine(
            ApplySpellEffectOnTargets(caster, spell, effect, std::move(targets), delay, animationLength, shown));
    }
}

// Chooses who an effect reaches. Single effects name their targets directly from the scene, while
// the area kinds look around the caster or the hit point through a sight query.
std::vector<Ref<CharBaseController>> GameScene::GetSpellTargets(CharBaseController* caster,
                                                                const GameCardSpellEffect& effect,
                                                                CharBaseController* primaryTarget,
                                                                std::optional<Vector3> hitPosition, bool isHitEffects,
                                                                bool isRangerEffects) {
    std::vector<Ref<CharBaseController>> targets;
    const int area = static_cast<int>(effect.Area);
    // Keeps out values that name no known area. The test relies on Single being the lowest and
    // Line the highest enumerator, so a new area has to be placed between them.
    if (area < static_cast<int>(Areas::Single) || area > static_cast<int>(Areas::Line)) return targets;
    if (effect.Area == Areas::Single) {
        // A single effect on an enemy needs the struck character, AllyOnly goes to every main ally
        // in the scene, and all other single effects fall back on the caster.
        if (effect.Target == Targets::Enemy) {
            if (primaryTarget) targets.emplace_back(primaryTarget);
        } else if (effect.Target == Targets::AllyOnly) {
            for (const auto& controller : allyControllers)
                if (controller && controller->IsAllyMain()) targets.emplace_back(controller.get());
        } else if (caster) {
            targets.emplace_back(caster);
        }
        return targets;
    }
    // From here on a caster is required, because the layer masks, the facing and the melee reach
    // are all read from it.
    if (!caster) return targets;
    const bool againstEnemies = effect.Target == Targets::Enemy;
    const int mask = againstEnemies ? caster->SpellEnemyTargetMask() : caster->SpellAllyTargetMask();
    const int ignore = againstEnemies ? caster->SpellEnemyIgnoreTargetMask() : caster->SpellAllyIgnoreTargetMask();
    float fieldOfView = AreaFieldOfView, distance = effect.Distance;
    bool seeClose = true;
    if (effect.Area == Areas::Line) {
        fieldOfView = LineFieldOfView;
        seeClose = false;
    } else if (effect.Area == Areas::Melee) {
        fieldOfView = effect.Distance;  // a melee area reads its distance as the arc's angle
        distance = caster->GetMeleeAttackDistance();
    }
    // The optional keeps the scratch point alive until the query below is done, and makes none
    // when the caster is the centre. A hit point has no facing of its own, so it borrows the
    // caster's and a line effect still runs the way the caster looks.
    std::optional<ScratchPoint> hitPoint;
    if (isHitEffects && hitPosition) hitPoint.emplace(*hitPosition, caster->transform().rotation());
    Transform& centre = hitPoint ? hitPoint->transform() : caster->transform();
    // On a spell hit the struck character is left out of the area around it unless the effect sets
    // DontSkipTarget, so an area effect beside a direct one does not catch it twice. The hits of a
    // ranger spell keep it in.
    const bool skipPrimary = isHitEffects && !isRangerEffects && !effect.DontSkipTarget;
    for (const auto& seen : AIUtils::GetCharactersInSight(centre, Params::SightOffset, fieldOfView, distance, mask,
                                                          Params::TargetOffset, ignore, true, seeClose, false)) {
        CharBaseController* character = seen ? seen->Character.get() : nullptr;
        if (!character || (skipPrimary && character == primaryTarget)) continue;
        targets.emplace_back(character);
    }
    // A friendly area effect always includes its caster, even if the sight query missed them, and
    // the search beforehand keeps them from being listed twice.
    if (!againstEnemies && std::find(targets.begin(), targets.end(), caster) == targets.end())
        targets.emplace_back(caster);
    return targets;
}

// Lands one effect after its delay. Caster and targets are Refs and are looked up again after the
// wait, while spell and effect are shared, so the hits recorded here are seen by other hits of the
// same cast.
Routine GameScene::ApplySpellEffectOnTargets(Ref<CharBaseController> caster, std::shared_ptr<GameCardSpell> spell,
                                             std::shared_ptr<GameCardSpellEffect> effect,
                                             std::vector<Ref<CharBaseController>> targets, float delay,
                                             float animationLength, std::vector<GameCardSpellParticle> particles) {
    if (delay > 0) co_await WaitForSeconds{delay};
    CharBaseController* c = caster.get();
    // A caster who is still there but dead or stunned cancels the effect. One whose object is gone
    // does not, so the code below has to cope with a null caster.
    if (c && (!c->IsPlaying() || c->IsStunned())) co_return;
    if (GameStatus != GameStatuses::Normal) co_return;
    effect->Init();
    if (!targets.empty() && gameCamera) gameCamera->Shake(effect->TargetCameraShake, false, false, false);
    for (const auto& entry : targets) {
        CharBaseController* target = entry.get();
        if (!target || !target->Char) continue;
        // An effect strikes a given character once in its life, even if the character is reached
        // again by a bounce.
        if (effect->ContainsHitTargetId(target->Char->CharId)) continue;
        if (!target->IsDead()) {
            // The hit is recorded before the effect is applied, because the bounce step counts
            // these hits and shuns those characters. Recorded later, a bounce could pick the
            // character it has just left.
            effect->AddHitTarget(target->Char->CharId);
            if (effect->Length == Lengths::Immediate)
                ApplyImmediateEffect(c, *target, spell, effect, particles, delay, animationLength);
            else
                ApplyLastingEffect(c, *target, spell, effect);
            if (!effect->TargetToastText.empty() && !target->IsHero())
                GameUIHelper::CreateTextEffect(GameUIHelper::HudEffectTextTypes::SpellEffect, target, 0,
                                               ZCardsRes::GetString("spellEffect" + effect->TargetToastText));
        }
        // This stands outside the test for living targets, so a character who was already dead is
        // passed on as well. One skipped as already struck is not.
        if (spell && spell->WakeUpTargets()) WakeUpAndAlert(*target, c);
    }
}

// Shows the particles, carries out the effect on one target and then, for a bouncing effect, sends
// the projectile on to the next. The caster may be null.
void GameScene::ApplyImmediateEffect(CharBaseController* caster, CharBaseController& target,
                                     const std::shared_ptr<GameCardSpell>& spell,
                                     const std::shared_ptr<GameCardSpellEffect>& effect,
                                     std::vector<GameCardSpellParticle>& particles, float delay,
                                     float animationLength) {
    if (!particles.empty()) target.CreateSpellEffects(particles);
    switch (effect->EffectType) {
        case EffectTypes::DirectDamage:
            CombatHandler::CharacterAttackedBySpell(caster, &target, *effect);
            break;
        // Value is a fraction of the target's maximum health, not of what is missing: 0.25 on a
        // maximum of 80 restores 20 points.
        case EffectTypes::RestoreHPFactor: {
            const int amount = Mathf::RoundToInt(effect->Value * static_cast<float>(target.Char->GetMaxHealthPoints()));
            target.Char->IncreaseCurrentHealthPoints(amount);
            target.CreateHealEffect(amount, false, true);
            break;
        }
        case EffectTypes::ResurrectAlliesHPFactor:
            // The target plays no part here: the dead are sought among the scene's own allies.
            ResurrectAlliesWithHPFactor(caster, *effect);
            break;
        case EffectTypes::Summon:
            SummonCreatures(caster, target, spell, effect);
            break;
        case EffectTypes::Charge:
            // Only enemies can charge; for other casters the cast gives null and nothing happens.
            // The charge gets the time left in the animation: with a length of 2 and a delay of
            // 0.6 that is 1.4.
            if (auto* enemy = dynamic_cast<EnemyController*>(caster))
                enemy->BeginCharge(spell, effect, animationLength - delay);
            break;
        case EffectTypes::TeleportBehindTarget:
            TeleportBehindTarget(caster, target);
            break;
        default:
            break;
    }
    // The count includes the target just struck. With a TargetsCount of 3 the first and second hit
    // each send the projectile on, and the third ends the chain.
    if (effect->SpecialEffect != ZTConsts::SpellSpecialEffects::Bounce ||
        effect->HitTargetsCount() >= effect->TargetsCount)
        return;
    // The effect is changed for the next hit after this target's share has been dealt, so the
    // current blow is not altered.
    GameCardSpellHelper::ApplyBounceEffect(*effect);
    CharBaseController* next = GetBounceTarget(caster, target, *effect);
    if (!next || !caster || !spell) return;
    float radius = 0;
    const Vector3 centre = AIUtils::GetObjectCenterPosition(next->gameObject(), radius);
    Transform* spawnParent = nullptr;
    // The projectile leaves from the character just struck, although the caster still counts as
    // the one who fires it.
    const Vector3 spawn =
        target.GetProjectileSpawnPosition(&spell->ProjectileStats, next->transform().position(), spawnParent);
    float projectileDelay = 0;
    // The same spell object is passed on rather than a clone, so the next hit finds the earlier
    // targets recorded on its effects.
    caster->CreateSpellProjectile(spell, spawn, &next->gameObject(), centre, radius, BounceProjectileDelay, 0,
                                  projectileDelay, true);
}

void GameScene::ApplyLastingEffect(CharBaseController* caster, CharBaseController& target,
                                   const std::shared_ptr<GameCardSpell>& spell,
                                   const std::shared_ptr<GameCardSpellEffect>& effect) {
    // A summon with a duration also arrives here. It must turn off before AddSpellEffect, which
    // would hang it on the target as a status; its length is given to the summoned character
    // instead.
    if (effect->EffectType == EffectTypes::Summon || effect->EffectType == EffectTypes::SummonAllyTimed) {
        SummonCreatures(caster, target, spell, effect);
        return;
    }
    std::shared_ptr<GameCardSpellEffect> added;
    // The controller gets the effect as it now sits on the character, as in StunTarget, and is not
    // made when the character takes none.
    if (target.Char->AddSpellEffect(spell, effect, added) && added)
        SpellEffectController::Generate(target.gameObject()).Initialize(caster, &target, added);
}

// Looks for the next link of a bounce chain around the last target, not around the caster. The
// first fit candidate in the order of the query is taken, so nothing here promises the nearest.
CharBaseController* GameScene::GetBounceTarget(CharBaseController* caster, CharBaseController& lastTarget,
                                               const GameCardSpellEffect& effect) {
    float reach = effect.SpecialEffectValue;
    // A bounce without a positive distance still works, with the default reach and a warning in
    // the log.
    if (reach <= 0) {
        LogHelper::LogDebug("WARNING! FORGOT TO SET BOUNCE DISTANCE IN THE SPELL!");
        reach = BounceReachDefault;
    }
    if (!caster) return nullptr;
    for (const auto& candidate : AIUtils::GetCharactersInRange(lastTarget.transform(), Vector3::zero, reach,
                                                               caster->SpellEnemyTargetMask(), true, false)) {
        CharBaseController* character = candidate ? candidate->Character.get() : nullptr;
        // Characters already struck by this effect are refused, so a chain cannot jump back and
        // forth between two enemies.
        if (character && character->IsPlaying() && !effect.ContainsHitTargetId(character->Char->CharId))
            return character;
    }
    return nullptr;
}

// ---- summons ----

void GameScene::SummonCreatures(CharBaseController* caster, CharBaseController& target,
                                const std::shared_ptr<GameCardSpell>& spell,
                                const std::shared_ptr<GameCardSpellEffect>& effect) {
    try {
        const std::string evokerId = caster && caster->Char ? caster->Char->CharId : std::string();
        // Earlier summons of the same caster are killed before new ones are made. Afterwards it
        // would be too late, since the new ones carry the same evoker id and would die too.
        // Without a caster there is no id, and nothing is removed.
        if (!evokerId.empty()) RemoveSummons(evokerId, false);
        const bool timedAlly = effect->EffectType == EffectTypes::SummonAllyTimed;
        GameObject& container = FindOrCreateContainer(gameObject(), timedAlly ? "EVOKED_ALLIES" : "SUMMONS");
        const Vector3 around = target.transform().position();
        // A timed ally comes alone, whatever SummonCreaturesCount says, and takes its level from
        // the spell. Other creatures take the caster's level. Both fall back to level 1.
        if (timedAlly) {
            GameObject* prefab = Resources::Load("GameScene/Placeholders/EvokedAlly");
            if (!prefab) return;
            GameObject& object = Instantiate(*prefab, &container.transform());
            object.set_name("Summon_" + EnumName(effect->SummonCharacterType));
            Vector3 place;
            // If no point on the circle can be found the ally is put at a fixed offset beside the
            // target, so the summon does not fail for lack of room.
            if (!ZTHelper::RandomPointOnCircleBounds(around, TimedAllyCircle, place)) place = around + Vector3(2, 0, 2);
            object.transform().set_position(place);
            AllyController& ally = SpawnEvokedAlly(effect->SummonCharacterType, effect->SummonCharacterVariant,
                                                   spell ? spell->SpellLevel : 1, object);
            ally.Char->EvokerCharId = evokerId;
            ally.durationTime = effect->LengthTime;
            // The target is passed as the evoker, because an ally is bound to the hero it is
            // summoned for and has no enemy to be set on.
            StartPausableCoroutine(CreateSummonEffect(&ally, &target, nullptr));
            return;
        }
        const int level = caster && caster->Char ? caster->Char->CharLevel : 1;
        for (int i = 0; i < effect->SummonCreaturesCount; ++i) {
            GameObject& object = GameObject::Create("Summon" + std::to_string(i), &container.transform());
            // The object stays inactive while it is put together. Searches that look at active
            // objects only, such as HasSummons, do not meet a summon before its evoker and
            // duration are set.
            object.SetActive(false);
            // The circle lies one unit outside the target's collider: a radius of 0.5 gives 1.5.
            // The fallback uses the same r along x and z and so lands a little further out, about
            // 2.1 away.
            const float r = target.ColliderRadius + 1;
            Vector3 place;
            if (!ZTHelper::RandomPointOnCircleBounds(around, r, place)) place = around + Vector3(r, 0, r);
            object.transform().set_position(place);
            object.set_layer(ZTContext::Layers::Enemy);
            object.AddComponent<NavMeshAgent>();
            auto record = std::make_shared<Enemy>(effect->SummonCharacterType, effect->SummonCharacterVariant,
                                                  ZTConsts::CharacterGrades::normal, level);
            EnemyController& summon = EnemyController::Generate(object, record, nullptr);
            AddCharacter(summon);
            // HasSummons and RemoveSummons find a summon by this id alone. Left unset, the
            // creature would outlive the next cast.
            record->EvokerCharId = evokerId;
            summon.durationTime = effect->LengthTime;
            object.SetActive(true);
            // Unlike a timed ally, a creature gets the spell's target as its target, so that it
            // can turn on it once it is active.
            StartPausableCoroutine(CreateSummonEffect(&summon, caster, &target));
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error summoning creatures: ") + e.what());
    }
}

AllyController& GameScene::SpawnEvokedAlly(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant,
                                           int level, GameObject& object) {
    auto ally = std::make_shared<Ally>(type, variant, ZTConsts::CharacterGrades::normal, level);
    // The mark is set before the controller is generated, so the controller is built from a record
    // that already says the ally is evoked.
    ally->IsAllyEvoked = true;
    AllyController& controller = AllyController::Generate(object, ally);
    AddCharacter(controller);
    // The layer is set on the children too, so colliders below the root are also taken for an
    // ally's by the layer masks.
    SceneObjectExtensions::SetLayerRecursively(&object, ZTContext::Layers::Ally);
    return controller;
}

// Plays the arrival and activates the summon after a short wait. The references are weak and
// tested again afterwards, because the summon, its evoker or its target can be gone by then.
Routine GameScene::CreateSummonEffect(Ref<EnemyController> summon, Ref<CharBaseController> evoker,
                                      Ref<CharBaseController> target) {
    const bool hasTarget = target != nullptr;
    try {
        if (summon) {
            CreateSmoke(transform(), summon->transform().position());
            // Creatures rise out of the ground, while allies simply appear in the smoke. An error
            // in this block is logged and the activation below still takes place.
            if (!dynamic_cast<AllyController*>(summon.get())) summon->SpawnFromTheGround(RiseFromTheGround);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating summon effect: ") + e.what());
    }
    co_await WaitForSeconds{SummonActivationWait};
    if (!summon) co_return;
    if (auto* ally = dynamic_cast<AllyController*>(summon.get())) {
        // The evoker is cast to the hero's type, so an evoker of another kind arrives as null.
        // Allies end here and are not sent against the target.
        ally->Activate(dynamic_cast<HeroController*>(evoker.get()), false);
        co_return;
    }
    summon->Activate();
    if (hasTarget && target)
        summon->WakeUpFromTrigger(std::make_shared<CharTargetController>(target.get()), false, false, false);
}

bool GameScene::HasSummons(const std::string& evokerCharId) const {
    // An empty id would match every character whose own evoker id is empty, so it is refused
    // before the search.
    if (evokerCharId.empty()) return false;
    for (EnemyController* character : gameObject().GetComponentsInChildren<EnemyController>(false))
        if (character->IsPlaying() && character->Char->EvokerCharId == evokerCharId) return true;
    return false;
}

// Without forceDestroy the living summons die as in play, and bodies already down are left alone.
// With it the objects are destroyed outright, dead ones included.
void GameScene::RemoveSummons(const std::string& evokerCharId, bool forceDestroy) {
    if (evokerCharId.empty()) return;
    for (EnemyController* character : gameObject().GetComponentsInChildren<EnemyController>(false)) {
        if (!character->Char || character->Char->EvokerCharId != evokerCharId) continue;
        if (forceDestroy) {
            Destroy(&character->gameObject());
        } else if (character->IsPlaying()) {
            // The health is emptied before Kill, so the character does not go through its death
            // with points left.
            character->Char->RemoveHealthPoints(character->Char->HPCurrent);
            character->Kill(true, false);
        }
    }
}

// ---- teleport and resurrection ----

void GameScene::TeleportBehindTarget(CharBaseController* caster, CharBaseController& target) {
    // Moves an enemy to the far side of its target. Other casters are turned away, because the
    // steps below use the enemy's nav mesh agent and its rise from the ground.
    auto* enemy = dynamic_cast<EnemyController*>(caster);
    if (!enemy) {
        LogHelper::LogDebugError("TELEPORT IMPLEMENTED ONLY FOR ENEMIES!");
        return;
    }
    try {
        const Vector3 from = target.transform().position();
        const Vector3 offset = enemy->transform().position() - from;
        // When both stand on the same spot the offset has no direction to normalise. Zero is used
        // instead, and the candidate becomes the target's own position.
        const Vector3 direction = offset.magnitude() > 1e-5f ? offset.normalized() : Vector3::zero;
        // Behind is meant as seen from the caster, whatever way the target faces. A caster at x =
        // 5 and a target at x = 0 give the direction +1 and the point x = -2.
        const Vector3 candidate = from - direction * TeleportOffset;
        NavMeshHit hit;
        if (NavMesh::SamplePosition(candidate, hit, TeleportSearchDistance, ZTContext::NavMeshAreas::AllAreas)) {
            // With an agent the move goes through Warp, so that the agent and the transform stay
            // together. Setting the position alone is left for an enemy without one.
            if (NavMeshAgent* agent = enemy->agent.get())
                agent->Warp(hit.position);
            else
                enemy->transform().set_position(hit.position);
            enemy->RefreshAgent();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error teleporting: ") + e.what());
        // A failed move ends here without smoke. When no nav mesh point was found nothing is
        // thrown, so the enemy stays put and the effect below still plays.
        return;
    }
    try {
        CreateSmoke(transform(), enemy->transform().position());
        enemy->SpawnFromTheGround(RiseFromTheGround);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating teleporting effect: ") + e.what());
    }
}

void GameScene::ResurrectAlliesWithHPFactor(CharBaseController*, const GameCardSpellEffect& effect) {
    // Goes through all the scene's allies but touches only dead main ones, so living allies are
    // not healed by it. Value is handed to ResurrectAlly as the share of health to return with.
    for (const auto& controller : allyControllers) {
        auto ally = controller ? controller->Ally() : nullptr;
        if (ally && ally->IsAllyMain() && ally->Status == ZTConsts::CharStatuses::Dead)
            ally->ResurrectAlly(effect.Value);
    }
}

}  // namespace kvl
