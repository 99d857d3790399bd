/*
 * Turns a bare enemy into one ready to spawn: InitEnemyStats lets the catalogue builders fill its
 * build record, then draws spells, behaviour, scale, model and sound folder from it and sets the
 * level-scaled values. A type that no builder answers still goes through these steps with the
 * record it has. The draws share the game's random generator, so reordering them changes later
 * results, and the model must come before the sound folder, whose pattern it may complete.
 */
#include "data/characters/CharStatsHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/context/ZTGameContext.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/EnemyBuildRow.h"
#include "rules/characters/Enemy.h"

namespace kvl {

namespace {

constexpr float DefaultScaleMin = 0.95f;
constexpr float DefaultScaleMax = 1.05f;
constexpr const char* FemaleMarker = "(F)";

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The model name without the female marker, as the character carries it.
std::string ModelName(std::string name) {
    ZTHelper::ReplaceAll(name, FemaleMarker, "");
    return name;
}

// Halves away from zero, computed in double from the single-precision product.
double RoundAway(float value, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::round(static_cast<double>(value) * scale) / scale;
}

void DrawSpellKeeps(Enemy& chr) {
    // Runs from the back because an erase shifts the later spells down; going forward, the spell
    // after an erased one would be missed.
    for (auto i = static_cast<std::ptrdiff_t>(chr.Spells.size()) - 1; i >= 0; --i) {
        const auto& spell = chr.Spells[static_cast<std::size_t>(i)];
        if (!spell || !spell->EnemySpellStats) continue;
        int keep = spell->EnemySpellStats->EnemiesPctToHave;
        // A negative percentage keeps the spell without a roll; from zero up, each spell is rolled
        // for separately.
        if (keep >= 0 && !ZTGameContext::RndPct(keep)) chr.Spells.erase(chr.Spells.begin() + i);
    }
}

void DrawBehaviour(Enemy& chr, const CharBuildStats& build) {
    using Behaviours = ZTConsts::CharacterBehaviours;
    if (chr.CharBehaviour == Behaviours::Default) {
        // The passive roll follows a failed aggressive one, so its percentage applies to the
        // remainder: with 30 and 50, about 35 of 100 characters turn passive.
        if (build.BehaviorAggressivePct > 0 && ZTGameContext::RndPct(build.BehaviorAggressivePct))
            chr.CharBehaviour = Behaviours::Aggressive;
        else if (build.BehaviorPassivePct > 0 && ZTGameContext::RndPct(build.BehaviorPassivePct))
            chr.CharBehaviour = Behaviours::Passive;
        else
            chr.CharBehaviour = Behaviours::Neutral;
    }
    if (chr.OriginalBehaviour == Behaviours::Default) chr.OriginalBehaviour = chr.CharBehaviour;
}

void DrawVisualScale(Enemy& chr, const CharBuildStats& build) {
    // Zero stands for a scale not drawn yet.
    if (chr.VisualScale != 0) return;
    float lo = build.ScaleMin > 0 ? build.ScaleMin : DefaultScaleMin;
    float hi = build.ScaleMax > 0 ? build.ScaleMax : DefaultScaleMax;
    // With a minimum of 1.2 and no maximum, hi would be 1.05; raising it to 1.2 keeps the range
    // passed to Next from being empty.
    if (hi < lo) hi = lo;
    float loPct = lo * 100.0f;
    float hiPct = hi * 100.0f;
    // Both products are cut to whole percents: 1.05f * 100 lands just under 105 in single
    // precision, so the default range draws 0.95 to 1.04.
    int a = static_cast<int>(loPct);
    int b = static_cast<int>(hiPct);
    chr.VisualScale = static_cast<float>(ZTGameContext::Rnd.Next(a, b + 1)) / 100.0f;
}

void DrawModel(Enemy& chr, CharBuildStats& build) {
    const auto& models = build.PossibleModels;
    if (models.empty()) return;
    // The character carries its model without the female marker, so that is what a kept model is matched by.
    bool listed = std::any_of(models.begin(), models.end(),
                              [&](const std::string& name) { return ModelName(name) == chr.CurrentModel; });
    if (!chr.CurrentModel.empty() && !IsBlank(chr.CurrentModel) && listed) return;

    const std::string& drawn =
        models[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(models.size())))];
    chr.IsFemale = drawn.find(FemaleMarker) != std::string::npos;
    chr.CurrentModel = ModelName(drawn);
    // Writes the sex into the build's own pattern, which DrawSoundFolder reads next: "Human-*"
    // would become "HumanFemale*" for a marked model.
    if (chr.SfxFolder.empty() && !build.SfxFolder.empty() && build.SfxFolder.find('-') != std::string::npos)
        ZTHelper::ReplaceAll(build.SfxFolder, "-", chr.IsFemale ? "Female" : "Male");
}

