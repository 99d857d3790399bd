/*
 * Drives one lasting spell effect from start to end. Generate makes the object, Initialize hands
 * it the caster, target and effect, and from then on Update polls the shared effect record every
 * frame. Once the record's IsRemoved flag is set, Update calls Remove, which finishes the effect
 * and destroys the object. DestroyEffect is the shortcut that skips those closing steps.
 */
#include "world/spells/SpellEffectController.h"

#include <exception>

#include "characters/base/CharBaseController.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/combat/CombatHandler.h"
#include "world/components/DestroyTimed.h"
#include "world/effects/GameUtils.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellEffectController);

namespace {
using Types = GameCardSpellTypes::EffectTypes;
}

SpellEffectController& SpellEffectController::Generate(GameObject& parent) {
    return parent.AddChild("effect_controller").AddComponent<SpellEffectController>();
}

void SpellEffectController::Initialize(CharBaseController* caster, CharBaseController* target,
                                       const std::shared_ptr<GameCardSpellEffect>& effect) {
    try {
        Caster = caster;
        Target = target;
        Effect = effect;
        // Set before the particles are made: an exception from them is only logged, and Update
        // still runs the damage ticks and the removal.
        isInitialized_ = true;
        if (effect && target && !effect->TargetEffects.empty()) {
            // The particles live as long as this object, not on the spawn's own timer.
            for (GameObject* spawned : GameUtils::CreateSpellEffects(effect->TargetEffects, *target, transform()))
                for (DestroyTimed* timer : spawned->GetComponentsInChildren<DestroyTimed>(true))
                    DestroyImmediate(timer);
        }
        if (effect && effect->EffectType == Types::AbsorbDamage) isRemovedOnDurationValue_ = true;
        RefreshTarget();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error initializing spell effect: ") + e.what());
    }
}

void SpellEffectController::RefreshTarget() {
    // The target recomputes its own state from its record, which already holds (or no longer holds) the
    // effect; a target destroyed meanwhile has nothing left to refresh.
    if (!Effect || !Target) return;
    switch (Effect->EffectType) {
        case Types::Stun:
        case Types::Freeze:
            Target->CheckStunned();
            break;
        case Types::SpeedFactor:
            Target->UpdateSpeedFactor();
            break;
        case Types::IncreaseLifeRegenFactor:
        case Types::IncreaseManaRegenFactor:
            Target->UpdateRegenValues();
            break;
        // DamagePerSecond and AbsorbDamage land here, so nothing on the target is recomputed for
        // them.
        default:
            break;
    }
}

void SpellEffectController::DestroyEffect() {
    // The flag goes first because the object carrying this component is destroyed by the next
    // call; no member may be touched after it.
    isRemoved_ = true;
    DestroyImmediate(&gameObject());
}

void SpellEffectController::Update() {
    if (!isInitialized_ || !Effect || isRemoved_) return;
    try {
        // Checked before the damage below, so an effect removed in this frame deals no further
        // tick.
        if (Effect->IsRemoved) {
            // Set before Remove, whose steps may throw: later frames stop at the guard above, and
            // the on-removed effects are not applied twice.
            isRemoved_ = true;
            Remove();
            return;
        }
        if (Effect->EffectType != Types::DamagePerSecond) return;
        damagePerSecondTime_ += Time::deltaTime();
        // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2: the third frame ticks and counting
        // restarts from 0.
        if (damagePerSecondTime_ >= 1.0f) {
            // The remainder is dropped: at most one tick a frame, the first one second after the start.
            damagePerSecondTime_ = 0;
            CombatHandler::CharacterAttackedBySpell(Caster.get(), Target.get(), *Effect);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Needs a non-null Effect, which Update has checked before calling.
void SpellEffectController::Remove() {
    try {
        // Comes before the on-removed effects, so they meet a target whose stun, speed or
        // regeneration is already up to date.
        RefreshTarget();
        if (Effect->Spell && Target)
            if (GameScene* scene = GameScene::Instance.get())
                scene->ApplyOnRemoveSpellEffects(Target.get(), Effect->Spell, transform().position());
        Destroy(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error removing spell effect: ") + e.what());
    }
}

}  // namespace kvl
