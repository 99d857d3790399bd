/*
 * Registers the current scene, takes in reports from its characters, and applies returned damage
 * and stuns. Deaths and the projectile and spell entry points are only recorded here, through
 * KeepRecent, into deaths_ and entryCalls_. A death reaches its record through the Died handler
 * that AddCharacter attaches.
 */
#include "game/GameScene.h"
#include "core/RecentRecords.h"

#include <exception>
#include <memory>

#include "characters/CharBaseController.h"
#include "core/LogHelper.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "rules/CombatHandler.h"
#include "rules/LevelCharacter.h"
#include "world/ProjectilePhysicsController.h"

namespace kvl {

void GameScene::Awake() { Instance = this; }

void GameScene::OnDestroy() {
    // A newer scene may have registered itself before this one is destroyed; its registration must
    // survive.
    if (Instance == this) Instance = nullptr;
}

void GameScene::AddCharacter(CharBaseController& character) {
    // Stops a second join from adding another Died handler, which would record each death twice.
    if (character.scene_ == this) return;
    character.scene_ = this;
    // The handler holds the scene weakly: a character that outlives the scene reports to no one.
    character.Died += [scene = Ref<GameScene>(this)](CharBaseController& dead, CharBaseController* attacker,
                                                     bool isSpell, bool isVehicle) {
        // The handler stays attached when a character joins another scene, so the old scene must
        // check that the character is still its own.
        if (scene && dead.scene_ == scene.get()) scene->NotifyCharacterDeath(&dead, attacker, isSpell, isVehicle);
    };
}

void GameScene::ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage) {
    try {
        if (!target || !target->Char) return;
        for (const auto& effect : target->Char->SpellEffects) {
            if (!effect || effect->EffectType != GameCardSpellTypes::EffectTypes::ReturnMeleeDamage) continue;
            // Value is a fraction of the damage: 0.2 of 40 sends back 8, while 0.2 of 2 rounds to
            // 0 and sends nothing. Only the first such effect counts, even when it rounds to 0.
            int returned = Mathf::RoundToInt(effect->Value * static_cast<float>(damage));
            // The roles are swapped: the character that was hit is passed first, and its attacker
            // takes the damage.
            if (returned > 0 && attacker) CombatHandler::CharacterAttackedByFixedDamage(target, attacker, returned);
            return;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error in ReturnMeleeDamage: ") + e.what());
    }
}

// The caster goes unused and the effect is added with a null first argument. A null target, or one
// without Char, is ignored.
void GameScene::StunTarget(CharBaseController*, CharBaseController* target, float stunLength) {
    try {
        if (!target || !target->Char) return;
        // A fresh effect for each call, so stuns of different lengths don't share one object.
        auto stun = std::make_shared<GameCardSpellEffect>();
        stun->EffectType = GameCardSpellTypes::EffectTypes::Stun;
        stun->Length = GameCardSpellTypes::SpellLengths::OverTime;
        stun->LengthTime = stunLength;
        stun->TargetEffects.emplace_back("Stun", true, GameCardSpellTypes::ParticlePositions::TopOfHead, 1.0f, false);
        std::shared_ptr<GameCardSpellEffect> added;
        target->Char->AddSpellEffect(nullptr, stun, added);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error stunning target: ") + e.what());
    }
}

void GameScene::NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                                     bool isVehicle) {
    KeepRecent(deaths_, CharacterDeath{character, attacker, isSpell, isVehicle});
}

namespace {
// Entry points may be called without a target; the record then holds an empty reference.
Ref<Transform> TransformOf(GameObject* object) {
    return object ? Ref<Transform>(&object->transform()) : Ref<Transform>();
}
}  // namespace

std::optional<CombatHandlerResult> GameScene::HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                                 ProjectilePhysicsController& projectile,
                                                                 bool hasExplosion) {
    // EntryCall is filled by position, so a field added or moved in the struct must be matched in
    // each of these calls. The position is copied now and stays readable after the projectile is
    // destroyed.
    KeepRecent(entryCalls_, EntryCall{EntryCall::RangedAttack, attacker, TransformOf(target), &projectile, nullptr,
                                      hasExplosion, 0, projectile.transform().position(), 0});
    // No combat is resolved here, so callers get an empty result even when the target is a
    // character.
    return std::nullopt;
}

void GameScene::HandleRangedAttackAoE(CharBaseController* attacker, GameObject* directTarget,
                                      ProjectilePhysicsController& projectile, bool hasExplosion, float range) {
    KeepRecent(entryCalls_, EntryCall{EntryCall::RangedAttackAoE, attacker, TransformOf(directTarget), &projectile,
                                      nullptr, hasExplosion, range, projectile.transform().position(), 0});
}

void GameScene::ApplyHitSpellEffects(CharBaseController* caster, GameObject* target,
                                     const std::shared_ptr<GameCardSpell>& spell, Vector3 hitPosition, GameObject*,
                                     const std::shared_ptr<const AudioClip>&, float explosionScale) {
    // The explosion object and audio clip are not kept; of the explosion only its scale is
    // recorded.
    KeepRecent(entryCalls_, EntryCall{EntryCall::HitSpellEffects, caster, TransformOf(target), nullptr, spell, false, 0,
                                      hitPosition, explosionScale});
}

void GameScene::ApplyHitRangerEffects(CharBaseController* caster, GameObject* target,
                                      const std::shared_ptr<GameCardSpell>& rangerSpell, Vector3 hitPosition) {
    KeepRecent(entryCalls_, EntryCall{EntryCall::HitRangerEffects, caster, TransformOf(target), nullptr, rangerSpell,
                                      false, 0, hitPosition, 0});
}

void GameScene::ApplyOnRemoveSpellEffects(CharBaseController* caster, const std::shared_ptr<GameCardSpell>& spell,
                                          Vector3 position) {
    // The target is left empty, as this effect belongs to a position.
    KeepRecent(entryCalls_,
               EntryCall{EntryCall::OnRemoveSpellEffects, caster, nullptr, nullptr, spell, false, 0, position, 0});
}

}  // namespace kvl
