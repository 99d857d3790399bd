#pragma once

// The equipment catalogue: weapon and armour tables, equippability and variant pickers, affix rolls and
// compatibility, merchant and drop stock. Built-in tables are switches over the enumerations; every call
// builds anew and keeps nothing.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"

namespace kvl {

class GameCardEquipment;
class EquipmentAffix;
class CharStats;
class LevelCharacter;

class GameCardEquipmentHelper {
public:
    GameCardEquipmentHelper() = delete;

    // ==== weapons, armour, equippability and variant pickers ====

    // ---- weapon and armour tables ----

    /// Writes the weapon-table values of the card's type at its level (animation set, era, category, flags,
    /// variant counts and levels, factors, reach, projectile, burst, shake, required attribute), then its
    /// base damage and, for shields, block and armour. The card must hold the fresh sub-records of
    /// GameCardEquipment::InitStatsAndEffect; types without a weapon row only get the closing steps.
    static void InitWeapon(GameCardEquipment& card);
    /// Writes the armour-table values of the card's type (model part by variant, slot, factors, required
    /// attribute, variant levels), then its armour, inventory bonus and affix capacity. Types without an armour
    /// row only get the closing steps.
    static void InitArmor(GameCardEquipment& card);
    /// The attribute a card of the level requires for the factor k: 10 + (level - 1) * k in single precision,
    /// halves away from zero.
    static int GetRequiredAttributeValue(int equipLevel, float factor);

    // ---- body-part index maps of the hero's modular model (0: no matching part) ----

    /// The upper-arm part shown with a torso part.
    static int GetArmIndexByTorso(int index);
    /// The knee part shown with a hips part.
    static int GetKneeIndexByHips(int index);
    /// The hand part shown with a lower-arm part.
    static int GetHandIndexByLowerArm(int index);

    // ---- equippability and variant pickers ----

    /// Whether the hero may wear the type's variant at the equipment level: the low fantasy and western variants
    /// always, belts and rings by level, attribute-bound types by level and attribute, everything else always.
    static bool IsEquippable(ZTConsts::EquipCardTypes equipType, int variant, int equipLevel, int heroLevel,
                             const CharStats& stats);
    /// The level of the weapons a character carries: its own level.
    static int GetCharacterWeaponLevel(const LevelCharacter& chr);
    /// Whether any character may carry the type in any variant.
    static bool CanUseAnyVariant(ZTConsts::EquipCardTypes equipType);
    /// The highest variant whose level has been reached; a random variant when the type has no variant levels
    /// or the level is below all of them.
    static int GetEquipmentVariantByEquipmentLevel(ZTConsts::EquipCardTypes equipType, int level);
    /// 1 for a type with fewer than two variants, else a variant from 1 to its variant count (one draw).
    static int GetEquipmentVariantRandom(ZTConsts::EquipCardTypes equipType);
    /// The type's variant count (0 for armour).
    static int GetEquipmentTotalVariantsCount(ZTConsts::EquipCardTypes equipType);
    /// Whether the holder's hand is turned to the weapon: any card but a pistol; false for null.
    static bool WeaponHasIKRotation(const GameCardEquipment* weapon);
    static bool WeaponHasIKRotation(const std::shared_ptr<GameCardEquipment>& weapon) {
        return WeaponHasIKRotation(weapon.get());
    }

    // ==== end of weapons, armour, equippability and variant pickers ====

    // ==== affixes, compatibility and stock ====

    // ---- what the affix roll and the stock read of the running game ----

    // The hero and the owned cards are the current save slot's, and an era's goods are on sale once the
    // slot's quest progress opens the era. Merchant cards get their affixes from the rarity rule
    // (CardsHelper::PrepareEquipmentAffixesByRarity) unless this reader stands in for it, which lets a test
    // watch which cards the stock hands out without the rule's own draws.
    struct GameStateView {
        std::function<void(const std::shared_ptr<GameCardEquipment>&)> PrepareEquipmentAffixesByRarity;
    };
    /// The reader in use; unset in the game.
    static inline GameStateView GameState;

    // ---- affix rolls and prices ----

    // One affix type as the roll sees it: its group and its value strings by tier ("min;max" or
    // "min;max;seconds", or a fixed integer), scaled by ValuePct before the draw.
    struct TmpAff {
        ZTConsts::EquipmentAffixesTypes Type = ZTConsts::EquipmentAffixesTypes::none;
        std::string Group;
        float ValuePct = 1.0f;
        std::array<std::string, 6> Values;

        /// Stores the four values.
        TmpAff(ZTConsts::EquipmentAffixesTypes type, std::string group, float valuePct,
               std::array<std::string, 6> values);
    };

    /// Replaces the card's affixes with min(affixesToAssign, affixesSlots) new ones of one value tier drawn by
    /// the hero's level, never two of a type or of a group, and sets its slot count; nothing without a hero.
    static void InitEquipmentAffixes(GameCardEquipment& equip, int affixesSlots, int affixesToAssign);
    /// The exclusive group of an affix type: "dmg", "eledmg", "leech", or empty.
    static std::string GetAffixGroup(ZTConsts::EquipmentAffixesTypes affixType);
    /// The gold price of one affix of the type at a value tier (0 for tier 0).
    static int GetAffixGoldCost(ZTConsts::EquipmentAffixesTypes affixType, int affixLevel);

    // ---- affix compatibility ----

    /// The affix types the card's kind may carry, in roll order; empty for a kind that carries none.
    static std::vector<ZTConsts::EquipmentAffixesTypes> GetAffixTypesByEquipment(const GameCardEquipment& equip);
    /// Whether the affix may be added to the card; when not, exactly one flag tells why. Free slots are the
    /// caller's to check.
    static bool IsAffixCompatible(const GameCardEquipment& weapon, const EquipmentAffix& affix, bool& incompabileType,
                                  bool& hasSameGroup, bool& hasSameAffix);

    // ---- merchant and drop stock ----

    /// One base card per purchasable weapon type of the open eras, of one era unless the filter is None.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetPurchasableWeaponsList(
        ZTConsts::Environments filterEnvironment);
    /// A merchant's weapon cards: the normal stock, then the special stock, of GetPurchasableWeaponsList.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetPurchasableWeaponCards(
        ZTConsts::Environments filterEnvironment);
    /// One base card per purchasable armour type.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetPurchasableArmorList();
    /// A merchant's armour cards: the normal stock, then the special stock, of GetPurchasableArmorList.
    static std::vector<std::shared_ptr<GameCardEquipment>> GetPurchasableArmorCards();
    /// Appends the stock cards of the base cards: the variants the hero could wear (attributes scaled by
    /// dropStatsFactor when above 0), at card levels by rarity; merchant cards (factor 0) get their affixes.
    /// Throws std::runtime_error for a base card whose variant levels do not fit its variant counts.
    static void AddPurchasableEquipmentVariants(std::vector<std::shared_ptr<GameCardEquipment>>& equips,
                                                const std::vector<std::shared_ptr<GameCardEquipment>>& baseEquips,
                                                bool isSpecialEquips, bool isArmors, float dropStatsFactor);

    // ==== end of affixes, compatibility and stock ====
};

}  // namespace kvl
