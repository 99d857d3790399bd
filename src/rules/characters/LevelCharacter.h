#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/CharEquipmentSlots.h"

namespace kvl {

// The rules state of every character: identity, level, life, mana, regeneration, equipment, spells and
// active effects. Every combat value is recomputed from the equipment, spells and effects on each call;
// only the regeneration rates are cached (InitGameCharacterStats), so a change of them takes effect there.
class LevelCharacter {
public:
    // ---- model data, set by the catalogues, not saved ----
    ZTConsts::CharacterControllers ControllerType{};
    std::string Name;
    std::string CharDialogueCode;
    std::string PrefabFolder;
    std::string PrefabName;
    bool AllPrefabsInSameFolder = false;
    bool UseCustomAnimations = false;
    bool IsPolygonModel = false;
    float SkeletonScale = 0;

    // ---- saved state ----
    std::string CharId;        // a GUID given at construction and kept for life
    std::string EvokerCharId;  // the summoner's CharId; empty for a character nobody summoned
    ZTConsts::CharStatuses Status = ZTConsts::CharStatuses::Normal;
    int CharLevel = 0;
    int InitialLevel = 0;
    bool IsFemale = false;
    int HPCurrent = 0;
    int MPCurrent = 0;
    float VisualScale = 0;
    std::shared_ptr<CharEquipmentSlots> EquipmentSlots;
    bool IsUsingFirearm = false;  // not saved
    std::vector<std::shared_ptr<GameCardItem>> ItemEffects;
    std::vector<std::shared_ptr<GameCardSpellEffect>> SpellEffects;  // in order of arrival
    std::vector<std::shared_ptr<GameCardSpell>> Spells;
    bool IsPassiveInvulnerable = false;  // not saved
    bool IsInvincible = false;           // not saved

    /// A new identity, Normal status, empty lists and slots.
    LevelCharacter();
    virtual ~LevelCharacter() = default;
    LevelCharacter(const LevelCharacter&) = default;
    LevelCharacter& operator=(const LevelCharacter&) = default;

    /// Same character: equal CharId.
    bool Equals(const LevelCharacter* other) const;
    /// Hash of the CharId.
    std::size_t GetHashCode() const;

    virtual ZTConsts::CharTypes CharType() const = 0;
    virtual std::string GetCharacterName() const = 0;
    virtual std::vector<std::shared_ptr<GameCardSpell>> GetSpellsCastableInGame() const = 0;

    /// Derives the runtime state of a new or freshly loaded character.
    virtual void Init();
    /// Normal status, full health and mana, melee weapon, no active effects, spells ready.
    virtual void InitForNewGame();
    /// Empties the regeneration buffers and caches the rates (x20 in a base location).
    void InitGameCharacterStats();
    /// Whether the character is alive.
    bool IsPlaying() const { return Status == ZTConsts::CharStatuses::Normal; }

    // ---- health and mana ----
    /// Takes the amount off (a negative amount heals without cap); true only on the hit that kills.
    virtual bool RemoveHealthPoints(int amount);
    /// Mana falls by the amount, not below 0.
    void RemoveMagicPoints(int amount);
    /// Adds, then caps at the maximum.
    void IncreaseCurrentHealthPoints(int points);
    /// Adds, then caps at the maximum.
    void IncreaseCurrentMagicPoints(int points);
    /// Current health as a percentage of the maximum; 0 when the maximum is not positive.
    float GetCurrentHealthPct() const;
    /// Current mana as a percentage of the maximum; 0 when the maximum is not positive.
    float GetCurrentMagicPct() const;
    /// Lets invincibility and absorb shields eat an incoming damage amount in place.
    virtual void AbsorbeDamage(int& value);

    // ---- regeneration ----
    /// The running scene's answer to whether the characters rest in a base location (none: they do not). The
    /// scene side sets it once; it reads the scene of the moment, so nothing here outlives a game.
    static void SetBaseLocationQuery(bool (*query)()) { baseLocationQuery_ = query; }
    /// Per-frame regeneration of a living character; health waits one second after the last damage.
    virtual void UpdateCharacterRegen(float deltaTime);
    void PerformCharacterRegenHp(float deltaTime);
    void PerformCharacterRegenMp(float deltaTime);
    virtual float GetRegenHpPerSecond() const = 0;
    virtual float GetRegenMpPerSecond() const = 0;

    // ---- spells and effects ----
    /// Adds a copy of the effect unless one of its type is active (which it may restart); true when added.
    bool AddSpellEffect(const std::shared_ptr<GameCardSpell>& spell,
                        const std::shared_ptr<GameCardSpellEffect>& originalEffect,
                        std::shared_ptr<GameCardSpellEffect>& effect);
    /// Ages the active effects and removes the expired ones and the emptied shields.
    void UpdateSpellEffects(float deltaTime);
    /// Marks the effect removed and takes it out of the active list.
    void RemoveSpellEffect(const std::shared_ptr<GameCardSpellEffect>& effect);
    /// Removes every active effect, marking each removed.
    void ClearSpellsEffectsOnDeath();
    bool HasSpellEffectByType(GameCardSpellTypes::EffectTypes type) const;
    bool IsStunned() const;
    bool IsFrozen() const;
    /// Counts every spell's cooldown down to 0.
    void UpdateSpellCooldowns(float deltaTime);
    /// Multiplier of spell cooldowns: 1 less the cooldown affixes, at least 0.25.
    float GetSpellCooldownFactor() const;

