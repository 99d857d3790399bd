/*
 * Covers what sets an ally apart from the enemy build it is based on: hiring prices, regeneration
 * at rest, revival and level-ups. Both ways back to life, resting to full health and
 * ResurrectAlly, go through InitForNewGame and then raise Revived for the scene.
 * InitGameCharacterStats comes after a change of level, health, gear or active state, so that the
 * stats are built from the final values.
 */
#include "rules/characters/Ally.h"

#include <algorithm>

#include "core/helpers/ZTHelper.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/runtime/EngineStatics.h"

namespace kvl {

KVL2_REGISTER_RECORD(Ally, LevelCharacter, Enemy);

// The constructor initialises as an ally, so the build takes the ally factors from the start (a base
// constructor cannot dispatch to the subclass).
Ally::Ally(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant, ZTConsts::CharacterGrades charGrade,
           int charLevel)
    : Enemy(type, charVariant, charGrade, charLevel, DeferInit{}) {
    InitFirstTime();
}

// The scene brings a revived ally back into the level; without a running scene nobody listens.
static void ReviveInScene(Ally& ally) { Ally::Revived(ally); }

// The scene's subscription belongs to one run.
KVL2_RESET_WITH_ENGINE([] { Ally::Revived.Clear(); });

// A hired ally becomes inactive here, and since revival also passes through this method, it stays
// inactive after getting up until the flag is set again. Quest and summoned allies keep their
// flag.
void Ally::InitForNewGame() {
    LevelCharacter::InitForNewGame();
    if (IsAllyMain()) {
        IsActiveInGame = false;
        InitGameCharacterStats();
    }
}

void Ally::SetActiveInGame(bool activeInGame) {
    if (!IsAllyMain()) return;
    IsActiveInGame = activeInGame;
    InitGameCharacterStats();
}

void Ally::UpdateCharacterRegen(float deltaTime) {
    LevelCharacter::UpdateCharacterRegen(deltaTime);
    // Living allies, and quest or summoned ones even when dead, get the base regeneration only.
    if (!IsAllyMain() || Status != ZTConsts::CharStatuses::Dead) return;
    // A resting hired ally heals without the wait after damage and gets up once fully healed.
    PerformCharacterRegenHp(deltaTime);
    PerformCharacterRegenMp(deltaTime);
    // Checked after healing, so the ally gets up in the same tick that fills its health. The event
    // comes last because listeners should find the ally already reset.
    if (GetCurrentHealthPct() >= 100) {
        InitForNewGame();
        InitGameCharacterStats();
        ReviveInScene(*this);
    }
}

float Ally::GetRegenHpPerSecond() const {
    float modifier = BuildStats ? BuildStats->GetHpModifier() : 1.0f;
    // Level 1 gets the bare base rate and level 5 adds four per-level steps. The health modifier
    // scales the sum, so allies with larger health pools also regain more points per second.
    float x = modifier * (static_cast<float>(ZTConsts::CharParams::AllyHpPerSecondsRegen) +
                          ZTConsts::CharParams::AllyHpPerSecondsRegenPerLevel * static_cast<float>(CharLevel - 1));
    // The resting factors need the inactive state: a dead hired ally still flagged active keeps
    // the plain rate.
    if (IsAllyMain() && !IsActiveInGame)
        return Status == ZTConsts::CharStatuses::Dead ? x * ZTConsts::CharParams::AllyDeadRegenFactor
                                                      : x * ZTConsts::CharParams::AllyInactiveRegenFactor;
    return x;
}

// Unlike health, mana regeneration depends neither on level nor on being dead.
float Ally::GetRegenMpPerSecond() const {
    if (IsAllyMain() && !IsActiveInGame)
        return ZTConsts::CharParams::AllyMpPerSecondsRegen * ZTConsts::CharParams::AllyInactiveRegenFactor;
    return ZTConsts::CharParams::AllyMpPerSecondsRegen;
}

// ---- prices ----

static ZTConsts::AllyRarities RarityOf(const Ally& ally) {
    return ally.BuildStats ? ally.BuildStats->AllyRarity : ZTConsts::AllyRarities::A_Peasant;
}

// An elite ally costs this gold and also the amount from GetKelvarsCost; a legend costs no gold,
// and a special one is paid for in gems alone.
int Ally::GetGoldCost() const {
    if (HasFreeCost) return 0;
    switch (RarityOf(*this)) {
        case ZTConsts::AllyRarities::A_Peasant:
        case ZTConsts::AllyRarities::B_Normal:
            return ZTHelper::GetStandardPrice(350, 1.6f, CharLevel, 50);
        case ZTConsts::AllyRarities::C_Elite:
            return ZTHelper::GetStandardPrice(250, 1.4f, CharLevel, 50);
        default:
            return 0;
    }
}

int Ally::GetKelvarsCost() const {
    if (HasFreeCost) return 0;
    switch (RarityOf(*this)) {
        case ZTConsts::AllyRarities::C_Elite:
            return ZTHelper::GetStandardPrice(15, 0.6f, CharLevel, 1);
        case ZTConsts::AllyRarities::D_Legend:
            return ZTHelper::GetStandardPrice(30, 0.6f, CharLevel, 1);
        default:
            return 0;
    }
}

int Ally::GetGemsCost() const {
    if (RarityOf(*this) == ZTConsts::AllyRarities::E_Special) return ZTHelper::GetStandardPrice(1, 0.35f, CharLevel, 1);
    return 0;
}

// ---- life cycle ----

void Ally::ResurrectAlly(float hpFactor) {
    int max = GetMaxHealthPoints();
    // The share is added to the health that is left: with 30 of 200 and a factor of 0.5 the result
    // is 130. The fraction is cut off, and a result of 0 leaves the ally as it was.
    int h = HPCurrent + static_cast<int>(static_cast<float>(max) * hpFactor);
    if (h <= 0) return;
    h = std::min(h, max);
    InitForNewGame();
    // Written after InitForNewGame, so that the amount worked out beforehand is what the ally
    // comes back with.
    HPCurrent = h;
    InitGameCharacterStats();
    ReviveInScene(*this);
}

void Ally::IncreaseLevel(int charLevel) {
    CharLevel = charLevel;
    // Runs once the new level is set and before the maxima are read, so that health and mana are
    // filled to the new level's limits.
    Init();
    HPCurrent = GetMaxHealthPoints();
    MPCurrent = GetMaxMagicPoints();
    UpgradeAllyEquipment();
    InitGameCharacterStats();
}

void Ally::UpgradeAllyEquipment() {
    if (!EquipmentSlots) return;
    auto weapon = EquipmentSlots->Get(ZTConsts::EquipCategories::Weapon);
    if (weapon && !weapon->IsUnarmed) {
        auto type = weapon->EquipmentType;
        // Types that may use any variant keep the present one; for the others the variant follows
        // from the level. Type and rarity carry over in both cases.
        int variant = GameCardEquipmentHelper::CanUseAnyVariant(type)
                          ? weapon->EquipVariant
                          : GameCardEquipmentHelper::GetEquipmentVariantByEquipmentLevel(type, CharLevel);
        EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon,
                            std::make_shared<GameCardEquipment>(type, variant, CharLevel, weapon->Rarity));
    }
    auto shield = EquipmentSlots->Get(ZTConsts::EquipCategories::Shield);
    if (shield) {
        auto type = shield->EquipmentType;
        EquipmentSlots->Set(ZTConsts::EquipCategories::Shield,
                            std::make_shared<GameCardEquipment>(
                                type, GameCardEquipmentHelper::GetEquipmentVariantByEquipmentLevel(type, CharLevel),
                                CharLevel, shield->Rarity));
    }
}

std::shared_ptr<Ally> Ally::CloneIncreasedLevel(int newLevel) const {
    // The round trip carries over only the members listed in JsonMembers, so unsaved flags such as
    // IsAllyQuest and HasFreeCost are false in the clone.
    auto copy = ObjectHelper<Ally>::JSonSerialize(*this);
    auto clone = ObjectHelper<Ally>::JSonDeserialize(copy);
    clone->Init();
    clone->IncreaseLevel(newLevel);
    return clone;
}

}  // namespace kvl
