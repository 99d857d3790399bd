/*
 * Carries out the rules of one character, turning its equipment, spells and active effects into
 * damage, armour, speed and chances. The getters share three inputs, the equipment slots, the
 * Spells list and the SpellEffects list, so a swapped card or an expired effect counts from the
 * next call. Time comes in through UpdateCharacterRegen, UpdateSpellEffects and
 * UpdateSpellCooldowns, which take elapsed seconds. AbsorbeDamage lets shields shrink an incoming
 * amount, while RemoveHealthPoints takes health and handles death. The bow methods spend mana as
 * they answer, so they belong to an actual shot and not to a display.
 */
#include "rules/characters/LevelCharacter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/saves/ObjectHelper.h"
#include "engine/math/Mathf.h"
#include "platform/libraries/Guid.h"

namespace kvl {

namespace {

using EffectTypes = GameCardSpellTypes::EffectTypes;

// Scales armour to x in x / (x + 1), so each further point helps less than the one before. 500
// armour gives 0.9 / 1.9, a reduction of about 0.47.
constexpr float ReductionPerArmorPoint = 0.0018f;
// The curve reaches this cap at x = 9, about 5000 armour; points beyond that change nothing.
constexpr float MaxDamageReduction = 0.9f;
// Cooldown affixes totalling 75 percent reach this floor, and further ones have no effect.
constexpr float MinSpellCooldownFactor = 0.25f;
constexpr int MaxCriticalPct = 90;
constexpr float RunSpeed = 6.2f;
constexpr float BaseLocationRegenFactor = 20.0f;

// Health regenerates again only once this long has passed since the last loss.
constexpr float HpRegenDelaySeconds = 1.0f;

}  // namespace

// The id is drawn here, so a default-constructed character differs from all others, whereas the
// defaulted copy operations carry the CharId over and a copy counts as the same character.
LevelCharacter::LevelCharacter()
    : CharId(Guid::NewGuidText()), EquipmentSlots(std::make_shared<CharEquipmentSlots>()) {}

bool LevelCharacter::Equals(const LevelCharacter* other) const { return other != nullptr && other->CharId == CharId; }

std::size_t LevelCharacter::GetHashCode() const { return std::hash<std::string>{}(CharId); }

bool SameCharacter(const LevelCharacter* a, const LevelCharacter* b) {
    // Two null pointers count as the same, so this test has to come before the null test below.
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return a->CharId == b->CharId;
}

// Name is not among the saved keys, so it is derived again here. The cards, spells, items and
// effects then set up their own runtime state, and null entries in the lists are skipped.
void LevelCharacter::Init() {
    Name = GetCharacterName();
    // Slots are created only when absent, so equipment that is already there survives.
    if (!EquipmentSlots) EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    EquipmentSlots->Init();
    for (const auto& spell : Spells)
        if (spell) spell->Init(true);
    for (const auto& item : ItemEffects)
        if (item) item->Init();
    for (const auto& effect : SpellEffects)
        if (effect) effect->Init();
}

// Level, equipment and the Spells list itself stay as they are; only what play has changed is set
// back.
void LevelCharacter::InitForNewGame() {
    Status = ZTConsts::CharStatuses::Normal;
    HPCurrent = GetMaxHealthPoints();
    MPCurrent = GetMaxMagicPoints();
    IsUsingFirearm = false;
    SpellEffects.clear();
    ItemEffects.clear();
    for (const auto& spell : Spells)
        if (spell) spell->InitForNewGame();
}

// Has to run again whenever something that feeds the rates changes, including entering or leaving
// a base location, because the per-frame methods read only the cached values. Emptying the buffers
// drops any fraction of a point gathered so far.
void LevelCharacter::InitGameCharacterStats() {
    hpRegenBuffer_ = 0;
    mpRegenBuffer_ = 0;
    hpRegenPerSecond_ = GetRegenHpPerSecond();
    mpRegenPerSecond_ = GetRegenMpPerSecond();
    // Without a registered query the character counts as being outside a base location.
    if (baseLocationQuery_ && baseLocationQuery_()) {
        hpRegenPerSecond_ *= BaseLocationRegenFactor;
        mpRegenPerSecond_ *= BaseLocationRegenFactor;
    }
}

// ---- health and mana ----

bool LevelCharacter::RemoveHealthPoints(int amount) {
    HPCurrent -= amount;
    // Only a real loss restarts the wait before health regenerates; an amount of zero or a
    // negative one leaves the timer alone.
    if (amount > 0) regenHpTimeBuffer_ = 0;
    if (HPCurrent > 0) return false;
    HPCurrent = 0;
    // A further hit on a dead character ends here, so a kill is reported once and the cleanup
    // below does not run twice.
    if (Status == ZTConsts::CharStatuses::Dead) return false;
    Status = ZTConsts::CharStatuses::Dead;
    ClearSpellsEffectsOnDeath();
    ItemEffects.clear();
    return true;
}

// The shortfall is not reported, so callers that charge a cost compare it with MPCurrent first, as
// the bow methods do.
void LevelCharacter::RemoveMagicPoints(int amount) { MPCurrent = std::max(0, MPCurrent - amount); }

void LevelCharacter::IncreaseCurrentHealthPoints(int points) {
    HPCurrent = std::min(HPCurrent + points, GetMaxHealthPoints());
}

void LevelCharacter::IncreaseCurrentMagicPoints(int points) {
    MPCurrent = std::min(MPCurrent + points, GetMaxMagicPoints());
}

float LevelCharacter::GetCurrentHealthPct() const {
    int max = GetMaxHealthPoints();
    return max > 0 ? static_cast<float>(HPCurrent) * 100.0f / static_cast<float>(max) : 0.0f;
}

float LevelCharacter::GetCurrentMagicPct() const {
    int max = GetMaxMagicPoints();
    return max > 0 ? static_cast<float>(MPCurrent) * 100.0f / static_cast<float>(max) : 0.0f;
}

// Shields are used up in order of arrival. With shields of 30 and 50 and a damage of 60, the first
// is emptied, the second keeps 20 and value ends at 0. An emptied shield stays in the list until
// UpdateSpellEffects removes it.
void LevelCharacter::AbsorbeDamage(int& value) {
    if (IsInvincible) {
        value = 0;
        return;
    }
    // The copy holds the same effect pointers, so the subtractions below reach the real shields
    // while the loop does not depend on the live list.
    auto snapshot = SpellEffects;
    for (const auto& shield : snapshot) {
        if (!shield || shield->EffectType != EffectTypes::AbsorbDamage) continue;
        if (shield->AbsorbDamageHP >= static_cast<float>(value)) {
            shield->AbsorbDamageHP -= static_cast<float>(value);
            value = 0;
        } else if (shield->AbsorbDamageHP > 0) {
            // Shield points are fractional but damage is whole, so the shield counts by its
            // rounded value: 12.4 points against 20 damage leave 8.
            value -= Mathf::RoundToInt(shield->AbsorbDamageHP);
            shield->AbsorbDamageHP = 0;
        }
    }
}

// ---- regeneration ----

void LevelCharacter::UpdateCharacterRegen(float deltaTime) {
    if (Status == ZTConsts::CharStatuses::Dead) return;
    // Mana has no waiting time, so it is handled before the health delay can return early.
    PerformCharacterRegenMp(deltaTime);
    // The frame that completes the delay still returns, so health starts on the next call. The
    // timer begins at 0, which makes a newly built character wait as well.
    if (regenHpTimeBuffer_ < HpRegenDelaySeconds) {
        regenHpTimeBuffer_ += deltaTime;
        return;
    }
    PerformCharacterRegenHp(deltaTime);
}

// Health is whole, so fractions gather in the buffer until they exceed one point. At 2.5 per
// second, a step of 0.5 seconds adds 1.25: one point goes to HPCurrent and 0.25 stays for later
// frames.
void LevelCharacter::PerformCharacterRegenHp(float deltaTime) {
    if (hpRegenPerSecond_ <= 0) return;
    hpRegenBuffer_ += hpRegenPerSecond_ * deltaTime;
    if (hpRegenBuffer_ > 1) {
        HPCurrent = std::min(GetMaxHealthPoints(), HPCurrent + static_cast<int>(hpRegenBuffer_));
        // Keeping the remainder makes the long-run rate independent of the frame rate; resetting
        // to 0 would lose part of a point on each payout.
        hpRegenBuffer_ = std::fmod(hpRegenBuffer_, 1.0f);
    }
}

// Works as the health version does, with its own buffer and rate, so the two never share a
// fraction.
void LevelCharacter::PerformCharacterRegenMp(float deltaTime) {
    if (mpRegenPerSecond_ <= 0) return;
    mpRegenBuffer_ += mpRegenPerSecond_ * deltaTime;
    if (mpRegenBuffer_ > 1) {
        MPCurrent = std::min(GetMaxMagicPoints(), MPCurrent + static_cast<int>(mpRegenBuffer_));
        mpRegenBuffer_ = std::fmod(mpRegenBuffer_, 1.0f);
    }
}

// ---- spells and effects ----

bool LevelCharacter::AddSpellEffect(const std::shared_ptr<GameCardSpell>& spell,
                                    const std::shared_ptr<GameCardSpellEffect>& originalEffect,
                                    std::shared_ptr<GameCardSpellEffect>& effect) {
    // The copy goes through the saved form so that nothing the original shares at play time comes along.
    effect = ObjectHelper<GameCardSpellEffect>::JSonClone(originalEffect);
    // The clone carries the original's id and progress, so it gets an identity of its own and
    // starts from zero. The original, usually part of a spell, is not changed.
    effect->EffectId = Guid::NewGuidText();
    effect->Spell = spell;
    effect->CurrentEffectTime = 0;
    effect->AbsorbDamageHP = 0;
    effect->IsRemoved = false;

    // At most one effect of a type is added through this method, and the type alone decides,
    // whichever spell it came from.
    auto found = std::find_if(SpellEffects.begin(), SpellEffects.end(), [&](const auto& active) {
        return active && active->EffectType == originalEffect->EffectType;
    });
    // A shield's size is fixed at this moment as a share of maximum health: a Value of 0.25 at 200
    // health gives 50 points. Later changes of the maximum do not resize it.
    if (found == SpellEffects.end()) {
        if (effect->EffectType == EffectTypes::AbsorbDamage)
            effect->AbsorbDamageHP =
                static_cast<float>(Mathf::RoundToInt(effect->Value * static_cast<float>(GetMaxHealthPoints())));
        SpellEffects.push_back(effect);
        return true;
    }
    auto& active = *found;
    // The running effect's own flag and Value decide the restart, not those of the newcomer. A
    // refreshed shield is refilled to full, not stacked on what was left.
    if (active->ResetTimeIfExists) {
        active->CurrentEffectTime = 0;
        if (active->EffectType == EffectTypes::AbsorbDamage)
            active->AbsorbDamageHP =
                static_cast<float>(Mathf::RoundToInt(active->Value * static_cast<float>(GetMaxHealthPoints())));
    }
    // The out parameter still holds the new copy here, but that copy is not in the active list and
    // will not age. Only a true result means it is in force.
    return false;
}

void LevelCharacter::UpdateSpellEffects(float deltaTime) {
    // Runs from the back because RemoveSpellEffect erases from this same list; going forward, an
    // erase would shift the next effect into the current place and it would be skipped.
    for (auto i = static_cast<std::ptrdiff_t>(SpellEffects.size()) - 1; i >= 0; --i) {
        // Holding the pointer by value keeps the effect alive after it is erased, as
        // RemoveSpellEffect still reads its type then.
        auto effect = SpellEffects[static_cast<std::size_t>(i)];
        if (!effect) continue;
        effect->CurrentEffectTime += deltaTime;
        bool expired = effect->LengthTime <= effect->CurrentEffectTime;
        // A drained shield ends before its time, which frees its type for AddSpellEffect to add a
        // new one.
        bool emptiedShield = effect->EffectType == EffectTypes::AbsorbDamage && effect->AbsorbDamageHP <= 0;
        if (expired || emptiedShield) RemoveSpellEffect(effect);
    }
}

void LevelCharacter::RemoveSpellEffect(const std::shared_ptr<GameCardSpellEffect>& effect) {
    if (!effect) return;
    // Others may still hold this effect, and the flag tells them it has ended even though the
    // object lives on.
    effect->IsRemoved = true;
    auto found = std::find(SpellEffects.begin(), SpellEffects.end(), effect);
    if (found != SpellEffects.end()) SpellEffects.erase(found);
    // The cached rates may still contain this bonus, so they are computed again once the effect
    // has left the list. Doing it before the erase would count the effect once more.
    if (effect->EffectType == EffectTypes::IncreaseLifeRegenFactor ||
        effect->EffectType == EffectTypes::IncreaseManaRegenFactor)
        InitGameCharacterStats();
}

void LevelCharacter::ClearSpellsEffectsOnDeath() {
    for (auto i = static_cast<std::ptrdiff_t>(SpellEffects.size()) - 1; i >= 0; --i)
        RemoveSpellEffect(SpellEffects[static_cast<std::size_t>(i)]);
}

bool LevelCharacter::HasSpellEffectByType(EffectTypes type) const { return FirstActiveEffect(type) != nullptr; }

bool LevelCharacter::IsStunned() const { return HasSpellEffectByType(EffectTypes::Stun); }

bool LevelCharacter::IsFrozen() const { return HasSpellEffectByType(EffectTypes::Freeze); }

void LevelCharacter::UpdateSpellCooldowns(float deltaTime) {
    for (const auto& spell : Spells) {
        if (!spell || spell->CurrentCooldown <= 0) continue;
        spell->CurrentCooldown -= deltaTime;
        // Stopping at exactly 0 keeps a long frame from leaving a negative cooldown behind.
        if (spell->CurrentCooldown < 0) spell->CurrentCooldown = 0;
    }
}

float LevelCharacter::GetSpellCooldownFactor() const {
    int pct = SumOverEquipment(&GameCardEquipment::GetReduceSpellCooldownPct);
    // Affixes of 30 percent give 0.7, while 90 percent would give 0.1 and is raised to 0.25.
    return std::max(MinSpellCooldownFactor, 1.0f - static_cast<float>(pct) / 100.0f);
}

const GameCardSpellEffect* LevelCharacter::FirstActiveEffect(EffectTypes type) const {
    for (const auto& effect : SpellEffects)
        if (effect && effect->EffectType == type) return effect.get();
    return nullptr;
}

float LevelCharacter::SumActiveEffects(EffectTypes type) const {
    float sum = 0;
    for (const auto& effect : SpellEffects)
        if (effect && effect->EffectType == type) sum += effect->Value;
    return sum;
}

// ---- equipment ----

std::shared_ptr<GameCardEquipment> LevelCharacter::Weapon() const {
    auto held =
        GetCurrentEquipment(IsUsingFirearm ? ZTConsts::EquipCategories::Firearm : ZTConsts::EquipCategories::Weapon);
    return held ? held : GetUnarmedWeapon();
}

std::shared_ptr<GameCardEquipment> LevelCharacter::PrimaryWeapon() const {
    auto weapon = GetCurrentEquipment(ZTConsts::EquipCategories::Weapon);
    return weapon ? weapon : GetUnarmedWeapon();
}

std::shared_ptr<GameCardEquipment> LevelCharacter::Firearm() const {
    return GetCurrentEquipment(ZTConsts::EquipCategories::Firearm);
}

std::shared_ptr<GameCardEquipment> LevelCharacter::Shield() const {
    return GetCurrentEquipment(ZTConsts::EquipCategories::Shield);
}

std::shared_ptr<GameCardEquipment> LevelCharacter::GetCurrentEquipment(ZTConsts::EquipCategories slot) const {
    return EquipmentSlots ? EquipmentSlots->Get(slot) : nullptr;
}

std::vector<std::shared_ptr<GameCardEquipment>> LevelCharacter::GetEquipments() const {
    return EquipmentSlots ? EquipmentSlots->GetAsList() : std::vector<std::shared_ptr<GameCardEquipment>>{};
}

std::shared_ptr<GameCardEquipment> LevelCharacter::GetUnarmedWeapon() const {
    // A fresh card on each call, so changes made to it are lost and two calls never return the
    // same pointer.
    return std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::Unarmed, 1, CharLevel,
                                               ZTConsts::EquipRarities::A_EnemyDrop);
}

