#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "data/cards/GameCardSpellHelper.h"
#include "engine/math/Color.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/CharBuildStats.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/EnemySpellStats.h"

namespace kvl {

// One spell of a build: the type, its four casting numbers and whether only opponents get it.
struct EnemyBuildSpell {
    ZTConsts::SpellCardTypes Type;
    int KeepPct;
    int CastPct;
    int CastPctRemovedPerUse;
    int CastPctMin;
    bool EnemyOnly = false;
};

// Writes one catalogue row into a character, in the words of the catalogue's notation: each call sets the
// fields one item of a row names and leaves everything else as it was. The spells a row lists replace the
// character's spell list when the row is finished, unless the row keeps the list unchanged.
class EnemyBuildRow {
public:
    EnemyBuildRow(Enemy& chr, ZTConsts::CharTypes kind) : chr_(chr), kind_(kind), stats_(*chr.BuildStats) {}
    EnemyBuildRow(const EnemyBuildRow&) = delete;
    EnemyBuildRow& operator=(const EnemyBuildRow&) = delete;

    /// The variant the row's lines are chosen by.
    ZTConsts::CharacterVariants Variant() const { return chr_.CharVariant; }
    /// The character kind (Ally or Enemy).
    ZTConsts::CharTypes Kind() const { return kind_; }
    /// The character being built.
    Enemy& Character() { return chr_; }
    /// Its build record.
    CharBuildStats& Stats() { return stats_; }

    // ---- family and type flags ----
    /// Model family, resource folder (the family's member name) and era.
    EnemyBuildRow& Family(ZTConsts::CharacterControllers family, ZTConsts::Environments environment) {
        chr_.ControllerType = family;
        chr_.PrefabFolder = std::string(EnumName(family));
        chr_.Environment = environment;
        return *this;
    }
    EnemyBuildRow& Environment(ZTConsts::Environments environment) {
        chr_.Environment = environment;
        return *this;
    }
    EnemyBuildRow& Polygon() {
        chr_.IsPolygonModel = true;
        return *this;
    }
    EnemyBuildRow& CustomAnimations() {
        chr_.UseCustomAnimations = true;
        return *this;
    }
    EnemyBuildRow& SameFolder() {
        chr_.AllPrefabsInSameFolder = true;
        return *this;
    }
    EnemyBuildRow& SkeletonScale(float scale) {
        chr_.SkeletonScale = scale;
        return *this;
    }
    /// The model template (PrefabName).
    EnemyBuildRow& Name(const char* prefabName) {
        chr_.PrefabName = prefabName;
        return *this;
    }
    EnemyBuildRow& Dialogue(const char* code) {
        chr_.CharDialogueCode = code;
        return *this;
    }

