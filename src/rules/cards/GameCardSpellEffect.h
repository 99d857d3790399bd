#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "rules/cards/GameCardSpellTypes.h"
#include "rules/combat/HitTargetInfo.h"

namespace kvl {

class GameCardSpell;

// One effect of a spell. On a card it is a definition (what happens to whom, how strongly, how long, already
// computed for the card's level); copied onto a character it is an active effect that the character's rules
// tick down, and only then is it saved.
class GameCardSpellEffect {
public:
    std::string EffectId;
    std::shared_ptr<GameCardSpell> Spell;  // the card the effect came from
    GameCardSpellTypes::EffectTriggers EffectTrigger = GameCardSpellTypes::EffectTriggers::OnCast;
    GameCardSpellTypes::SpellTargets Target = GameCardSpellTypes::SpellTargets::Self;
    GameCardSpellTypes::SpellAreas Area = GameCardSpellTypes::SpellAreas::Single;
    GameCardSpellTypes::EffectTypes EffectType = GameCardSpellTypes::EffectTypes::None;
    float Value = 0;  // strength at the card's level; for the factor types 0.3 means 30 %
    float ValuePerLevel = 0;
    float Distance = 0;
    float DistancePerLevel = 0;
    int TargetsCount = 0;
    int TargetsCountPerLevel = 0;
    GameCardSpellTypes::SpellLengths Length = GameCardSpellTypes::SpellLengths::Immediate;
    float LengthTime = 0;  // seconds
    float LengthTimePerLevel = 0;
    std::vector<GameCardSpellParticle> TargetEffects;
    ZTConsts::CameraShakeStrength TargetCameraShake = ZTConsts::CameraShakeStrength::none;
    float TargetEffectsDelayFactor = 0;  // share of the casting animation's length
    bool WakeUpTargets = false;
    bool ResetTimeIfExists = false;
    ZTConsts::SpellSpecialEffects SpecialEffect = ZTConsts::SpellSpecialEffects::None;
    float SpecialEffectValue = 0;  // a bounce's reach to the next target
    bool PlayImpactSfx = false;
    std::map<std::string, HitTargetInfo> HitTargets;  // by character id
    bool CreateOnlyIfTargetHit = false;
    std::string TargetToastText;  // suffix of the "spellEffect" text key shown over a struck character
    float CurrentEffectTime = 0;
    float ReApplyAfterTime = 0;  // 0 or less: a character is struck only once
    float AbsorbDamageHP = 0;
    ZTConsts::CharacterTypes SummonCharacterType{};
    ZTConsts::CharacterVariants SummonCharacterVariant{};
    int SummonCreaturesCount = 0;
    bool DontSkipTarget = false;
    bool IsRemoved = false;
    float EffectScale = 0;

    /// An effect with a new GUID as its id, no particles and no strikes.
    GameCardSpellEffect();

    /// Restores the lists a loaded effect lacks; the value containers are never missing, so nothing is lost.
    void Init();
    /// Whether other is an effect with the same id.
    bool Equals(const GameCardSpellEffect* other) const;

    /// Records a strike on the character at the current game time, replacing an earlier one.
    void AddHitTarget(const std::string& charId);
    /// Records a strike at the given game time.
    void AddHitTarget(const std::string& charId, float now);
    /// Whether the character counts as struck: once struck, for ever unless ReApplyAfterTime has passed.
    bool ContainsHitTargetId(const std::string& charId) const;
    /// The same at the given game time.
    bool ContainsHitTargetId(const std::string& charId, float now) const;
    /// Whether the character was struck at least ReApplyAfterTime seconds ago.
    bool IsHitTargetExpired(const std::string& charId) const;
    /// The same at the given game time.
    bool IsHitTargetExpired(const std::string& charId, float now) const;
    /// The number of characters recorded as struck.
    int HitTargetsCount() const;

    KVL2_JSON_RECORD(GameCardSpellEffect, KVL2_KEY(EffectId, "eid"), KVL2_KEY(Spell, "ssp"),
                     KVL2_KEY(EffectTrigger, "et"), KVL2_KEY(Target, "tt"), KVL2_KEY(Area, "aa"),
                     KVL2_KEY(EffectType, "ty"), KVL2_KEY(Value, "vl"), KVL2_KEY(Distance, "dst"),
                     KVL2_KEY(TargetsCount, "tc"), KVL2_KEY(Length, "lng"), KVL2_KEY(LengthTime, "lnt"),
                     KVL2_KEY(TargetEffects, "tge"), KVL2_KEY(TargetCameraShake, "tcs"),
                     KVL2_KEY(TargetEffectsDelayFactor, "ted"), KVL2_KEY(WakeUpTargets, "wt"),
                     KVL2_KEY(ResetTimeIfExists, "rt"), KVL2_KEY(SpecialEffect, "spfx"),
                     KVL2_KEY(SpecialEffectValue, "spvv"), KVL2_KEY(PlayImpactSfx, "imfx"))
};

}  // namespace kvl
