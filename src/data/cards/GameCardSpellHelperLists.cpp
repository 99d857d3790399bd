/*
 * Groups spell types by category, builds spell objects from those groups, and holds the arithmetic
 * for enemy spell levels and bounce weakening. A request by category obtains a view of one fixed
 * array, then makes one new spell per entry at the requested level. Enemy levels come from two
 * parallel tables indexed by the numeric spell type, so both must stay in step with the enum.
 * Bounce weakening edits an effect in place and derives its new value and its particles' scale
 * from the same loss.
 */
#include <span>

#include "core/consts/ZTConstsContent.h"
#include "data/cards/GameCardSpellHelper.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"

namespace kvl {

namespace {

using T = ZTConsts::SpellCardTypes;
using Cat = ZTConsts::SpellCategories;

// The masteries are spread over the combat, elemental and ranger lists, whereas the level tables
// below keep them in one block at 29-33. List order decides the order of the spells
// GetSpellsByCategory returns.
constexpr T kCombat[] = {
    T::HeroCombatSwordSlash, T::HeroCombatBerserker,   T::HeroCombatChargedAttack,
    T::HeroCombatStomp,      T::HeroCombatMeteorGuard, T::HeroCombatBattleCry,
    T::HeroMasteriesSword,   T::HeroMasteriesAxe,      T::HeroMasteriesMace,
};

constexpr T kElemental[] = {
    T::HeroElementalFireball,    T::HeroElementalNova,      T::HeroElementalMeteors,
    T::HeroElementalFrostSpikes, T::HeroElementalIceShield, T::HeroElementalLightning,
    T::HeroElementalStorm,       T::HeroElementalTornado,   T::HeroMasteriesStaff,
};

constexpr T kHoly[] = {
    T::HeroHolyHealing,       T::HeroHolyDefense, T::HeroHolyResurrection,
    T::HeroHolySpeedBlessing, T::HeroHolyShield,  T::HeroHolyAreaHealing,
};

constexpr T kRanger[] = {
    T::HeroRangerMultishot,       T::HeroRangerArrowsFire, T::HeroRangerArrowsIce, T::HeroRangerArrowsLightning,
    T::HeroRangerArrowsPoison,    T::HeroRangerAttackFire, T::HeroRangerAttackIce, T::HeroRangerAttackNature,
    T::HeroRangerAttackLightning, T::HeroMasteriesBow,
};

// In the order the developer test bench steps through them.
constexpr T kEnemies[] = {
    T::OrcBossPowerHit,
    T::FortGolemPowerHit,
    T::FortGolemWhirlwind,
    T::IceGuardianFrostSpikes,
    T::IceBearIceBreath,
    T::UndeadKnightPowerHit,
    T::TrollBossPowerHit,
    T::RockGolemFrostSpikesCone,
    T::RockGolemSummonMinions,
    T::MechGolemPowerRay,
    T::MechGolemWhirlwind,
    T::DarknessLichSummonWorm,
    T::SamuraiDemonShards,
    T::SamuraiHumanCombo,
    T::SamuraiHumanTeleport,
    T::WitchTrollBossPowerHit,
    T::WitchSummonSkeletons,
    T::WitchBlackHole,
    T::PirateBossCaptainPowerAttack,
    T::AzuraDemonPowerHit,
    T::AzuraDarkEnergySphere,
    T::AzuraDarknessShield,
    T::CaseyBlueBomb,
    T::FireGolemCleave,
    T::DesertGolemStomp,
    T::IceGolemFrostSpikes,
    T::SigmandurasPowerHit,
    T::SigmandurasGuard,
    T::ZombieBossWhirlwind,
    T::MephistoPowerRay,
    T::MephistoPillars,
    T::MephistoHumanSummon,
    T::MephistoHumanShield,
    T::Mech1PowerRay,
    T::WesternGranade,
    T::ModernGranadeDamage,
    T::ModernGranadeStun,
    T::SciFiGranadeDamage,
    T::SciFiGranadeStun,
    T::Mech2Shield,
    T::AlienBoss2BlueBomb,
    T::CampGoblinChiefRedBomb,
    T::CampGoblinChief2PowerHit,
    T::SthenoMultiBeamFire,
    T::CharonFirebomb,
    T::DarkDemonBossSpikes,
    T::DarkFantasyWizardSlow,
    T::SpaceSoldierWizardTesla,
    T::WorldAliens1Cleave,
    T::WorldAliens2Stomp,
    T::WesternBossCaptainPowerAttack,
    T::GoblinArcherAttackFire,
    T::GoblinWizardAreaBeamFire,
    T::GoblinChiefPowerHit,
    T::BanditArcherAttackNature,
    T::BanditWizardHealing,
    T::BanditChiefPowerHit,
    T::SkeletonArcherAttackLightning,
    T::SkeletonWizardAreaBeamElectric,
    T::SkeletonChiefSummonSkeletons,
    T::SkeletonChiefPowerHit,
    T::IceGoblinArcherAttackIce,
    T::IceGoblinWizardAreaBeamIce,
    T::VikingArcherAttackIce,
    T::VikingWizardNovaIce,
    T::NomadArcherAttackLight,
    T::NomadWizardFirebomb,
    T::NomadChiefFireTornado,
    T::DwarfArcherAttackIce,
    T::DwarMinibossBombs,
    T::DwarMinibossPowerHit,
    T::SamuraiArcherAttackFire,
    T::SamuraiNinjaArcherAttackDark,
    T::PirateGranade,
    T::PirateSkeletonSlow,
    T::SlaveArcherAttackDarkness,
    T::SlaveWizardSlow,
    T::FireGuardianPowerHit,
    T::DesertChiefPowerRay,
    T::DemonSkeletonMagePlague,
    T::DemonMageShield,
    T::PostApoBossGranade,
    T::PostApoBossFlame,
    T::KnightWarrior2Combo,
};

std::span<const T> SpellsOfCategory(Cat category) {
    switch (category) {
        case Cat::combat:
            return kCombat;
        case Cat::elemental:
            return kElemental;
        case Cat::holy:
            return kHoly;
        case Cat::ranger:
            return kRanger;
        case Cat::enemies:
            return kEnemies;
    }
    // A category without a list gives an empty span, so GetSpellsByCategory returns an empty
    // vector rather than failing.
    return {};
}

// Both tables take their length from this count. Raising it without adding entries still compiles
// but fills the tail with zeros, and a zero divisor would then divide by zero in
// GetEnemySpellLevel.
constexpr int kSpellTypesCount = 118;

// Indexed by spell type. For a hero spell the divisor is its IncreaseEveryCharLevels and the cap its
// MaxSpellLevel, so an enemy wields it as a hero of the same level would; enemy spells have a single level.
constexpr int kLevelDivisor[kSpellTypesCount] = {
    3, 4, 5, 3, 4, 5,                                                        // combat 0-5
    3, 3, 5, 3, 3, 3, 4, 5,                                                  // elemental 6-13
    4, 4, 5, 5, 4, 4,                                                        // holy 14-19
    5, 3, 3, 3, 3, 3, 3, 3, 3,                                               // ranger 20-28
    5, 5, 5, 5, 5,                                                           // masteries 29-33
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // enemy spells 34-57
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 58-81
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 82-105
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                      // 106-117
};

// Must line up entry by entry with kLevelDivisor. Entry 6 pairs divisor 3 with cap 8, so the cap
// is first reached at character level 22: (22 - 1) / 3 + 1 = 8.
constexpr int kLevelCap[kSpellTypesCount] = {
    5, 5, 5, 5, 5, 6,                                                        // combat 0-5
    8, 5, 6, 6, 6, 6, 6, 7,                                                  // elemental 6-13
    5, 6, 5, 5, 5, 3,                                                        // holy 14-19
    5, 8, 8, 8, 8, 8, 8, 8, 8,                                               // ranger 20-28
    5, 5, 5, 5, 5,                                                           // masteries 29-33
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // enemy spells 34-57
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 58-81
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 82-105
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                                      // 106-117
};

// Bounce weakening: the share of the value lost per character already hit, its ceiling, and the floor of the
// value (also the least that is taken off).
constexpr float kBounceLossPerHit = 0.2f;
// Four hits lose a plain 0.8; a fifth would take the entire value without this ceiling.
constexpr float kBounceMaxLoss = 0.95f;
constexpr float kBounceMinValue = 0.1f;

}  // namespace

// Each call builds new spell objects. spellLevel is handed on as given, with no clamp to
// kLevelCap.
std::vector<std::shared_ptr<GameCardSpell>> GameCardSpellHelper::GetSpellsByCategory(ZTConsts::SpellCategories category,
                                                                                     int spellLevel) {
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    for (T type : SpellsOfCategory(category)) {
        spells.push_back(std::make_shared<GameCardSpell>(type, spellLevel, true, nullptr));
    }
    return spells;
}

// A value of 100 with two targets hit loses 0.4 * 100 and becomes 60, with particles at scale 0.6.
// Value is overwritten, so a second call starts from the reduced number, while the particle scale
// is set afresh from the hit count. With no positive value or no hits, nothing changes, particles
// included.
void GameCardSpellHelper::ApplyBounceEffect(GameCardSpellEffect& effect) {
    if (effect.Value <= 0) return;
    const int hits = effect.HitTargetsCount();
    if (hits <= 0) return;
    float loss = kBounceLossPerHit * static_cast<float>(hits);
    if (loss >= kBounceMaxLoss) loss = kBounceMaxLoss;
    float reduction = loss * effect.Value;
    if (reduction <= 0) reduction = kBounceMinValue;
    effect.Value = effect.Value - reduction;
    // Keeps the effect from fading out: 0.3 after five hits would be 0.015 and is lifted to 0.1. A
    // positive value that began below 0.1 is raised to it as well.
    if (static_cast<double>(effect.Value) < 0.1) effect.Value = kBounceMinValue;
    for (GameCardSpellParticle& particle : effect.TargetEffects) particle.EffectScaleFactor = 1 - loss;
}

int GameCardSpellHelper::GetEnemySpellLevel(int spellType, int charLevel) {
    // Types outside the tables have no divisor or cap, so the character level is returned
    // unchanged.
    if (spellType < 0 || spellType >= kSpellTypesCount) return charLevel;
    // Subtracting one first lets character level 1 give spell level 1. With divisor 3, characters
    // 1-3 get level 1 and 4-6 get level 2; with divisor 1 and cap 1, every character level from 1
    // up gives 1.
    const int level = (charLevel - 1) / kLevelDivisor[spellType] + 1;
    return level >= kLevelCap[spellType] ? kLevelCap[spellType] : level;
}

}  // namespace kvl
