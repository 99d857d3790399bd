#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCard.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "rules/cards/GameCardSpellTypes.h"
#include "rules/characters/EnemySpellStats.h"
#include "rules/combat/ProjectileStats.h"

namespace kvl {

// A spell a character knows: a hero skill of the spell tree or an enemy's spell. Only its type, level and
// button are saved; everything else is rebuilt from the spell catalogue at the card's level whenever the
// card is initialised, so a change of the catalogue changes loaded cards.
class GameCardSpell : public GameCard, public GameCardSpellTypes {
public:
    // ---- identity, saved ----
    ZTConsts::SpellCardTypes SpellType{};
    int SpellLevel = 0;     // from 1
    int ButtonBinding = 0;  // action button 1 to 8; 0 or less when unbound

    // ---- play state ----
    float CurrentCooldown = 0;  // 0 or less: ready
    float DisplayCooldownTime = 0;
    bool IsToggleActive = false;

    // ---- catalogue values, rebuilt by InitStatsAndEffect ----
    ZTConsts::SpellCategories SpellCategory = ZTConsts::SpellCategories::combat;
    bool IsPassive = false;
    bool IsToggle = false;
    int MaxSpellLevel = 0;
    int IncreaseEveryCharLevels = 0;  // hero levels between two spell levels
    int TreeRow = 0;
    int TreeCol = 0;
    bool IgnoreDependency = false;                                       // learnable without the spell above
    std::vector<ZTConsts::EquipSubCategories> RequiredWeaponCategories;  // empty means any weapon
    std::string CasterAnimation;
    float CasterAnimationTargetLength = 0;
    float CasterExtraLockTime = 0;
    float CasterEffectsDelayFactor = 0;
    ZTConsts::CameraShakeStrength CastCameraShake = ZTConsts::CameraShakeStrength::none;
    std::vector<GameCardSpellParticle> CasterEffects;
    ::kvl::ProjectileStats ProjectileStats;  // ProjectileType empty when the spell has no projectile
    int MagicCost = 0;
    float CooldownTime = 0;  // seconds
    std::string ToggleGroup;
    std::string SfxImmediate;
    std::string SfxCast;
    bool PlaySfxAttackOnCast = false;
    std::string SfxOnColliderActivated;
    int MinHeroLevel = 0;                                       // hero level needed for this spell level
    std::vector<std::shared_ptr<GameCardSpellEffect>> Effects;  // in catalogue order

    // ---- screens and casting ----
    bool IsEquipped = false;
    float AILastCastTime = 0;
    float CasterAnimationLength = 0;
    std::shared_ptr<::kvl::EnemySpellStats> EnemySpellStats;  // null for hero spells
    SpellTargets AITarget = SpellTargets::Self;
    float AIDistance = 0;
    bool ForceExplosionOnExpiration = false;

    /// Only the card id: the JSON reader fills the saved members, then Init rebuilds the rest.
    GameCardSpell() = default;
    /// A card of the type and level with the next level's description prepared.
    GameCardSpell(ZTConsts::SpellCardTypes type, int level);
    /// A card of the type and level.
    GameCardSpell(ZTConsts::SpellCardTypes type, int level, bool loadNextSpellDesc);
    /// An enemy's card of the type and level with its casting chances.
    GameCardSpell(ZTConsts::SpellCardTypes type, int level, std::shared_ptr<::kvl::EnemySpellStats> enemyStats);
    /// A card of the type and level with the given casting chances (null for none), built from the catalogue.
    GameCardSpell(ZTConsts::SpellCardTypes type, int level, bool loadNextSpellDesc,
                  std::shared_ptr<::kvl::EnemySpellStats> enemyStats);

    /// Rebuilds the card from the catalogue at its current level.
    void Init(bool loadNextSpellDesc);
    /// Resets the catalogue fields, then fills them and the texts from the catalogue; identity, button and
    /// cooldown stay.
    void InitStatsAndEffect(bool loadNextSpellDesc);
    /// Switches the toggle off and clears the cooldown.
    void InitForNewGame();

    /// The spell type's name, under which the icon is found.
    std::string GetImageFileNameNoPath() const override;
    /// Whether other is a spell card of the same type (level, button and id do not matter).
    bool Equals(const GameCard* other) const override;

    /// A new card of the same type, level and casting chances, unbound and ready.
    std::shared_ptr<GameCardSpell> CloneForCasting() const;

    /// Whether the caster can cast it now: ready, enough mana and, when kinds are required, a weapon of one.
    /// The caster is any character record with MPCurrent and its current Weapon card.
    template <typename Caster>
    bool IsCastable(const Caster& caster) const {
        if (CurrentCooldown > 0 || caster.MPCurrent < MagicCost) return false;
        if (RequiredWeaponCategories.empty()) return true;
        if (!caster.Weapon) return false;
        return std::find(RequiredWeaponCategories.begin(), RequiredWeaponCategories.end(),
                         caster.Weapon->EquipmentSubCategory) != RequiredWeaponCategories.end();
    }
    /// Whether the caster's mana pays for one cast (always when the spell costs none).
    template <typename Caster>
    bool HasMagicToCast(const Caster& caster) const {
        return MagicCost == 0 || caster.MPCurrent >= MagicCost;
    }

    /// The first effect, or null for a spell without effects.
    std::shared_ptr<GameCardSpellEffect> MainEffect() const;
    /// The first effect that fires on hitting a target, or null.
    std::shared_ptr<GameCardSpellEffect> MainHitEffect() const;
    /// Whether some effect wakes the characters it strikes.
    bool WakeUpTargets() const;
    /// The sum of the defence factors of the spell's effects.
    float GetIncreaseDefenseFactor() const;
    /// The weapon kinds needed to cast, as names joined by ", "; empty when any weapon will do.
    std::string GetRequiredWeaponCategoriesDesc() const;

    KVL2_JSON_DERIVED(GameCardSpell, GameCard, KVL2_KEY(SpellType, "st"), KVL2_KEY(SpellLevel, "sl"),
                      KVL2_KEY(ButtonBinding, "bb"), KVL2_IGNORE(IsPassive))
};

}  // namespace kvl