ZTConsts::WeaponDamageTypes LevelCharacter::GetCurrentWeaponDamageType() const { return Weapon()->DamageType; }

float LevelCharacter::GetCurrentDamageToVehicles() const { return Weapon()->DmgToVehicles; }

ZTConsts::CameraShakeStrength LevelCharacter::GetWeaponCameraShakeStrength() const {
    return Weapon()->Effects.CameraShakeStrength;
}

bool LevelCharacter::IsWeaponCameraShakeOnStart() const { return Weapon()->Effects.CameraShakeOnStart; }

bool LevelCharacter::IsWeaponCameraShakeSkipOnHit() const { return Weapon()->Effects.SkipCameraShakeOnHit; }

// ---- current combat values ----

int LevelCharacter::GetCurrentDamage(bool excludeActiveSpells) const {
    auto weapon = Weapon();
    float damage = GetBaseWeaponDamageFactor() * static_cast<float>(weapon->GetDamage());
    for (const auto& spell : Spells) {
        if (!spell || !spell->IsPassive) continue;
        const auto& required = spell->RequiredWeaponCategories;
        // A passive that names no weapon category fits whatever is held, bare hands included.
        bool fits = required.empty() ||
                    std::find(required.begin(), required.end(), weapon->EquipmentSubCategory) != required.end();
        if (!fits) continue;
        for (const auto& effect : spell->Effects)
            if (effect && effect->EffectType == EffectTypes::IncreaseDamageFactor) damage += damage * effect->Value;
    }
    if (!excludeActiveSpells) {
        float buff = SumActiveEffects(EffectTypes::IncreaseDamageFactor);
        if (buff != 0) damage += damage * buff;
    }
    // The floor keeps strong negative factors from turning a hit into healing.
    return Mathf::RoundToIntHalfAwayFromZero(std::max(0.0f, damage));
}

