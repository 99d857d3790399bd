#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "data/characters/StdStats.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/EquipmentEffects.h"
#include "rules/cards/GameCard.h"
#include "rules/combat/MeleeStats.h"
#include "rules/combat/RangedStats.h"

namespace kvl {

class CharStats;
class LevelCharacter;

// A weapon, firearm, shield, armour, belt or accessory. Only its identity (type, variant, level,
// rarity, identification, affixes, ammunition) is saved; everything else is copied in from the equipment
// catalogue on every initialisation, so a change of the catalogue changes loaded cards.
class GameCardEquipment : public GameCard {
public:
    // ---- identity, saved ----
    ZTConsts::EquipCardTypes EquipmentType{};
    ZTConsts::EquipRarities Rarity = ZTConsts::EquipRarities::A_EnemyDrop;
    int EquipVariant = 0;       // from 1
    int EquipLevel = 0;         // drives prices and catalogue values
    int EquipInitialLevel = 0;  // the level the card was created with
    bool IsUnidentified = false;

    // ---- catalogue values, rebuilt by InitStatsAndEffect ----
    ZTConsts::EquipCategories EquipmentCategory = ZTConsts::EquipCategories::Weapon;
    ZTConsts::EquipSubCategories EquipmentSubCategory = ZTConsts::EquipSubCategories::None;
    std::string PrefabFolder;
    ZTConsts::Environments EquipEnvironment = ZTConsts::Environments::None;
    ZTConsts::WeaponDamageTypes DamageType = ZTConsts::WeaponDamageTypes::None;
    ZTConsts::WeaponProficiencyCategories ProfiencyCategory = ZTConsts::WeaponProficiencyCategories::None;
    bool IsUnarmed = false;
    int Rating = 0;  // no rule sets or reads it
    std::string ModularPartName;
    int ModularPartVariant = 0;
    std::string AnimationCategory;
    int AttackOptions = 0;
    bool IsCharAttack = false;
    bool UseCombatMode = false;
    bool IsTwoHanded = false;  // excludes a shield
    bool IsNotPurchasable = false;
    bool IsNotDroppable = false;
    bool IsUnlockedOnEnemyKilled = false;
    int TotalVariants = 0;
    int MaxPurchasableVariants = 0;  // variants 1 to this are sold normally; the rest are special
    float CostFactor = 0;
    float DmgFactor = 0;
    float DmgToVehicles = 0;
    float ArmorFactor = 0;
    int IncreaseInventoryPerLevel = 0;
    float MaxAffixesPerLevel = 0;
    float CooldownForDps = 0;  // seconds between attacks, for the damage-per-second figure
    StdStats RequiredStats;
    ::kvl::RangedStats RangedStats;
    ::kvl::MeleeStats MeleeStats;
    EquipmentEffects Effects;

    // ---- set by the card rules, saved ----
    int SuffixesSlots = 0;
    std::vector<std::shared_ptr<EquipmentAffix>> Suffixes;  // in order of arrival
    int CurrentAmmo = 0;                                    // rounds left in the clip
    bool FirstTimeInitialized = false;                      // guards CurrentAmmo

    // ---- catalogue values again ----
    std::vector<int> VariantsLevels;          // hero level at which each normal variant becomes available
    std::vector<int> SpecialsVariantsLevels;  // the same for the special variants; empty when the type has none

    bool IsEquipped = false;  // marks the card as worn in lists; never saved

    /// Only the card id: the JSON reader fills the saved members, then Init rebuilds the rest.
    GameCardEquipment();
    /// A new identified-or-not card of the type, initialised from the catalogue, with no affixes.
    explicit GameCardEquipment(ZTConsts::EquipCardTypes type, int variant = 1, int level = 1,
                               ZTConsts::EquipRarities rarity = ZTConsts::EquipRarities::B_ShopNormalGoldOnly,
                               bool unidentified = false);

    // ---- initialisation ----
    /// Rebuilds the catalogue values, sets the name and, on the first initialisation only, fills the clip.
    void Init();
    /// Fresh sub-records, prices 0, the weapon and armour tables, then Init of every affix. Saved affixes stay.
    void InitStatsAndEffect();
    /// Replaces the affixes by an empty list with affixesSlots slots and has the catalogue roll
    /// min(affixesToAssign, affixesSlots) of them.
    void InitAffixes(int affixesSlots, int affixesToAssign);
    /// Fills the clip.
    void InitFirstTime();
    /// One level up, then the catalogue values again.
    void IncreaseLevel();

    // ---- texts ----
    /// The variant's entry in the card texts; the type's name when the variant has none.
    std::string GetCardName() const;
    /// The empty string: equipment has no description.
    std::string GetCardDescription() const;
    /// The type's name, under which the icon is found.
    std::string GetImageFileNameNoPath() const override;

    // ---- prices ----
    /// Gold price by rarity, with 5 % more per affix slot and the affixes' own prices.
    int GetGoldCost() const override;
    /// Kelvar price by rarity; at least 1 where the rarity is priced in kelvars at all.
    int GetKelvarsCost() const override;
    /// Gem price: only the enemy-unlocked rarity costs gems.
    int GetGemsCost() const override;
    /// Gold yielded by disassembling the card with its current affixes.
    int GetDisassembleGold() const;
    /// Kelvars yielded by disassembling the card with its current affixes.
    int GetDisassembleKelvars() const;

