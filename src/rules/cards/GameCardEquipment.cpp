/*
 * Computes an equipment card's texts, prices, combat figures and affix sums from its type,
 * variant, level, rarity and suffixes. InitStatsAndEffect has the catalogue helper fill the
 * derived stats, which the price and combat getters read later, so a card has to be initialised
 * before it is asked for figures. The getters add up the suffixes again at each call, so a changed
 * suffix counts at once, whereas a changed level needs another catalogue pass, as IncreaseLevel
 * does.
 */
#include "rules/cards/GameCardEquipment.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/saves/JsonCodec.h"
#include "core/texts/ZCardsRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStats.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_RECORD(GameCardEquipment, GameCard);

namespace {

using Affix = ZTConsts::EquipmentAffixesTypes;
using Rarities = ZTConsts::EquipRarities;

// Entries are not trimmed: the texts hold the names exactly as they are shown.
std::vector<std::string> SplitOnCommas(const std::string& text) {
    // The result has at least one entry: an empty text gives one empty string. Empty entries are
    // kept, so "a,,b" gives three parts and the later names stay at their variant's position.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// A kelvar price: the card's share of the curve, never 0 where the curve itself is above 0.
int KelvarsPrice(float costFactor, int curve) {
    // The cast drops the fraction: a factor of 0.3 on a curve of 2 gives 0.6, cut to 0 and then
    // lifted to 1.
    int price = static_cast<int>(costFactor * static_cast<float>(curve));
    if (price == 0 && curve > 0) price = 1;
    return price;
}

}  // namespace

// Doesn't run Init, unlike the constructor below, so whoever fills such a card has to call Init
// before using its stats and texts.
GameCardEquipment::GameCardEquipment() = default;

GameCardEquipment::GameCardEquipment(ZTConsts::EquipCardTypes type, int variant, int level,
                                     ZTConsts::EquipRarities rarity, bool unidentified)
    : EquipmentType(type),
      Rarity(rarity),
      EquipVariant(variant),
      EquipLevel(level),
      EquipInitialLevel(level),
      IsUnidentified(unidentified) {
    Init();
}

// ---- initialisation ----

void GameCardEquipment::Init() {
    // The stats come first because InitFirstTime further down copies the clip capacity out of
    // Effects.
    InitStatsAndEffect();
    Name = GetCardName();
    Description = GetCardDescription();
    // A loaded card keeps the ammunition it was saved with.
    if (!FirstTimeInitialized) {
        FirstTimeInitialized = true;
        InitFirstTime();
    }
}

void GameCardEquipment::InitStatsAndEffect() {
    // Clears what the catalogue derives, so that a second pass, for example after a level change,
    // starts from defaults and no value of the earlier pass lingers. Suffixes and ammunition are
    // not part of this reset.
    Effects = {};
    MeleeStats = {};
    RangedStats = {};
    RequiredStats = {};
    IsSellable = true;
    IsPurchasable = true;
    SetGoldCost(0);
    SetKelvarsCost(0);
    SetGemsCost(0);
    GameCardEquipmentHelper::InitWeapon(*this);
    GameCardEquipmentHelper::InitArmor(*this);
    for (const auto& affix : Suffixes)
        if (affix) affix->Init();
}

// Replaces the card's suffixes and slot count. The slots cap the number to assign: 2 slots with 3
// affixes asked for give 2. When nothing is to be assigned, the slots are still set and stay
// empty.
void GameCardEquipment::InitAffixes(int affixesSlots, int affixesToAssign) {
    Suffixes = {};
    SuffixesSlots = affixesSlots;
    const int toAssign = std::min(affixesToAssign, affixesSlots);
    if (toAssign > 0) GameCardEquipmentHelper::InitEquipmentAffixes(*this, affixesSlots, toAssign);
}

// The card starts with a full clip, or with 0 when it has no clip capacity.
void GameCardEquipment::InitFirstTime() { CurrentAmmo = Effects.ClipCapacity; }

// Rebuilds the stats for the new level without going through Init, so the name, the description
// and the loaded ammunition are not set anew here. EquipInitialLevel isn't raised along with
// EquipLevel.
void GameCardEquipment::IncreaseLevel() {
    EquipLevel += 1;
    InitStatsAndEffect();
}

// ---- texts ----

std::string GameCardEquipment::GetCardName() const {
    const std::string typeName = EnumName(EquipmentType);
    try {
        // Variants count from 1, so variant 2 takes the second name in the list. A variant below 1
        // is thrown to the catch below and logged, while one beyond the list falls through
        // silently; both end up with the type name.
        if (EquipVariant < 1) throw std::out_of_range("variant " + std::to_string(EquipVariant) + " has no name");
        const std::vector<std::string> names = SplitOnCommas(ZCardsRes::GetString("equip" + typeName));
        const auto index = static_cast<std::size_t>(EquipVariant - 1);
        if (index < names.size()) return names[index];
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error getting item name: ") + e.what());
    }
    return typeName;
}

std::string GameCardEquipment::GetCardDescription() const { return {}; }

std::string GameCardEquipment::GetImageFileNameNoPath() const { return EnumName(EquipmentType); }

// ---- prices ----

int GameCardEquipment::GetGoldCost() const {
    int basePrice = 0;
    switch (Rarity) {
        case Rarities::A_EnemyDrop:
        case Rarities::B_ShopNormalGoldOnly:
            basePrice = 300;
            break;
        case Rarities::C_ShopNormalGoldKelvars:
            basePrice = 200;
            break;
        // Leaves before the surcharges, so a card of another rarity costs no gold even when it has
        // slots or suffixes.
        default:
            return 0;
    }
    const int curve = ZTHelper::GetStandardPrice(basePrice, 1.7f, EquipLevel, 50);
    int cost = static_cast<int>(CostFactor * static_cast<float>(curve));
    // Slots raise the price by 5 percent each, whether filled or not: 1000 with 2 slots becomes
    // 1100. The affix prices are added afterwards and so aren't raised by this percentage.
    if (SuffixesSlots > 0) cost += static_cast<int>(static_cast<float>(cost * SuffixesSlots) * 0.05f);
    for (const auto& affix : Suffixes)
        if (affix) cost += GameCardEquipmentHelper::GetAffixGoldCost(affix->Type, affix->Level);
    // Rounds down to a multiple of 50, so 1130 becomes 1100. Prices up to 50 are left alone, since
    // 30 would otherwise drop to 0.
    if (cost > 50) cost -= cost % 50;
    return cost;
}

// Slots and suffixes don't enter this price, in contrast to the gold price. Rarity C is the one
// that has both a gold and a kelvar price.
int GameCardEquipment::GetKelvarsCost() const {
    switch (Rarity) {
        case Rarities::D_ShopSpecialKelvarsOnly:
            return KelvarsPrice(CostFactor, ZTHelper::GetStandardPrice(25, 0.8f, EquipLevel, 1));
        case Rarities::C_ShopNormalGoldKelvars:
            return KelvarsPrice(CostFactor, ZTHelper::GetStandardPrice(5, 0.9f, EquipLevel, 1));
        default:
            return 0;
    }
}

// Depends on the level alone; neither CostFactor nor the suffixes change it.
int GameCardEquipment::GetGemsCost() const {
    if (Rarity != Rarities::E_ShopEnemyUnlockedGemsOnly) return 0;
    return ZTHelper::GetStandardPrice(1, 0.35f, EquipLevel, 1);
}

// Builds the card whose prices the two disassembly methods take a share of. It goes through the
// constructor, so the stats come from a new catalogue pass and the current level becomes its
// initial level. The suffixes are copied as pointers: changing an affix through the result changes
// it on this card too.
GameCardEquipment GameCardEquipment::DisassemblyCard() const {
    GameCardEquipment card(EquipmentType, EquipVariant, EquipLevel, Rarity);
    card.Suffixes.insert(card.Suffixes.end(), Suffixes.begin(), Suffixes.end());
    // Rarity E has neither a gold nor a kelvar price, so a share of it would be 0; D supplies a
    // kelvar price. The switch follows construction, so the catalogue pass still sees the card's
    // own rarity.
    if (card.Rarity == Rarities::E_ShopEnemyUnlockedGemsOnly) card.Rarity = Rarities::D_ShopSpecialKelvarsOnly;
    return card;
}

// A tenth of the gold price, so 1100 gives back 110. Cards of rarity D or E give no gold, because
// the disassembly card is then of rarity D.
int GameCardEquipment::GetDisassembleGold() const {
    return Mathf::RoundToInt(0.1f * static_cast<float>(DisassemblyCard().GetGoldCost()));
}

int GameCardEquipment::GetDisassembleKelvars() const {
    // Enemy-unlocked cards are bought with gems; they give back most of what the special rarity would cost.
    const float share = Rarity == Rarities::E_ShopEnemyUnlockedGemsOnly ? 0.75f : 0.1f;
    // The share is chosen by this card's own rarity, as the disassembly card no longer shows E. A
    // kelvar price of 40 gives back 30 for rarity E and 4 for the others.
    return Mathf::RoundToInt(share * static_cast<float>(DisassemblyCard().GetKelvarsCost()));
}

// ---- kind and slots ----

int GameCardEquipment::AvailableSlots() const { return SuffixesSlots - static_cast<int>(Suffixes.size()); }

// Orders by category alone. Two different cards of one category give 0, and so does a null, so 0
// must not be read as "the same card"; CardEquals answers that.
int GameCardEquipment::CompareTo(const GameCardEquipment* other) const {
    if (other == nullptr) return 0;
    const int mine = CardsHelper::GetEquipmentCategorySortIndex(EquipmentCategory);
    const int theirs = CardsHelper::GetEquipmentCategorySortIndex(other->EquipmentCategory);
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

int GameCardEquipment::SpecialVariants() const { return TotalVariants - MaxPurchasableVariants; }

bool GameCardEquipment::IsSpecialVariant() const { return Rarity == Rarities::E_ShopEnemyUnlockedGemsOnly; }

bool GameCardEquipment::IsBow() const { return EquipmentSubCategory == ZTConsts::EquipSubCategories::Bow; }

bool GameCardEquipment::IsFirearm() const { return EquipmentCategory == ZTConsts::EquipCategories::Firearm; }

bool GameCardEquipment::IsWeaponOrFirearm() const {
    return EquipmentCategory == ZTConsts::EquipCategories::Weapon || IsFirearm();
}

// The projectile type decides, not the category, so a weapon outside Firearm is ranged as soon as
// its stats name a projectile.
bool GameCardEquipment::IsRanged() const { return !RangedStats.ProjectileStats.ProjectileType.empty(); }

// A stat equal to its requirement is enough, but a single one below it rules the card out.
bool GameCardEquipment::IsEquippableBy(const CharStats& stats) const {
    return stats.Str() >= RequiredStats.Str && stats.Dex() >= RequiredStats.Dex && stats.Int() >= RequiredStats.Int &&
           stats.Con() >= RequiredStats.Con;
}

int GameCardEquipment::GetEquipLevelForFactors() const { return EquipLevel; }

// ---- combat figures ----

float GameCardEquipment::GetRangedAttackDistance() const { return static_cast<float>(Effects.ZeroAccuracyDistance); }

float GameCardEquipment::GetMeleeAttackDistance() const { return MeleeStats.ExtraRange + 2.0f; }

// Returns the arc in degrees and writes the splash share to splashFactor on every call. A
// SplashPct of 20 with 10 from affixes gives 0.3. Any share above 0 widens the arc from 40 to the
// card's SplashAngle, or to 140 when that is 0.
float GameCardEquipment::GetMeleeAttackAngle(float& splashFactor) const {
    splashFactor = static_cast<float>(Effects.SplashPct + GetIncreaseSplashPct()) / 100.0f;
    if (splashFactor > 0.0f) return Effects.SplashAngle > 0 ? static_cast<float>(Effects.SplashAngle) : 140.0f;
    return 40.0f;
}

int GameCardEquipment::GetArmor() const { return Effects.Armor + GetIncreaseArmorValue(); }

// Comes from affixes only; there is no base value to add as in GetArmor.
int GameCardEquipment::GetMagicArmor() const { return GetIncreaseArmorMagicValue(); }

int GameCardEquipment::GetDamage() const { return GetDamage(Effects.Damage); }

// The percentage raises the base alone; flat and elemental amounts are added unscaled. A base of
// 50 with 10 percent, 5 flat and 8 fire damage gives 5 + 50 + 5 + 8 = 68.
int GameCardEquipment::GetDamage(int baseDmg) const {
    const int increase =
        Mathf::RoundToInt(static_cast<float>(GetIncreaseDmgPct()) / 100.0f * static_cast<float>(baseDmg));
    return increase + baseDmg + GetIncreaseDmgValue() + GetFireDamage() + GetIceDamage() + GetPoisonDamage() +
           GetLightningDamage();
}

int GameCardEquipment::GetBlockPct() const { return Effects.BlockPct; }

int GameCardEquipment::GetMoveSpeedPct() const { return Effects.MoveSpeedPct + SumAffixes(Affix::movspeed_pct); }

// A ranking figure per second, not the damage of a hit. The order matters: passive spells raise
// the sum first, attack speed raises that result, and the cooldown divides it at the end. Without
// a character the spell step is skipped.
int GameCardEquipment::GetDamageForComparison(const std::shared_ptr<LevelCharacter>& chr) const {
    // The elemental sums are already part of GetDamage; ranking counts them a second time.
    int damage =
        GetDamage(Effects.Damage) + GetFireDamage() + GetIceDamage() + GetPoisonDamage() + GetLightningDamage();
    if (chr) {
        for (const auto& spell : chr->Spells) {
            if (!spell || !spell->IsPassive) continue;
            const auto& kinds = spell->RequiredWeaponCategories;
            const bool fits =
                kinds.empty() || std::find(kinds.begin(), kinds.end(), EquipmentSubCategory) != kinds.end();
            for (const auto& effect : spell->Effects) {
                if (!effect || effect->EffectType != GameCardSpell::EffectTypes::IncreaseDamageFactor) continue;
                // Effects compound, since each one works on the damage the previous ones left: two
                // effects of 0.1 take 100 to 110 and then to 121.
                if (fits) damage += Mathf::RoundToInt(effect->Value * static_cast<float>(damage));
            }
        }
    }
    const int attackSpeed = GetAttackSpeedPct();
    // Applies to the damage already raised by spells: 120 at 25 percent becomes 150. A sum of 0 or
    // less changes nothing.
    if (attackSpeed > 0) damage += static_cast<int>(static_cast<float>(damage * attackSpeed) / 100.0f);
    // The fraction is cut off. A weapon without a cooldown is logged and ranks at 0, whereas
    // GetDamagePerSecond divides by 1 in that case.
    if (CooldownForDps > 0.0f) return static_cast<int>(static_cast<float>(damage) / CooldownForDps);
    LogHelper::LogDebug("WARNING! Weapon doesn't have CooldownForDps: " + EnumName(EquipmentType));
    return 0;
}

// Starts from the same sum as GetDamageForComparison, but leaves out passive spells and attack
// speed and keeps the fraction.
float GameCardEquipment::GetDamagePerSecond() const {
    const int damage =
        GetDamage(Effects.Damage) + GetFireDamage() + GetIceDamage() + GetPoisonDamage() + GetLightningDamage();
    return static_cast<float>(damage) / (CooldownForDps > 0.0f ? CooldownForDps : 1.0f);
}

// ---- affix sums ----

int GameCardEquipment::SumAffixes(ZTConsts::EquipmentAffixesTypes type) const {
    // Affixes of one type stack by plain addition, and a type the card lacks gives 0, so the
    // getters below need no check for presence. Null entries are skipped.
    int sum = 0;
    for (const auto& affix : Suffixes)
        if (affix && affix->Type == type) sum += affix->Value;
    return sum;
}

// An element counts as present only when its sum is above 0; an affix with a value of 0 isn't
// enough.
bool GameCardEquipment::HasFireDamage() const { return GetFireDamage() > 0; }
bool GameCardEquipment::HasIceDamage() const { return GetIceDamage() > 0; }
bool GameCardEquipment::HasLightningDamage() const { return GetLightningDamage() > 0; }
bool GameCardEquipment::HasPoisonDamage() const { return GetPoisonDamage() > 0; }

int GameCardEquipment::GetIncreaseDmgPct() const { return SumAffixes(Affix::dmg_pct); }
int GameCardEquipment::GetIncreaseDodgePct() const { return SumAffixes(Affix::dodge_pct); }
int GameCardEquipment::GetIncreaseCritPct() const { return SumAffixes(Affix::crit_pct); }
// A flat amount: GetDamage adds this sum as it is, while the one from GetIncreaseDmgPct scales the
// base damage.
int GameCardEquipment::GetIncreaseDmgValue() const { return SumAffixes(Affix::dmgV_pct); }
int GameCardEquipment::GetAttackSpeedPct() const { return SumAffixes(Affix::atkspeed_pct); }
int GameCardEquipment::GetFireDamage() const { return SumAffixes(Affix::firedmgV_pct); }
int GameCardEquipment::GetLightningDamage() const { return SumAffixes(Affix::lightdmgV_pct); }
int GameCardEquipment::GetIceDamage() const { return SumAffixes(Affix::icedmgV_pct); }
int GameCardEquipment::GetPoisonDamage() const { return SumAffixes(Affix::poisondmgV_pct); }
int GameCardEquipment::GetIncreaseArmorValue() const { return SumAffixes(Affix::armorV_pct); }
int GameCardEquipment::GetIncreaseArmorMagicValue() const { return SumAffixes(Affix::armorV_pct_magic); }
int GameCardEquipment::GetIncreaseMagicAmount() const { return SumAffixes(Affix::manaV); }
int GameCardEquipment::GetIncreaseLifeAmount() const { return SumAffixes(Affix::lifeV); }
int GameCardEquipment::GetIncreaseStatsStrAmount() const { return SumAffixes(Affix::strengthV); }
int GameCardEquipment::GetIncreaseStatsDexAmount() const { return SumAffixes(Affix::dexV); }
int GameCardEquipment::GetIncreaseStatsIntAmount() const { return SumAffixes(Affix::intV); }
int GameCardEquipment::GetIncreaseStatsConAmount() const { return SumAffixes(Affix::conV); }
int GameCardEquipment::GetReduceSpellCooldownPct() const { return SumAffixes(Affix::redmagic_cooldown_pct); }
int GameCardEquipment::GetIncreaseLifeRegenPct() const { return SumAffixes(Affix::liferegen_pct); }
int GameCardEquipment::GetIncreaseManaRegenPct() const { return SumAffixes(Affix::manaregen_pct); }
int GameCardEquipment::GetLifeLeechPct() const { return SumAffixes(Affix::lifeleech); }
int GameCardEquipment::GetManaLeechPct() const { return SumAffixes(Affix::manaleech); }
int GameCardEquipment::GetIncreaseLuckPct() const { return SumAffixes(Affix::luck_pct); }
int GameCardEquipment::GetIncreaseGoldPct() const { return SumAffixes(Affix::gold_pct); }
int GameCardEquipment::GetIncreaseDurabilityPct() const { return SumAffixes(Affix::durability_pct); }
int GameCardEquipment::GetIncreaseSplashPct() const { return SumAffixes(Affix::splash_pct); }

// Chances add up but lengths don't; the longest one wins. Affixes of 5 percent for 1 second and 10
// percent for 2 seconds give 15 percent and 2 seconds. The length is reset first, so it is 0
// without a stun affix, whatever the caller passed in.
int GameCardEquipment::GetIncreaseStunPct(float& effectLength) const {
    effectLength = 0.0f;
    int sum = 0;
    for (const auto& affix : Suffixes) {
        if (!affix || affix->Type != Affix::stun_pct) continue;
        sum += affix->Value;
        effectLength = std::max(effectLength, affix->EffectLength);
    }
    return sum;
}

}  // namespace kvl