float LevelCharacter::GetCurrentDamagePerSecond(bool excludeActiveSpells) const {
    float damage = static_cast<float>(GetCurrentDamage(excludeActiveSpells));
    float cooldown = Weapon()->CooldownForDps;
    // A card without a cooldown yields the plain damage of one hit instead of a division by zero.
    return cooldown > 0 ? damage / cooldown : damage;
}

int LevelCharacter::GetSpellWeaponDamage(float spellDamagefactor) const {
    // Active buffs are left out of the base, so a spell scales only with the weapon and the
    // passives.
    return Mathf::RoundToInt(static_cast<float>(GetCurrentDamage(true)) * spellDamagefactor);
}

int LevelCharacter::GetCurrentArmor(ZTConsts::WeaponDamageTypes damageType, bool excludeActiveSpells) const {
    float armor = static_cast<float>(GetBaseArmor(damageType));
    float passive = 0;
    for (const auto& spell : Spells)
        if (spell && spell->IsPassive) passive += spell->GetIncreaseDefenseFactor();
    if (passive != 0) armor += armor * passive;
    if (!excludeActiveSpells) {
        float active = SumActiveEffects(EffectTypes::IncreaseDefenseFactor);
        if (active != 0) armor += armor * active;
    }
    return static_cast<int>(std::max(0.0f, armor));
}