    // ---- kind and slots ----
    /// Affix slots not taken.
    int AvailableSlots() const;
    /// Sort order by category: weapons, firearms, shields, then everything else as equals; 0 for null.
    int CompareTo(const GameCardEquipment* other) const;
    int CompareTo(const std::shared_ptr<GameCardEquipment>& other) const { return CompareTo(other.get()); }
    /// Number of special variants.
    int SpecialVariants() const;
    /// Whether the card has the enemy-unlocked rarity.
    bool IsSpecialVariant() const;
    bool IsBow() const;
    bool IsFirearm() const;
    bool IsWeaponOrFirearm() const;
    /// Whether the card has a projectile.
    bool IsRanged() const;
    /// Whether the stats meet every required attribute.
    bool IsEquippableBy(const CharStats& stats) const;
    /// The level the character's formulas scale by.
    int GetEquipLevelForFactors() const;

    // ---- combat figures ----
    float GetRangedAttackDistance() const;
    float GetMeleeAttackDistance() const;
    /// Degrees of the melee arc: the splash angle (140 by default) when the card splashes, else 40.
    float GetMeleeAttackAngle(float& splashFactor) const;
    int GetArmor() const;
    /// Magic armour: affixes only, equipment has no base magic armour.
    int GetMagicArmor() const;
    /// Damage of one hit before the character's factors.
    int GetDamage() const;
    /// Damage of one hit on the given base damage: percentage (halves to even), flat and elemental affixes.
    int GetDamage(int baseDmg) const;
    int GetBlockPct() const;
    int GetMoveSpeedPct() const;
    /// Damage that ranks weapons for the character: passive damage spells, attack speed, per second.
    int GetDamageForComparison(const std::shared_ptr<LevelCharacter>& chr) const;
    /// Damage per second shown to the player.
    float GetDamagePerSecond() const;

    // ---- affix sums ----
    bool HasFireDamage() const;
    bool HasIceDamage() const;
    bool HasLightningDamage() const;
    bool HasPoisonDamage() const;
    int GetIncreaseDmgPct() const;
    int GetIncreaseDodgePct() const;
    int GetIncreaseCritPct() const;
    int GetIncreaseDmgValue() const;
    int GetAttackSpeedPct() const;
    int GetFireDamage() const;
    int GetLightningDamage() const;
    int GetIceDamage() const;
    int GetPoisonDamage() const;
    int GetIncreaseArmorValue() const;
    int GetIncreaseArmorMagicValue() const;
    int GetIncreaseMagicAmount() const;
    int GetIncreaseLifeAmount() const;
    int GetIncreaseStatsStrAmount() const;
    int GetIncreaseStatsDexAmount() const;
    int GetIncreaseStatsIntAmount() const;
    int GetIncreaseStatsConAmount() const;
    int GetReduceSpellCooldownPct() const;
    int GetIncreaseLifeRegenPct() const;
    int GetIncreaseManaRegenPct() const;
    int GetLifeLeechPct() const;
    int GetManaLeechPct() const;
    int GetIncreaseLuckPct() const;
    int GetIncreaseGoldPct() const;
    int GetIncreaseDurabilityPct() const;
    /// The stun chance; effectLength gets the longest stun among the affixes (0 when none).
    int GetIncreaseStunPct(float& effectLength) const;
    int GetIncreaseSplashPct() const;

    // Saved: the identity, affix slots, affixes and ammunition. The catalogue values are listed as ignored so
    // that the developer tools still see them; the sub-records are rebuilt and never listed.
    KVL2_JSON_DERIVED(GameCardEquipment, GameCard, KVL2_KEY(EquipmentType, "et"), KVL2_KEY(Rarity, "rrt"),
                      KVL2_KEY(EquipVariant, "vn"), KVL2_KEY(EquipLevel, "vl"), KVL2_KEY(EquipInitialLevel, "ml"),
                      KVL2_KEY(IsUnidentified, "ii"), KVL2_IGNORE(EquipmentCategory), KVL2_IGNORE(EquipmentSubCategory),
                      KVL2_IGNORE(PrefabFolder), KVL2_IGNORE(EquipEnvironment), KVL2_IGNORE(DamageType),
                      KVL2_IGNORE(ProfiencyCategory), KVL2_IGNORE(IsUnarmed), KVL2_IGNORE(Rating),
                      KVL2_IGNORE(ModularPartName), KVL2_IGNORE(ModularPartVariant), KVL2_IGNORE(AnimationCategory),
                      KVL2_IGNORE(AttackOptions), KVL2_IGNORE(IsCharAttack), KVL2_IGNORE(UseCombatMode),
                      KVL2_IGNORE(IsTwoHanded), KVL2_IGNORE(IsNotPurchasable), KVL2_IGNORE(IsNotDroppable),
                      KVL2_IGNORE(IsUnlockedOnEnemyKilled), KVL2_IGNORE(TotalVariants),
                      KVL2_IGNORE(MaxPurchasableVariants), KVL2_IGNORE(CostFactor), KVL2_IGNORE(DmgFactor),
                      KVL2_IGNORE(DmgToVehicles), KVL2_IGNORE(ArmorFactor), KVL2_IGNORE(IncreaseInventoryPerLevel),
                      KVL2_IGNORE(MaxAffixesPerLevel), KVL2_IGNORE(CooldownForDps), KVL2_KEY(SuffixesSlots, "ff"),
                      KVL2_KEY(Suffixes, "esf"), KVL2_KEY(CurrentAmmo, "cm"), KVL2_KEY(FirstTimeInitialized, "iz"),
                      KVL2_IGNORE(VariantsLevels), KVL2_IGNORE(SpecialsVariantsLevels), KVL2_IGNORE(IsEquipped))

private:
    int SumAffixes(ZTConsts::EquipmentAffixesTypes type) const;
    /// The card the disassembly prices are read from: same type, variant, level and the current affixes,
    /// no affix slots; the enemy-unlocked rarity is priced as the special kelvar rarity.
    GameCardEquipment DisassemblyCard() const;
};

}  // namespace kvl