    // ---- equipment ----
    /// The held card: the firearm while IsUsingFirearm, else the melee weapon; a new unarmed card when empty.
    std::shared_ptr<GameCardEquipment> Weapon() const;
    /// The melee weapon, or a new unarmed card when the slot is empty.
    std::shared_ptr<GameCardEquipment> PrimaryWeapon() const;
    /// The card of the Firearm slot, or null.
    virtual std::shared_ptr<GameCardEquipment> Firearm() const;
    /// The card of the Shield slot, or null.
    std::shared_ptr<GameCardEquipment> Shield() const;
    /// The card of the slot, or null.
    std::shared_ptr<GameCardEquipment> GetCurrentEquipment(ZTConsts::EquipCategories slot) const;
    /// The non-empty equipped cards, a new list.
    std::vector<std::shared_ptr<GameCardEquipment>> GetEquipments() const;
    /// A new bare-hands card at the character's level.
    std::shared_ptr<GameCardEquipment> GetUnarmedWeapon() const;
    ZTConsts::WeaponDamageTypes GetCurrentWeaponDamageType() const;
    float GetCurrentDamageToVehicles() const;
    ZTConsts::CameraShakeStrength GetWeaponCameraShakeStrength() const;
    bool IsWeaponCameraShakeOnStart() const;
    bool IsWeaponCameraShakeSkipOnHit() const;

    // ---- current combat values ----
    int GetCurrentDamage(bool excludeActiveSpells) const;
    int GetCurrentAvgDamage(bool excludeActiveSpells) const { return GetCurrentDamage(excludeActiveSpells); }
    float GetCurrentDamagePerSecond(bool excludeActiveSpells) const;
    /// Damage of a damaging spell effect; ignores active damage buffs.
    int GetSpellWeaponDamage(float spellDamagefactor) const;
    int GetCurrentArmor(ZTConsts::WeaponDamageTypes damageType, bool excludeActiveSpells) const;
    /// Fraction of damage removed by armour, at most 0.9.
    float GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes damageType) const;
    float GetCurrentDamageTakenIncrease() const;
    /// Percent 0 to 90.
    int GetCriticalPct() const;
    int GetBlockPct() const;
    float GetLifeLeechFactor() const;
    float GetManaLeechFactor() const;
    /// 1 plus the gold affixes.
    float GetCurrentGoldFactor() const;
    /// The luck affixes as a fraction (no 1 added).
    float GetCurrentLuckFactor() const;
    /// Percent chance to stun; length receives the longest stun of the cards that give one.
    int GetAttackStunPct(float& length) const;
    float GetMoveSpeedFactor(bool forAnimation) const;
    float GetAttackSpeedFactor() const;
    float GetAttackCooldown(float animationLength, float lockFactor) const;

    virtual float GetDodgePct() const { return 0; }
    virtual float GetBaseCriticalPct() const { return 0; }
    float GetMissPct() const { return 0; }
    float GetWalkSpeed() const { return GetMoveSpeedFactor(false); }
    virtual float GetRunSpeed() const;
    virtual int GetMaxHealthPoints() const = 0;
    virtual int GetMaxMagicPoints() const = 0;
    virtual float GetBaseWeaponDamageFactor() const = 0;
    virtual int GetBaseArmor(ZTConsts::WeaponDamageTypes damageType) const = 0;
    virtual float GetMoveSpeedModifier(bool forAnimation) const = 0;
    virtual float GetAttackSpeedModifier() const = 0;

    // ---- bow abilities ----
    /// Arrows of an active multi-shot toggle after paying its mana (damageFactor takes its value); else 0.
    int GetAndUseMultiShotArrows(float& damageFactor);
    /// The active on-hit ranger spell while holding a bow, or null.
    std::shared_ptr<GameCardSpell> GetRangerHitEffect() const;
    /// A casting copy of the ranger spell after paying its mana, or null.
    std::shared_ptr<GameCardSpell> GetAndUseRangerAbilities();
    /// Sets the held weapon's projectile for the ranger spell (the standard arrow without one).
    void UpdateProjectileType(const std::shared_ptr<GameCardSpell>& rangerHitSpell);

    KVL2_JSON_RECORD(LevelCharacter, KVL2_KEY(CharId, "cid"), KVL2_KEY(EvokerCharId, "eci"), KVL2_KEY(Status, "sts"),
                     KVL2_KEY(CharLevel, "chl"), KVL2_KEY(InitialLevel, "cil"), KVL2_KEY(IsFemale, "fmf"),
                     KVL2_KEY(HPCurrent, "cuhpp"), KVL2_KEY(MPCurrent, "cumpp"), KVL2_KEY(VisualScale, "sc"),
                     KVL2_KEY(EquipmentSlots, "eqsss"), KVL2_KEY(ItemEffects, "itef"), KVL2_KEY(SpellEffects, "spef"),
                     KVL2_KEY(Spells, "sps"))

protected:
    /// The sum of a card figure (an accessor such as &GameCardEquipment::GetArmor) over the equipped cards.
    template <typename Accessor>
    int SumOverEquipment(Accessor accessor) const {
        int sum = 0;
        if (!EquipmentSlots) return sum;
        for (const auto& card : EquipmentSlots->GetAsList()) sum += std::invoke(accessor, *card);
        return sum;
    }
    /// The sum of the values of the active effects of the type.
    float SumActiveEffects(GameCardSpellTypes::EffectTypes type) const;

    float hpRegenBuffer_ = 0;
    float mpRegenBuffer_ = 0;
    float hpRegenPerSecond_ = 0;
    float mpRegenPerSecond_ = 0;
    float regenHpTimeBuffer_ = 0;  // seconds since the last loss of health

private:
    static inline bool (*baseLocationQuery_)() = nullptr;
    const GameCardSpellEffect* FirstActiveEffect(GameCardSpellTypes::EffectTypes type) const;
};

/// Same object or equal CharId; false when exactly one side is null.
bool SameCharacter(const LevelCharacter* a, const LevelCharacter* b);

}  // namespace kvl