float LevelCharacter::GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes damageType) const {
    float armor = static_cast<float>(GetCurrentArmor(damageType, false));
    float reduction = armor * ReductionPerArmorPoint / (armor * ReductionPerArmorPoint + 1);
    // Armour is never negative here, so the result lies between 0 and the cap.
    return std::min(reduction, MaxDamageReduction);
}

float LevelCharacter::GetCurrentDamageTakenIncrease() const {
    return SumActiveEffects(EffectTypes::IncreaseDamageTakenFactor);
}

int LevelCharacter::GetCriticalPct() const {
    int affixes = SumOverEquipment(&GameCardEquipment::GetIncreaseCritPct);
    int pct = Mathf::RoundToIntHalfAwayFromZero(GetBaseCriticalPct() + static_cast<float>(affixes));
    // The cap leaves at least 10 percent of plain hits, however many affixes are worn.
    return std::clamp(pct, 0, MaxCriticalPct);
}

int LevelCharacter::GetBlockPct() const { return SumOverEquipment(&GameCardEquipment::GetBlockPct); }

float LevelCharacter::GetLifeLeechFactor() const {
    return static_cast<float>(SumOverEquipment(&GameCardEquipment::GetLifeLeechPct)) / 100.0f;
}

float LevelCharacter::GetManaLeechFactor() const {
    return static_cast<float>(SumOverEquipment(&GameCardEquipment::GetManaLeechPct)) / 100.0f;
}