void DrawSoundFolder(Enemy& chr, const CharBuildStats& build) {
    if (!chr.SfxFolder.empty()) return;
    const std::string& pattern = build.SfxFolder;
    if (!pattern.empty() && pattern.back() == '*') {
        // The upper bound of Next is exclusive, so k runs from 1 to n: "HumanFemale*" yields
        // HumanFemale1 to HumanFemale5.
        int n = pattern == "HumanFemale*" ? 5 : 10;
        int k = ZTGameContext::Rnd.Next(1, n + 1);
        std::string folder = pattern;
        ZTHelper::ReplaceAll(folder, "*", std::to_string(k));
        chr.SfxFolder = folder;
    } else {
        chr.SfxFolder = pattern;
    }
}

void SetLevelValues(Enemy& chr, const CharBuildStats& build) {
    int l = chr.CharLevel;
    float damageCurve = static_cast<float>(l - 1) * 0.03f + 1;
    chr.BaseDamageFactor = static_cast<float>(RoundAway(build.GetDamageModifier() * damageCurve, 3));
    chr.BaseArmor = static_cast<int>(RoundAway(build.GetDefenseModifier() * static_cast<float>((l - 1) * 4 + 15), 0));
    int hp = static_cast<int>(RoundAway(build.GetHpModifier() * static_cast<float>((l - 1) * 95 + 175), 0));
    // Integer division drops to a multiple of 5, then one more step is added: level 1 with
    // modifier 1 gives 175, stored as 180; level 10 gives 1030, stored as 1035.
    chr.BaseHPMax = hp / 5 * 5 + 5;
    float regenCurve = static_cast<float>(l - 1) * 0.18f + 2.5f;
    chr.BaseHPRegenPerSecond = build.GetHpModifier() * regenCurve;
}

}  // namespace

bool CharStatsHelper::ApplyEnemyBuild(EnemyBuildRow& row) {
    return ApplyFantasyBuild(row) || ApplyOtherErasBuild(row) || ApplyFantasyCreaturesBuild(row) ||
           ApplyFantasyBossesBuild(row) || ApplyModernSciFiBuild(row);
}

void CharStatsHelper::InitEnemyStats(Enemy& chr) {
    if (!chr.BuildStats) chr.BuildStats = std::make_shared<CharBuildStats>();
    auto kind = chr.CharType();
    chr.BuildStats->CharType = kind;
    EnemyBuildRow row(chr, kind);
    if (ApplyEnemyBuild(row)) row.Finish();
    // The model families add nothing of their own to a freshly built character.

    auto& build = *chr.BuildStats;
    if (kind == ZTConsts::CharTypes::Enemy && !chr.Spells.empty()) DrawSpellKeeps(chr);
    DrawBehaviour(chr, build);
    DrawVisualScale(chr, build);
    DrawModel(chr, build);
    DrawSoundFolder(chr, build);
    SetLevelValues(chr, build);
}

}  // namespace kvl
