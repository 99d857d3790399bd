/*
 * Builds a non-hero character from its type, variant, grade and level. Construction settles a
 * random variant, then Init replaces the build record, runs the base initialisation and calls
 * InitStats, which has the catalogue fill in the values and then equips the default weapon and
 * shield. Health and mana are filled only by InitFirstTime, after Init, because the maximum health
 * is a field that starts at 0. The equipment draw marks itself as done in a saved field, so a
 * later Init leaves the chosen cards alone.
 */
#include "rules/characters/Enemy.h"

#include <algorithm>

#include "core/context/ZTGameContext.h"
#include "core/saves/JsonCodec.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStatsHelper.h"

namespace kvl {

KVL2_REGISTER_RECORD(Enemy, LevelCharacter);

Enemy::Enemy() = default;

Enemy::Enemy(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant,
             ZTConsts::CharacterGrades charGrade, int charLevel)
    : Enemy(type, charVariant, charGrade, charLevel, DeferInit{}) {
    // Virtual calls made inside a constructor reach Enemy's own versions, not those of a subclass.
    // A subclass therefore uses the DeferInit constructor and starts the initialisation from its
    // own body.
    InitFirstTime();
}

Enemy::Enemy(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant,
             ZTConsts::CharacterGrades charGrade, int charLevel, DeferInit)
    : Type(type), CharVariant(charVariant), CharGrade(charGrade), BuildStats(std::make_shared<CharBuildStats>()) {
    CharLevel = charLevel;
    InitialLevel = charLevel;
    // Settled before any initialisation, so the name and the build are looked up for a concrete
    // variant.
    if (CharVariant == ZTConsts::CharacterVariants::random)
        CharVariant = CharStatsHelper::GetCharacterRandomVariant(Type);
}

std::string Enemy::GetCharacterName() const { return CharStatsHelper::GetCharName(Type, CharVariant); }

std::vector<std::shared_ptr<GameCardSpell>> Enemy::GetSpellsCastableInGame() const {
    std::vector<std::shared_ptr<GameCardSpell>> castable;
    for (const auto& spell : Spells)
        if (spell && !spell->IsPassive) castable.push_back(spell);
    return castable;
}

void Enemy::Init() {
    charTypeName_ = ZTConsts::CharTypes::Enemy;
    if (!EquipmentSlots) EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    // A new record rather than a reused one, so no value from an earlier initialisation stays
    // behind.
    BuildStats = std::make_shared<CharBuildStats>();
    LevelCharacter::Init();
    InitStats();
}

void Enemy::InitFirstTime() {
    Init();
    HPCurrent = GetMaxHealthPoints();
    MPCurrent = GetMaxMagicPoints();
}

float Enemy::GetMoveSpeedModifier(bool forAnimation) const {
    return BuildStats ? BuildStats->GetMoveSpeedModifier(forAnimation) : 1.0f;
}

float Enemy::GetAttackSpeedModifier() const { return BuildStats ? BuildStats->GetAttackSpeedModifier() : 1.0f; }

bool Enemy::IsSpecialTypeGuard() const {
    return BuildStats && BuildStats->SpecialType == ZTConsts::CharSpecialTypes::Guard;
}

void Enemy::InitStats() {
    // Both levels are raised to 1 first, since the catalogue values and the equipment draw below
    // depend on the level.
    CharLevel = std::max(CharLevel, 1);
    InitialLevel = std::max(InitialLevel, 1);
    CharStatsHelper::InitEnemyStats(*this);
    InitDefaultEquipment();
}

namespace {

int WeaponVariant(ZTConsts::EquipCardTypes type, int level) {
    return GameCardEquipmentHelper::CanUseAnyVariant(type)
               ? GameCardEquipmentHelper::GetEquipmentVariantRandom(type)
               : GameCardEquipmentHelper::GetEquipmentVariantByEquipmentLevel(type, level);
}

// The weighted pick of the build's weapons: weights count relative to their sum; all weights 0 make the
// pick uniform.
const EnemyWeapon& PickWeapon(const std::vector<EnemyWeapon>& weapons) {
    // The list must not be empty. With weights 1 and 3 the sum is 4: a draw of 0 takes the first
    // weapon, and 1, 2 or 3 takes the second. The strict comparison with the running total means a
    // weight of 0 is not chosen while another weight is positive.
    int sum = 0;
    for (const auto& weapon : weapons) sum += weapon.SpawnPct;
    if (sum <= 0)
        return weapons[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(weapons.size())))];
    int r = ZTGameContext::Rnd.Next(0, sum);
    int running = 0;
    for (const auto& weapon : weapons) {
        running += weapon.SpawnPct;
        if (running > r) return weapon;
    }
    return weapons.back();
}

}  // namespace

void Enemy::InitDefaultEquipment() {
    if (!EquipmentSlots) EquipmentSlots = std::make_shared<CharEquipmentSlots>();
    // Any non-empty marker ends the method, so a reloaded character keeps its equipment and a
    // weapon removed later is not drawn again.
    if (!IsWeaponsInitialized.empty()) return;
    const CharBuildStats build = BuildStats ? *BuildStats : CharBuildStats{};

    std::shared_ptr<GameCardEquipment> weapon;
    // The unarmed chance is rolled before the weapon weights and is separate from them. An Unarmed
    // entry in the weapon list is a second way to end up without a weapon.
    bool unarmed = build.UnarmedPct > 0 && ZTGameContext::RndPct(build.UnarmedPct);
    if (!unarmed && !build.PossibleWeapons.empty()) {
        auto type = PickWeapon(build.PossibleWeapons).EquipType;
        if (type != ZTConsts::EquipCardTypes::Unarmed)
            weapon = std::make_shared<GameCardEquipment>(type, WeaponVariant(type, CharLevel), CharLevel,
                                                         ZTConsts::EquipRarities::A_EnemyDrop);
    }
    // From here on weapon must be non-null, as the shield test reads it.
    if (!weapon) weapon = GetUnarmedWeapon();

    std::shared_ptr<GameCardEquipment> shield;
    // A two-handed weapon rules out the shield before its chance is rolled.
    if (!weapon->IsTwoHanded && build.PossibleShield != ZTConsts::EquipCardTypes::Unarmed &&
        ZTGameContext::RndPct(build.PossibleShieldPct)) {
        auto type = build.PossibleShield;
        shield = std::make_shared<GameCardEquipment>(
            type, GameCardEquipmentHelper::GetEquipmentVariantByEquipmentLevel(type, CharLevel), CharLevel,
            ZTConsts::EquipRarities::A_EnemyDrop);
    }

    EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, weapon);
    if (shield)
        EquipmentSlots->Set(ZTConsts::EquipCategories::Shield, shield);
    else
        EquipmentSlots->Remove(ZTConsts::EquipCategories::Shield);
    // Set last, once both slots hold their final state.
    IsWeaponsInitialized = "Y";
}

}  // namespace kvl