float LevelCharacter::GetCurrentGoldFactor() const {
    int pct = SumOverEquipment(&GameCardEquipment::GetIncreaseGoldPct);
    return 1.0f + static_cast<float>(pct) / 100.0f;
}

float LevelCharacter::GetCurrentLuckFactor() const {
    int pct = SumOverEquipment(&GameCardEquipment::GetIncreaseLuckPct);
    return static_cast<float>(pct) / 100.0f;
}

// Chances add up while lengths do not: a card with 10 percent and 1.5 seconds plus one with 5
// percent and 2 seconds give 15 percent and 2 seconds. The sum is not capped.
int LevelCharacter::GetAttackStunPct(float& length) const {
    int pct = 0;
    length = 0;
    for (const auto& card : GetEquipments()) {
        float cardLength = 0;
        int cardPct = card->GetIncreaseStunPct(cardLength);
        pct += cardPct;
        // A card that names a length but gives no chance must not lengthen the stuns of other
        // cards.
        if (cardPct > 0) length = std::max(length, cardLength);
    }
    return pct;
}

// The parts are added, not multiplied. A modifier of 1, affixes of 10 percent and an effect of
// -0.5 give 0.6, so a slow weighs the same whatever the affixes are.
float LevelCharacter::GetMoveSpeedFactor(bool forAnimation) const {
    int pct = SumOverEquipment(&GameCardEquipment::GetMoveSpeedPct);
    const auto* speed = FirstActiveEffect(EffectTypes::SpeedFactor);
    return GetMoveSpeedModifier(forAnimation) + static_cast<float>(pct) / 100.0f + (speed ? speed->Value : 0.0f);
}