    // ---- build record ----
    EnemyBuildRow& Class(ZTConsts::CharacterClasses charClass) {
        stats_.CharClass = charClass;
        return *this;
    }
    EnemyBuildRow& Models(std::initializer_list<const char*> models) {
        stats_.PossibleModels.assign(models.begin(), models.end());
        return *this;
    }
    /// Weapons drawn uniformly (every weight 0).
    EnemyBuildRow& Weapons(std::initializer_list<ZTConsts::EquipCardTypes> weapons) {
        stats_.PossibleWeapons.clear();
        for (auto type : weapons) stats_.PossibleWeapons.emplace_back(type, 0);
        return *this;
    }
    EnemyBuildRow& Shield(ZTConsts::EquipCardTypes shield, int pct) {
        stats_.PossibleShield = shield;
        stats_.PossibleShieldPct = pct;
        return *this;
    }
    EnemyBuildRow& Unarmed(int pct) {
        stats_.UnarmedPct = pct;
        return *this;
    }
    EnemyBuildRow& Scale(float min, float max) {
        stats_.ScaleMin = min;
        stats_.ScaleMax = max;
        return *this;
    }
    EnemyBuildRow& AllyScale(float max) {
        stats_.ScaleMaxAlly = max;
        return *this;
    }
    EnemyBuildRow& Guard() {
        stats_.SpecialType = ZTConsts::CharSpecialTypes::Guard;
        return *this;
    }
    EnemyBuildRow& Passive(int pct) {
        stats_.BehaviorPassivePct = pct;
        return *this;
    }
    EnemyBuildRow& Aggressive(int pct) {
        stats_.BehaviorAggressivePct = pct;
        return *this;
    }
    EnemyBuildRow& Xp(float factor) {
        stats_.XpFactor = factor;
        return *this;
    }
    EnemyBuildRow& Move(float modifier) {
        stats_.MoveSpeedModifier = modifier;
        return *this;
    }
    EnemyBuildRow& MoveAnim(float modifier) {
        stats_.MoveSpeedModifierAnimation = modifier;
        return *this;
    }
    EnemyBuildRow& Attack(float modifier) {
        stats_.AttackSpeedModifier = modifier;
        return *this;
    }
    /// Damage, defence and health factors as an opponent; 0 for a factor the row leaves unset.
    EnemyBuildRow& EnemyFactors(float damage, float defense, float hp) {
        stats_.DamageModifierEnemy = damage;
        stats_.DefenseModifierEnemy = defense;
        stats_.HpModifierEnemy = hp;
        return *this;
    }
    /// The same factors while serving as an ally; 0 for a factor the row leaves unset.
    EnemyBuildRow& AllyFactors(float damage, float defense, float hp) {
        stats_.DamageModifierAlly = damage;
        stats_.DefenseModifierAlly = defense;
        stats_.HpModifierAlly = hp;
        return *this;
    }
    EnemyBuildRow& Ai(int level) {
        stats_.AiAggressiveLevel = level;
        return *this;
    }
    EnemyBuildRow& NotAlly() {
        stats_.NotAllowedAsAlly = true;
        return *this;
    }
    EnemyBuildRow& Rarity(ZTConsts::AllyRarities rarity) {
        stats_.AllyRarity = rarity;
        return *this;
    }
    EnemyBuildRow& Sfx(const char* folder) {
        stats_.SfxFolder = folder;
        return *this;
    }
    EnemyBuildRow& Mechanical() {
        stats_.IsMechanical = true;
        return *this;
    }
    /// One of the blood colours (ZTConsts::BloodColors).
    EnemyBuildRow& Blood(const Color& color) {
        stats_.BloodColor = color;
        return *this;
    }
    EnemyBuildRow& BloodScale(float scale) {
        stats_.BloodScale = scale;
        return *this;
    }

    // ---- spells ----
    /// Adds the row's spells in order; an enemy-only spell is left out for an ally.
    EnemyBuildRow& Spells(std::initializer_list<EnemyBuildSpell> spells) {
        for (const auto& s : spells) {
            if (s.EnemyOnly && kind_ == ZTConsts::CharTypes::Ally) continue;
            auto stats = std::make_shared<EnemySpellStats>(s.KeepPct, s.CastPct, s.CastPctRemovedPerUse, s.CastPctMin);
            int level = GameCardSpellHelper::GetEnemySpellLevel(static_cast<int>(s.Type), chr_.CharLevel);
            spells_.push_back(std::make_shared<GameCardSpell>(s.Type, level, std::move(stats)));
        }
        return *this;
    }
    /// The row keeps the character's spell list as it is.
    EnemyBuildRow& SpellListUnchanged() {
        keepSpells_ = true;
        return *this;
    }

    /// Hands the row's spell list to the character (a new list, empty when the row lists none).
    void Finish() {
        if (!keepSpells_) chr_.Spells = std::move(spells_);
    }

private:
    Enemy& chr_;
    ZTConsts::CharTypes kind_;
    CharBuildStats& stats_;
    std::vector<std::shared_ptr<GameCardSpell>> spells_;
    bool keepSpells_ = false;
};

}  // namespace kvl
