/*
 * Defines the vocabulary of spells and their effects: who is targeted, over what area, when and
 * for how long an effect works, what it does, and where particles and projectiles appear. Each
 * enumeration nested in GameCardSpellTypes has an EnumTraits specialization further down that
 * pairs its values with their names. Nothing ties the two together: a new enumerator needs its row
 * added by hand, and the compiler does not report a row that was left out.
 */
#pragma once

#include <string_view>

#include "core/consts/EnumTraits.h"

namespace kvl {

// The enumerations of spell cards and their effects. They live apart from GameCardSpell so that the
// projectile record, which spell cards hold, can name its spawn positions; GameCardSpell inherits them, so
// they read as GameCardSpell::EffectTypes and so on. Effects are saved with these by member name.
struct GameCardSpellTypes {
    // A new GameCardSpellEffect starts with Self. Ally and AllyOnly are distinct values that are
    // not adjacent, so code that picks out allies cannot rely on a numeric range: 2 to 5 would
    // take in Enemy and Passive too.
    enum class SpellTargets : int {
        Self = 0,
        AllyOrSelf = 1,
        Ally = 2,
        Enemy = 3,
        Passive = 4,
        AllyOnly = 5,
    };

    enum class SpellAreas : int {
        Single = 0,
        AoE = 1,
        Melee = 2,
        Line = 3,
    };

    // Immediate is the default of an effect, whose LengthTime then also starts at 0 seconds.
    enum class SpellLengths : int {
        Immediate = 0,
        OverTime = 1,
    };

    // The values are consecutive numbers, not bit flags, so an effect has exactly one trigger.
    // Combining them would give a different one: 1 | 2 is 3, which is OnEnemyKilled.
    enum class EffectTriggers : int {
        OnCast = 0,
        OnHitTarget = 1,
        OnRemoved = 2,
        OnEnemyKilled = 3,
    };

    // The type also decides how an effect's Value is read: for the factor types it is a fraction,
    // so 0.3 means 30 %, and code that handles a type has to use the matching unit. None is zero,
    // so an effect that was never given a type reads as None.
    enum class EffectTypes : int {
        None = 0,
        DirectDamage = 1,
        Stun = 2,
        Freeze = 3,
        SpeedFactor = 4,
        RestoreHPFactor = 5,
        IncreaseDefenseFactor = 6,
        IncreaseDamageFactor = 7,
        IncreaseDamageTakenFactor = 8,
        IncreaseLifeRegenFactor = 9,
        IncreaseManaRegenFactor = 10,
        MultiArrows = 11,
        AbsorbDamage = 12,
        DamagePerSecond = 13,
        ResurrectAlliesHPFactor = 14,
        Summon = 15,
        Charge = 16,
        SummonAllyTimed = 17,
        ReturnMeleeDamage = 18,
        TeleportBehindTarget = 19,
    };

    // A default-constructed GameCardSpellParticle uses Feet.
    enum class ParticlePositions : int {
        Feet = 0,
        MiddleRandom = 1,
        TopOfHead = 2,
        Weapon = 3,
        MiddleFixed = 4,
        TipWeapon = 5,
    };

