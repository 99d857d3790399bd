#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "data/characters/CharStats.h"
#include "data/characters/StdStats.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/characters/PlayerHeroPart.h"

namespace kvl {

// The player character: a character with experience and levels, unspent points, four attributes raised by
// the player, a face, and the hero's own formulas for health, mana, damage, armour, dodge and critical.
class Hero : public LevelCharacter {
public:
    static constexpr int MaxLevel = 50;
    static constexpr int SpellButtons = 8;

    std::string HeroName;
    int AvailableStatsPoints = 0;
    int AvailableSpellPoints = 0;
    std::shared_ptr<CharStats> Stats;
    std::int64_t CurrentXP = 0;
    std::int64_t StartLevelRequiredXP = 0;  // not saved
    std::int64_t NextLevelRequiredXP = 0;   // not saved
    std::vector<std::shared_ptr<PlayerHeroPart>> HeroParts;

    /// A hero with a new identity, initialised, health and mana full.
    Hero();
    /// Only the base construction, for throw-away heroes.
    explicit Hero(bool light);

    ZTConsts::CharTypes CharType() const override { return ZTConsts::CharTypes::Hero; }
    std::string GetCharacterName() const override { return HeroName; }
    /// The active spells bound to a button, in list order.
    std::vector<std::shared_ptr<GameCardSpell>> GetSpellsCastableInGame() const override;
    void Init() override;
    /// Level and initial level at least 1, then the model data and level bounds.
    void InitStats();
    /// The attributes with the equipment's bonuses.
    StdStats GetCurrentStats() const;

    /// Adds experience and raises the levels it reaches; true when a level was gained.
    bool IncreaseCurrentXP(std::int64_t xp);
    /// One level up: points granted, health and mana refilled.
    void IncreaseLevel();
    /// Percent of the current level done.
    float GetCurrentXpPct() const;

    /// Puts the card in its category's slot when that is empty or forced; a two-handed card clears the shield.
    void EquipItem(const std::shared_ptr<GameCardEquipment>& equip, bool forceEquip);
    /// Empties the slot holding the card; true when it was equipped.
    bool UnequipItem(const std::shared_ptr<GameCardEquipment>& equipment);
    /// Switches between firearm and melee weapon; false when there is no firearm to switch to.
    bool ChangeWeapon();
    /// Learns the spell: replaces a spell of its type in place, else appends it on the first free button.
    void EquipSpell(const std::shared_ptr<GameCardSpell>& spell);
    /// Moves the hero's spell of that type to the button, moving the spell that sat there.
    void ReplaceSpellBinding(const std::shared_ptr<GameCardSpell>& spell, int bindingNum);
    /// Rebuilds every spell card with next-level texts.
    void ReInitSpells();

    int GetCurrentInventorySize(ZTConsts::ItemCardTypes itemType = {}) const;
    bool HasInventorySpace(ZTConsts::ItemCardTypes itemType = {}) const;
    int GetInventorySpace(ZTConsts::ItemCardTypes itemType = {}) const;
    std::string GetSfxFolder() const { return IsFemale ? "HumanFemale1" : "HumanMale1"; }
    /// Makes each equipped card the same object as its copy in the slot's card list.
    void RestoreEquipmentLink(const std::vector<std::shared_ptr<GameCardEquipment>>& slotEquipments);

    float GetRegenHpPerSecond() const override;
    float GetRegenMpPerSecond() const override;
    float GetDodgePct() const override;
    float GetBaseCriticalPct() const override;
    int GetMaxHealthPoints() const override;
    int GetMaxMagicPoints() const override;
    float GetBaseWeaponDamageFactor() const override;
    int GetBaseArmor(ZTConsts::WeaponDamageTypes damageType) const override;
    float GetMoveSpeedModifier(bool) const override { return 1; }
    float GetAttackSpeedModifier() const override { return 1; }

    KVL2_JSON_DERIVED(Hero, LevelCharacter, KVL2_KEY(charTypeName_, "CharType"), KVL2_KEY(HeroName, "nmx"),
                      KVL2_KEY(AvailableStatsPoints, "sptt"), KVL2_KEY(AvailableSpellPoints, "sppt"),
                      KVL2_KEY(Stats, "stts"), KVL2_KEY(CurrentXP, "cxp"), KVL2_KEY(HeroParts, "php"))

private:
    ZTConsts::CharTypes charTypeName_ = ZTConsts::CharTypes::Hero;  // written for readers of the file only
    int FirstFreeButton() const;
    float RegenPerSecond(float base, int equipmentPct, GameCardSpellTypes::EffectTypes effect) const;
};

}  // namespace kvl
