/*
 * Adds a command group with two subcommands that build a character in memory and print its
 * figures, without running a game. The constructor binds the options to member fields, the parser
 * fills them, and Execute then takes the enemy or the hero path. Both paths end in one shared
 * routine for combat values, equipment and spells. The enemy path works through global state: it
 * swaps the current save slot and seeds the random draws before it constructs the character.
 * Unknown names return 2 and exceptions return 1, each with a message on standard error.
 */
#include "app/CharsCommand.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/CommandOutput.h"
#include "app/NumberOptions.h"
#include "core/EnumTraits.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTConsts.h"
#include "core/ZTContext.h"
#include "core/ZTGameContext.h"
#include "rules/Ally.h"
#include "rules/Enemy.h"
#include "rules/Hero.h"

namespace kvl {

namespace {

using Damage = ZTConsts::WeaponDamageTypes;

// Matches the exact upper-case spelling: "hardcore" gives nothing, which PrintEnemy turns into
// exit code 2.
std::optional<int> ParseDifficulty(const std::string& name) {
    if (name == "NORMAL") return ZTConsts::GameDifficulties::NORMAL;
    if (name == "HARDCORE") return ZTConsts::GameDifficulties::HARDCORE;
    if (name == "NIGHTMARE") return ZTConsts::GameDifficulties::NIGHTMARE;
    if (name == "EASY") return ZTConsts::GameDifficulties::EASY;
    return std::nullopt;
}

// Takes the base type so that enemies, allies and heroes list the same fields in the same order.
void PrintCombat(std::ostream& out, const LevelCharacter& chr) {
    PrintField(out, "health / mana",
               std::to_string(chr.GetMaxHealthPoints()) + " / " + std::to_string(chr.GetMaxMagicPoints()));
    PrintField(out, "regeneration",
               NumberText(chr.GetRegenHpPerSecond()) + " / " + NumberText(chr.GetRegenMpPerSecond()) + " per second");
    PrintField(out, "damage factor", chr.GetBaseWeaponDamageFactor());
    PrintField(out, "damage / per second",
               std::to_string(chr.GetCurrentDamage(false)) + " / " + NumberText(chr.GetCurrentDamagePerSecond(false)));
    PrintField(out, "armour / magic armour",
               std::to_string(chr.GetCurrentArmor(Damage::CutBlunt, false)) + " / " +
                   std::to_string(chr.GetCurrentArmor(Damage::Magic, false)));
    PrintField(out, "critical / dodge %", std::to_string(chr.GetCriticalPct()) + " / " + NumberText(chr.GetDodgePct()));
    PrintField(out, "move / attack speed",
               NumberText(chr.GetMoveSpeedFactor(false)) + " / " + NumberText(chr.GetAttackSpeedFactor()));
    // The label is the category's name. PrintField takes a C string and data() carries no length,
    // so the text behind EnumName must end with a zero byte.
    for (const auto& card : chr.GetEquipments())
        PrintField(out, EnumName(card->EquipmentCategory).data(),
                   std::string(EnumName(card->EquipmentType)) + " variant " + std::to_string(card->EquipVariant) +
                       " level " + std::to_string(card->EquipLevel));
    for (const auto& spell : chr.Spells) {
        std::string text = std::string(EnumName(spell->SpellType)) + " level " + std::to_string(spell->SpellLevel);
        // The enemy stats may be null, so the keep and cast figures are added only for spells that
        // carry them.
        if (spell->EnemySpellStats)
            text += " (keep " + std::to_string(spell->EnemySpellStats->EnemiesPctToHave) + ", cast " +
                    std::to_string(spell->EnemySpellStats->CastPct) + ")";
        // A binding of zero or less counts as no button.
        if (spell->ButtonBinding > 0) text += " on button " + std::to_string(spell->ButtonBinding);
        PrintField(out, "spell", text);
    }
}

}  // namespace

// The options are bound by reference to this object's fields, so it must stay alive and in place
// until parsing is over. Type, variant and difficulty get no check here; PrintEnemy validates them
// as it converts them.
CharsCommand::CharsCommand(CLI::App& parent) {
    CLI::App* chars = parent.add_subcommand("chars", "Build characters from the catalogues and print them");
    chars->require_subcommand(1);
    enemy_ = chars->add_subcommand("enemy", "An enemy or ally build at a level and difficulty");
    enemy_->add_option("TYPE", type_, "Character type, as named in the catalogue (e.g. FantasyGoblin)")->required();
    enemy_->add_option("--variant", variant_, "Variant (warrior, ranger, wizard, chief, ...)")->capture_default_str();
    enemy_->add_option("--level", level_, "Character level")->capture_default_str()->check(WholeNumber(1, 1000));
    enemy_->add_option("--difficulty", difficulty_, "NORMAL, HARDCORE, NIGHTMARE or EASY")->capture_default_str();
    enemy_->add_flag("--ally", ally_, "Build it as the hero's ally");
    enemy_->add_option("--seed", seed_, "Seed of the draws (look, spells kept, weapons)")
        ->capture_default_str()
        ->check(SeedNumber());
    hero_ = chars->add_subcommand("hero", "A new hero raised to a level");
    // Shares level_ with the enemy subcommand but has its own range: 60 is accepted for an enemy
    // and refused for a hero. One field is enough because require_subcommand(1) lets a line choose
    // just one of the two.
    hero_->add_option("--level", level_, "Hero level")->capture_default_str()->check(WholeNumber(1, 50));
}

bool CharsCommand::chosen() const { return enemy_->parsed() || hero_->parsed(); }

// Whatever is not the hero subcommand goes to PrintEnemy, so call this only when chosen() is true.
int CharsCommand::Execute(std::ostream& out) const {
    try {
        return hero_->parsed() ? PrintHero(out) : PrintEnemy(out);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 chars: " << e.what() << std::endl;
        return 1;
    }
}

int CharsCommand::PrintEnemy(std::ostream& out) const {
    // All three names are converted before any global state changes, so the early returns leave
    // the current slot untouched.
    auto type = EnumParse<ZTConsts::CharacterTypes>(type_);
    if (!type) {
        std::cerr << "kvl2 chars: '" << Echo(type_) << "' is not a character type" << std::endl;
        return 2;
    }
    auto variant = EnumParse<ZTConsts::CharacterVariants>(variant_);
    if (!variant) {
        std::cerr << "kvl2 chars: '" << Echo(variant_) << "' is not a variant" << std::endl;
        return 2;
    }
    auto difficulty = ParseDifficulty(difficulty_);
    if (!difficulty) {
        std::cerr << "kvl2 chars: '" << Echo(difficulty_) << "' is not a difficulty" << std::endl;
        return 2;
    }
    // The difficulty is the current game's: a throw-away slot stands for it while the build runs.
    auto previous = ZTContext::Slot;
    // Swapping in a fresh slot, instead of editing the current one, keeps the earlier slot's own
    // difficulty from being overwritten.
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->GameDifficulty = *difficulty;
    // Must come before the construction, which makes the draws that the seed is meant to fix.
    ZTGameContext::Seed(seed_);
    std::shared_ptr<Enemy> chr =
        ally_ ? std::make_shared<Ally>(*type, *variant, ZTConsts::CharacterGrades::normal, level_)
              : std::make_shared<Enemy>(*type, *variant, ZTConsts::CharacterGrades::normal, level_);
    ZTContext::Slot = previous;

    const auto& build = *chr->BuildStats;
    // Variant and level are read back from the built character, while the difficulty is the
    // option's text. A character without a name is titled by its type.
    out << (chr->Name.empty() ? std::string(EnumName(*type)) : chr->Name) << " (" << EnumName(*type) << ", "
        << EnumName(chr->CharVariant) << ", level " << chr->CharLevel << ", " << difficulty_ << (ally_ ? ", ally" : "")
        << ")\n";
    PrintField(out, "family / folder",
               std::string(EnumName(chr->ControllerType)) + " / " + chr->PrefabFolder +
                   (chr->PrefabName.empty() ? "" : "/" + chr->PrefabName));
    PrintField(out, "era", EnumName(chr->Environment));
    PrintField(out, "class", EnumName(build.CharClass));
    PrintField(out, "model", chr->CurrentModel + (chr->IsFemale ? " (female)" : ""));
    PrintField(out, "sound folder", chr->SfxFolder);
    PrintField(out, "behaviour", EnumName(chr->CharBehaviour));
    PrintField(out, "visual scale", chr->VisualScale);
    PrintField(out, "ally rarity",
               std::string(EnumName(build.AllyRarity)) + (build.NotAllowedAsAlly ? " (not hireable)" : ""));
    PrintField(out, "experience factor", build.GetXpFactor());
    PrintCombat(out, *chr);
    // The character is held as an Enemy; the cast gives null for a plain one, and the price line
    // is then left out.
    if (auto ally = std::dynamic_pointer_cast<Ally>(chr))
        PrintField(out, "price gold/kelvars/gems",
                   std::to_string(ally->GetGoldCost()) + " / " + std::to_string(ally->GetKelvarsCost()) + " / " +
                       std::to_string(ally->GetGemsCost()));
    return 0;
}

int CharsCommand::PrintHero(std::ostream& out) const {
    // The hero is raised by earning experience, not by setting the level: each round grants just
    // what the next level lacks. With 40 points and 100 required, it grants 60. The loop relies on
    // that call to raise CharLevel.
    Hero hero;
    while (hero.CharLevel < level_) hero.IncreaseCurrentXP(hero.NextLevelRequiredXP - hero.CurrentXP);
    out << "Hero (level " << hero.CharLevel << ")\n";
    PrintField(out, "experience",
               std::to_string(hero.CurrentXP) + " (level " + std::to_string(hero.StartLevelRequiredXP) + " to " +
                   std::to_string(hero.NextLevelRequiredXP) + ")");
    PrintField(out, "unspent stat / spell",
               std::to_string(hero.AvailableStatsPoints) + " / " + std::to_string(hero.AvailableSpellPoints));
    auto stats = hero.GetCurrentStats();
    PrintField(out, "Str / Dex / Int / Con",
               std::to_string(stats.Str) + " / " + std::to_string(stats.Dex) + " / " + std::to_string(stats.Int) +
                   " / " + std::to_string(stats.Con));
    PrintField(out, "inventory size", hero.GetCurrentInventorySize());
    PrintCombat(out, hero);
    return 0;
}

}  // namespace kvl
