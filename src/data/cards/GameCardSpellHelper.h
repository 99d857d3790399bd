#pragma once

// The spell catalogue: the card frame and level formulas, the hero and enemy spell rows, spell names,
// descriptions and value placeholders, spell lists by category, bounce weakening and the enemy spell
// level. Built-in tables are switches over the spell types; every call builds anew and keeps nothing.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"

namespace kvl {

class GameCardSpell;
class GameCardSpellEffect;

class GameCardSpellHelper {
public:
    GameCardSpellHelper() = delete;

    // ==== frame, level formulas and hero spells ====

    /// Fills the card's table fields, projectile, effects and particles from its SpellType and SpellLevel; a
    /// type without a row leaves the card as its preparation left it. The enemy types (34 to 117) are handed
    /// to InitEnemySpell(GameCardSpell&), declared with the enemy spells.
    static void InitSpell(GameCardSpell& spell);
    /// The per-level line base + step x (level - 1), in single precision; the level is not clamped.
    static float GetLevelValue(float base, float step, int level);
    /// The same line rounded to an integer, halves away from zero.
    static int GetLevelValueInt(float base, float step, int level);

    // ==== end of frame, level formulas and hero spells ====

    // ==== names, descriptions and placeholders ====

    /// Sets the card's Name, Description and NextLevelDescription from the spell texts and fills their
    /// placeholders with the card's numbers; lang is not read (texts come in the resources' language);
    /// loadNextSpell builds the next level's card for the per-level differences.
    static void InitSpellNameAndDescription(GameCardSpell& spell, std::string_view lang, bool loadNextSpell);
    /// The text with every "{...}" placeholder replaced by its highlighted number; the empty string for an
    /// empty text or a malformed placeholder (logged).
    static std::string PrepareSpellDescription(const std::string& desc, const GameCardSpell& spell,
                                               const GameCardSpell* next);
    /// The highlighted number of one placeholder code ("CODE", "INDEX.CODE" or "INDEX.CODE.FORMAT"); the
    /// empty string for an unknown code or a zero value. Throws for a bad index or format.
    static std::string ParseSpellCode(const std::string& code, const GameCardSpell& spell, const GameCardSpell* next);

    // ==== end of names, descriptions and placeholders ====

    // ==== enemy spells ====

    /// Fills the card of an enemy or ally spell type (34 to 117) from its row: every such card is of the
    /// enemies category with one level and a mana cost of 30; any other type leaves the card unchanged.
    static void InitEnemySpell(GameCardSpell& spell);
    /// The enemy and ally spell types, each once, in the order of the groups that build them.
    static std::span<const ZTConsts::SpellCardTypes> EnemySpellTypes();
    /// Fills the card as InitEnemySpell does; false when its type is not an enemy spell or its group has no
    /// row for it (a listed type without a row is logged by InitEnemySpell).
    static bool ResolveEnemySpell(GameCardSpell& spell);

    // ==== end of enemy spells ====

    // ==== lists, bounce weakening and enemy spell level ====

    /// New cards of the category's spells at the level, in catalogue order, each with its next level's
    /// description; empty for a value that is not one of the five categories.
    static std::vector<std::shared_ptr<GameCardSpell>> GetSpellsByCategory(ZTConsts::SpellCategories category,
                                                                           int spellLevel);
    /// Weakens a bouncing effect before its next target: Value loses 0.2 of itself per character already hit
    /// (at most 0.95, at least 0.1 taken, never below 0.1) and its target particles shrink to the share left.
    static void ApplyBounceEffect(GameCardSpellEffect& effect);
    /// The level at which a computer-controlled character of charLevel casts the spell: one level per the
    /// spell's divisor of character levels, up to its cap; charLevel itself for a type outside the table.
    static int GetEnemySpellLevel(int spellType, int charLevel);

    // ==== end of lists, bounce weakening and enemy spell level ====
};

}  // namespace kvl
