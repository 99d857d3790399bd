#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saves/JsonMembers.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

// Every character that is not the hero: enemies, guards, bystanders and, through Ally, the hero's
// companions. Type, variant, grade and level pick its build from the enemy catalogue; the look it draws
// there (model, sex, voice, size, behaviour) and its default weapons are chosen once and kept.
class Enemy : public LevelCharacter {
public:
    ZTConsts::CharacterTypes Type{};
    ZTConsts::CharacterVariants CharVariant{};
    ZTConsts::CharacterGrades CharGrade{};
    ZTConsts::CharacterBehaviours CharBehaviour{};
    ZTConsts::CharacterBehaviours OriginalBehaviour{};
    std::string IsVisualInitialized;   // "Y" once the look was chosen
    std::string IsWeaponsInitialized;  // "Y" once the default weapon and shield were chosen
    std::string CurrentModel;
    std::string CurrentTextureSuffix;
    std::vector<std::string> CurrentAccessories;
    std::string SfxFolder;

    // ---- not saved ----
    ZTConsts::Environments Environment{};
    std::shared_ptr<CharBuildStats> BuildStats;
    bool IsSpawnedAsGuard = false;
    float BaseDamageFactor = 0;
    int BaseArmor = 0;
    int BaseHPMax = 0;
    float BaseHPRegenPerSecond = 0;

    /// Only the base construction; the file reader fills the rest, then Init runs.
    Enemy();
    /// A ready character with full health and mana; a random variant is drawn first.
    Enemy(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant, ZTConsts::CharacterGrades charGrade,
          int charLevel);

    ZTConsts::CharTypes CharType() const override { return ZTConsts::CharTypes::Enemy; }
    std::string GetCharacterName() const override;
    /// The spells that are not passive.
    std::vector<std::shared_ptr<GameCardSpell>> GetSpellsCastableInGame() const override;
    /// A fresh build record, the base initialisation, then InitStats.
    void Init() override;
    /// Init, then health and mana to their maxima.
    void InitFirstTime();
    /// The enemy's own weapon, firearm or not.
    std::shared_ptr<GameCardEquipment> Firearm() const override { return Weapon(); }

    float GetRegenHpPerSecond() const override { return BaseHPRegenPerSecond; }
    float GetRegenMpPerSecond() const override { return 0; }
    int GetMaxHealthPoints() const override { return BaseHPMax; }
    int GetMaxMagicPoints() const override { return ZTConsts::CharParams::AlliesFixedMagicPoints; }
    float GetBaseWeaponDamageFactor() const override { return BaseDamageFactor; }
    int GetBaseArmor(ZTConsts::WeaponDamageTypes) const override { return BaseArmor; }
    float GetMoveSpeedModifier(bool forAnimation) const override;
    float GetAttackSpeedModifier() const override;

    /// Whether the build makes the character a guard.
    virtual bool IsSpecialTypeGuard() const;
    /// Level at least 1, the catalogue's build and level values, then the default equipment.
    virtual void InitStats();
    /// Draws the default weapon and shield, once per character.
    virtual void InitDefaultEquipment();

    // The table without the kind marker, which allies do not write.
    static constexpr auto EnemyMembers() {
        using JsonSelf = Enemy;
        return std::tuple{KVL2_KEY(Type, "t"),
                          KVL2_KEY(CharVariant, "v"),
                          KVL2_KEY(CharGrade, "g"),
                          KVL2_KEY(CharBehaviour, "b"),
                          KVL2_KEY(OriginalBehaviour, "ob"),
                          KVL2_KEY(IsVisualInitialized, "q"),
                          KVL2_KEY(IsWeaponsInitialized, "r"),
                          KVL2_KEY(CurrentModel, "m"),
                          KVL2_KEY(CurrentTextureSuffix, "x"),
                          KVL2_KEY(CurrentAccessories, "c"),
                          KVL2_KEY(SfxFolder, "sf")};
    }
    using JsonSelf = Enemy;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(LevelCharacter::JsonMembers(), std::tuple{KVL2_KEY(charTypeName_, "CharType")},
                              EnemyMembers());
    }

protected:
    struct DeferInit {};
    /// The construction steps before the initialisation, for a subclass that initialises as itself.
    Enemy(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants charVariant, ZTConsts::CharacterGrades charGrade,
          int charLevel, DeferInit);

    ZTConsts::CharTypes charTypeName_ = ZTConsts::CharTypes::Enemy;  // written for readers of the file only
};

}  // namespace kvl
