#pragma once

// The small builders the spell rows are written with, shared by the hero and the enemy rows so that a row
// reads like its line in the tables: particles by name, position and marks, effects by their level lines.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "rules/cards/GameCardSpellTypes.h"

namespace kvl::spellrows {

using Pos = GameCardSpellTypes::ParticlePositions;

// A particle as the rows write it: name, position, then the follow, scale and mute marks.
struct Particle {
    const char* name = nullptr;  // null: no particle
    Pos position = Pos::Feet;
    bool follow = false;
    float scale = 1;
    bool mute = false;
};

inline void AddParticle(std::vector<GameCardSpellParticle>& list, const Particle& p) {
    if (p.name) list.emplace_back(std::string(p.name), p.follow, p.position, p.scale, p.mute);
}

constexpr Particle At(const char* name, Pos position, float scale = 1) { return {name, position, false, scale, false}; }
constexpr Particle Follow(const char* name, Pos position, float scale = 1) {
    return {name, position, true, scale, false};
}

// The effect being written; every level line evaluates at the card's level.
class EffectRow {
public:
    EffectRow(GameCardSpellEffect& effect, int level) : effect_(effect), level_(level) {}

    EffectRow& Value(float base, float step = 0) {
        effect_.Value = GameCardSpellHelper::GetLevelValue(base, step, level_);
        effect_.ValuePerLevel = step;
        return *this;
    }
    EffectRow& Distance(float distance) {
        effect_.Distance = distance;
        return *this;
    }
    EffectRow& Time(float base, float step = 0) {
        effect_.Length = GameCardSpellTypes::SpellLengths::OverTime;
        effect_.LengthTime = GameCardSpellHelper::GetLevelValue(base, step, level_);
        effect_.LengthTimePerLevel = step;
        return *this;
    }
    EffectRow& Targets(int base, int step = 0) {
        effect_.TargetsCount =
            GameCardSpellHelper::GetLevelValueInt(static_cast<float>(base), static_cast<float>(step), level_);
        effect_.TargetsCountPerLevel = step;
        return *this;
    }
    EffectRow& Particles(std::initializer_list<Particle> particles) {
        for (const Particle& p : particles) AddParticle(effect_.TargetEffects, p);
        return *this;
    }
    EffectRow& Wake(bool on = true) {
        effect_.WakeUpTargets = on;
        return *this;
    }
    EffectRow& Reset() {
        effect_.ResetTimeIfExists = true;
        return *this;
    }
    EffectRow& CameraShake(ZTConsts::CameraShakeStrength shake) {
        effect_.TargetCameraShake = shake;
        return *this;
    }
    EffectRow& Delay(float factor) {
        effect_.TargetEffectsDelayFactor = factor;
        return *this;
    }
    EffectRow& Unstoppable() {
        effect_.SpecialEffect = ZTConsts::SpellSpecialEffects::Unstoppable;
        return *this;
    }
    EffectRow& Bounce(float searchRange) {
        effect_.SpecialEffect = ZTConsts::SpellSpecialEffects::Bounce;
        effect_.SpecialEffectValue = searchRange;
        return *this;
    }
    EffectRow& ImpactSfx(bool on = true) {
        effect_.PlayImpactSfx = on;
        return *this;
    }
    EffectRow& ReApply(float seconds) {
        effect_.ReApplyAfterTime = seconds;
        return *this;
    }
    EffectRow& OnlyIfHit() {
        effect_.CreateOnlyIfTargetHit = true;
        return *this;
    }
    EffectRow& Summon(ZTConsts::CharacterTypes type, int count) {
        effect_.SummonCharacterType = type;
        effect_.SummonCharacterVariant = ZTConsts::CharacterVariants::random;
        effect_.SummonCreaturesCount = count;
        return *this;
    }
    EffectRow& NoSkip() {
        effect_.DontSkipTarget = true;
        return *this;
    }

private:
    GameCardSpellEffect& effect_;
    int level_;
};

}  // namespace kvl::spellrows