float LevelCharacter::GetAttackSpeedFactor() const {
    int pct = SumOverEquipment(&GameCardEquipment::GetAttackSpeedPct);
    // This is the same effect type that movement reads, so one haste or slow changes both speeds.
    const auto* speed = FirstActiveEffect(EffectTypes::SpeedFactor);
    return GetAttackSpeedModifier() + static_cast<float>(pct) / 100.0f + (speed ? speed->Value : 0.0f);
}

// Faster attacks shorten the wait: a length of 1 second, a lock factor of 0.8 and a speed factor
// of 1.25 give 0.64 seconds. A factor of 0 skips the division and returns the unscaled time.
float LevelCharacter::GetAttackCooldown(float animationLength, float lockFactor) const {
    float factor = GetAttackSpeedFactor();
    float cooldown = animationLength * lockFactor;
    return factor == 0 ? cooldown : cooldown * (1.0f / factor);
}

float LevelCharacter::GetRunSpeed() const { return RunSpeed * GetMoveSpeedFactor(false); }

// ---- bow abilities ----

int LevelCharacter::GetAndUseMultiShotArrows(float& damageFactor) {
    if (Spells.empty() || !Weapon()->IsBow()) return 0;
    for (const auto& spell : Spells) {
        if (!spell || !spell->IsToggleActive || spell->Effects.empty()) continue;
        auto main = spell->MainEffect();
        if (!main || main->EffectType != EffectTypes::MultiArrows) continue;
        // The first toggled multi-shot spell decides alone; if its cost cannot be paid, no later
        // spell is tried and no mana is spent.
        if (MPCurrent < spell->MagicCost) return 0;
        RemoveMagicPoints(spell->MagicCost);
        damageFactor = main->Value;
        return main->TargetsCount;
    }
    return 0;
}

// Charges nothing, so it can be asked freely; GetAndUseRangerAbilities is the variant that pays.
std::shared_ptr<GameCardSpell> LevelCharacter::GetRangerHitEffect() const {
    if (!Weapon()->IsBow()) return nullptr;
    for (const auto& spell : Spells) {
        if (!spell || !spell->IsToggleActive || spell->Effects.empty()) continue;
        auto main = spell->MainEffect();
        if (main && main->EffectTrigger == GameCardSpellTypes::EffectTriggers::OnHitTarget) return spell;
    }
    return nullptr;
}

std::shared_ptr<GameCardSpell> LevelCharacter::GetAndUseRangerAbilities() {
    auto spell = GetRangerHitEffect();
    if (!spell || MPCurrent < spell->MagicCost) return nullptr;
    RemoveMagicPoints(spell->MagicCost);
    // The caller gets a copy for this shot, so the toggled spell in the Spells list is not the
    // object being cast.
    return spell->CloneForCasting();
}

// The choice is stored on the equipped card and lasts, so calling with null is what brings the
// standard arrow back after a ranger toggle ends. Spell types not listed also fall back to it.
void LevelCharacter::UpdateProjectileType(const std::shared_ptr<GameCardSpell>& rangerHitSpell) {
    const char* projectile = "ArrowStd";
    if (rangerHitSpell) {
        switch (rangerHitSpell->SpellType) {
            case ZTConsts::SpellCardTypes::HeroRangerArrowsFire:
                projectile = "ArrowFire";
                break;
            case ZTConsts::SpellCardTypes::HeroRangerArrowsIce:
                projectile = "ArrowIce";
                break;
            case ZTConsts::SpellCardTypes::HeroRangerArrowsLightning:
                projectile = "ArrowLightning";
                break;
            case ZTConsts::SpellCardTypes::HeroRangerArrowsPoison:
                projectile = "ArrowPoison";
                break;
            default:
                break;
        }
    }
    // Weapon() hands out a fresh bare-hands card when the slot is empty: setting its projectile is harmless.
    Weapon()->RangedStats.ProjectileStats.ProjectileType = projectile;
}

}  // namespace kvl