    // Kept apart from ParticlePositions although the numbers overlap: 5 is SpellTip here and
    // TipWeapon there. As scoped enumerations the two cannot be mixed without a cast.
    enum class ProjectilePositions : int {
        Default = 0,
        GroundOnTarget = 1,
        GroundFollowCaster = 2,
        GroundOnCaster = 3,
        DefaultFollowCaster = 4,
        SpellTip = 5,
    };
};

// A specialization must be declared before the first use that would instantiate the template for
// this type, so the tables stay in the same header as the enumerations.
template <>
struct EnumTraits<GameCardSpellTypes::SpellTargets> {
    static constexpr std::string_view typeName = "SpellTargets";
    // A static constexpr member is implicitly inline, so many source files can include this table
    // without duplicate definitions. The array takes its size from the rows, so adding one needs
    // no count to be changed.
    static constexpr EnumEntry<GameCardSpellTypes::SpellTargets> entries[] = {
        {GameCardSpellTypes::SpellTargets::Self, "Self"},
        {GameCardSpellTypes::SpellTargets::AllyOrSelf, "AllyOrSelf"},
        {GameCardSpellTypes::SpellTargets::Ally, "Ally"},
        {GameCardSpellTypes::SpellTargets::Enemy, "Enemy"},
        {GameCardSpellTypes::SpellTargets::Passive, "Passive"},
        {GameCardSpellTypes::SpellTargets::AllyOnly, "AllyOnly"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::SpellAreas> {
    static constexpr std::string_view typeName = "SpellAreas";
    // Each row carries its value as well as its name, and the rows follow the numeric order from
    // 0.
    static constexpr EnumEntry<GameCardSpellTypes::SpellAreas> entries[] = {
        {GameCardSpellTypes::SpellAreas::Single, "Single"},
        {GameCardSpellTypes::SpellAreas::AoE, "AoE"},
        {GameCardSpellTypes::SpellAreas::Melee, "Melee"},
        {GameCardSpellTypes::SpellAreas::Line, "Line"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::SpellLengths> {
    static constexpr std::string_view typeName = "SpellLengths";
    // Saved effects hold the name, so changing the string "OverTime" would cut the link to text
    // already written, while changing its number would not.
    static constexpr EnumEntry<GameCardSpellTypes::SpellLengths> entries[] = {
        {GameCardSpellTypes::SpellLengths::Immediate, "Immediate"},
        {GameCardSpellTypes::SpellLengths::OverTime, "OverTime"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::EffectTriggers> {
    static constexpr std::string_view typeName = "EffectTriggers";
    static constexpr EnumEntry<GameCardSpellTypes::EffectTriggers> entries[] = {
        {GameCardSpellTypes::EffectTriggers::OnCast, "OnCast"},
        {GameCardSpellTypes::EffectTriggers::OnHitTarget, "OnHitTarget"},
        {GameCardSpellTypes::EffectTriggers::OnRemoved, "OnRemoved"},
        {GameCardSpellTypes::EffectTriggers::OnEnemyKilled, "OnEnemyKilled"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::EffectTypes> {
    static constexpr std::string_view typeName = "EffectTypes";
    // The rows run without a gap from None at 0 to TeleportBehindTarget at 19, so a new type
    // continues at 20 both here and in the enumeration.
    static constexpr EnumEntry<GameCardSpellTypes::EffectTypes> entries[] = {
        {GameCardSpellTypes::EffectTypes::None, "None"},
        {GameCardSpellTypes::EffectTypes::DirectDamage, "DirectDamage"},
        {GameCardSpellTypes::EffectTypes::Stun, "Stun"},
        {GameCardSpellTypes::EffectTypes::Freeze, "Freeze"},
        {GameCardSpellTypes::EffectTypes::SpeedFactor, "SpeedFactor"},
        {GameCardSpellTypes::EffectTypes::RestoreHPFactor, "RestoreHPFactor"},
        {GameCardSpellTypes::EffectTypes::IncreaseDefenseFactor, "IncreaseDefenseFactor"},
        {GameCardSpellTypes::EffectTypes::IncreaseDamageFactor, "IncreaseDamageFactor"},
        {GameCardSpellTypes::EffectTypes::IncreaseDamageTakenFactor, "IncreaseDamageTakenFactor"},
        {GameCardSpellTypes::EffectTypes::IncreaseLifeRegenFactor, "IncreaseLifeRegenFactor"},
        {GameCardSpellTypes::EffectTypes::IncreaseManaRegenFactor, "IncreaseManaRegenFactor"},
        {GameCardSpellTypes::EffectTypes::MultiArrows, "MultiArrows"},
        {GameCardSpellTypes::EffectTypes::AbsorbDamage, "AbsorbDamage"},
        {GameCardSpellTypes::EffectTypes::DamagePerSecond, "DamagePerSecond"},
        {GameCardSpellTypes::EffectTypes::ResurrectAlliesHPFactor, "ResurrectAlliesHPFactor"},
        {GameCardSpellTypes::EffectTypes::Summon, "Summon"},
        {GameCardSpellTypes::EffectTypes::Charge, "Charge"},
        {GameCardSpellTypes::EffectTypes::SummonAllyTimed, "SummonAllyTimed"},
        {GameCardSpellTypes::EffectTypes::ReturnMeleeDamage, "ReturnMeleeDamage"},
        {GameCardSpellTypes::EffectTypes::TeleportBehindTarget, "TeleportBehindTarget"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::ParticlePositions> {
    static constexpr std::string_view typeName = "ParticlePositions";
    static constexpr EnumEntry<GameCardSpellTypes::ParticlePositions> entries[] = {
        {GameCardSpellTypes::ParticlePositions::Feet, "Feet"},
        {GameCardSpellTypes::ParticlePositions::MiddleRandom, "MiddleRandom"},
        {GameCardSpellTypes::ParticlePositions::TopOfHead, "TopOfHead"},
        {GameCardSpellTypes::ParticlePositions::Weapon, "Weapon"},
        {GameCardSpellTypes::ParticlePositions::MiddleFixed, "MiddleFixed"},
        {GameCardSpellTypes::ParticlePositions::TipWeapon, "TipWeapon"},
    };
};

template <>
struct EnumTraits<GameCardSpellTypes::ProjectilePositions> {
    static constexpr std::string_view typeName = "ProjectilePositions";
    static constexpr EnumEntry<GameCardSpellTypes::ProjectilePositions> entries[] = {
        {GameCardSpellTypes::ProjectilePositions::Default, "Default"},
        {GameCardSpellTypes::ProjectilePositions::GroundOnTarget, "GroundOnTarget"},
        {GameCardSpellTypes::ProjectilePositions::GroundFollowCaster, "GroundFollowCaster"},
        {GameCardSpellTypes::ProjectilePositions::GroundOnCaster, "GroundOnCaster"},
        {GameCardSpellTypes::ProjectilePositions::DefaultFollowCaster, "DefaultFollowCaster"},
        {GameCardSpellTypes::ProjectilePositions::SpellTip, "SpellTip"},
    };
};

}  // namespace kvl
