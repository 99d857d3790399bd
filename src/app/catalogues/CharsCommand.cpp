/*
 * Registers the `chars` subcommands and prints what the game's own character classes compute for
 * an enemy, an ally or a hero. The constructor binds the options to members, the parser fills
 * them, and Execute then picks a printer by the subcommand that was parsed, so the three steps
 * must run in that order. PrintEnemy and PrintHero each build a live character and share
 * PrintCombat for the figures both have. An enemy's build reads global state, the current slot and
 * the seeded draws, which PrintEnemy sets up first. Exit codes are 0 for a printed result, 1 for
 * an exception and 2 for an argument that names nothing known.
 */
#include "app/catalogues/CharsCommand.h"

#include <exception>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/CommandOutput.h"
#include "app/NumberOptions.h"
#include "app/OptionRules.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"

namespace kvl {

namespace {

using Damage = ZTConsts::WeaponDamageTypes;

// The enemy types of the catalogue (not None), by name.
std::vector<std::string> TypeNames() {
    // Lookup, error message and listing all take their names from here, so what `chars list`
    // prints is what TYPE accepts.
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<ZTConsts::CharacterTypes>())
        if (entry.value != ZTConsts::CharacterTypes::None) names.emplace_back(entry.name);
    return names;
}

// An empty result is meaningful: PrintEnemy and PrintList both read it as "the game has no build
// for this type".
std::vector<std::string> VariantNames(ZTConsts::CharacterTypes type) {
    std::vector<std::string> names;
    for (ZTConsts::CharacterVariants variant : CharStatsHelper::GetCharacterVariants(type))
        names.push_back(EnumName(variant));
    return names;
}

// Takes the base class so that enemies, allies and heroes print the same block; it reads the
// character and changes nothing.
void PrintCombat(std::ostream& out, const LevelCharacter& chr) {
    PrintField(out, "health / mana",
               std::to_string(chr.GetMaxHealthPoints()) + " / " + std::to_string(chr.GetMaxMagicPoints()));
    PrintField(out, "regeneration",
               NumberText(chr.GetRegenHpPerSecond()) + " / " + NumberText(chr.GetRegenMpPerSecond()) + " per second");
    PrintField(out, "damage factor", chr.GetBaseWeaponDamageFactor());
    PrintField(out, "damage / per second",
               std::to_string(chr.GetCurrentDamage(false)) + " / " + NumberText(chr.GetCurrentDamagePerSecond(false)));
    // The same getter is asked twice, once per damage type, because armour against blows and
    // against magic are separate figures.
    PrintField(out, "armour / magic armour",
               std::to_string(chr.GetCurrentArmor(Damage::CutBlunt, false)) + " / " +
                   std::to_string(chr.GetCurrentArmor(Damage::Magic, false)));
    PrintField(out, "critical / dodge %", std::to_string(chr.GetCriticalPct()) + " / " + NumberText(chr.GetDodgePct()));
    PrintField(out, "move / attack speed",
               NumberText(chr.GetMoveSpeedFactor(false)) + " / " + NumberText(chr.GetAttackSpeedFactor()));
    // The category serves as the label. The pointer from data() need last no longer than the
    // PrintField call, so PrintField must not keep it.
    for (const auto& card : chr.GetEquipments())
        PrintField(out, EnumName(card->EquipmentCategory).data(),
                   std::string(EnumName(card->EquipmentType)) + " variant " + std::to_string(card->EquipVariant) +
                       " level " + std::to_string(card->EquipLevel));
    for (const auto& spell : chr.Spells) {
        std::string text = std::string(EnumName(spell->SpellType)) + " level " + std::to_string(spell->SpellLevel);
        // The two percentages exist where the spell carries enemy stats; the pointer must be
        // tested first. Values of 40 and 25 add " (keep 40, cast 25)" to the text.
        if (spell->EnemySpellStats)
            text += " (keep " + std::to_string(spell->EnemySpellStats->EnemiesPctToHave) + ", cast " +
                    std::to_string(spell->EnemySpellStats->CastPct) + ")";
        // A binding of 0 or less means the spell sits on no button, and the suffix is left out.
        if (spell->ButtonBinding > 0) text += " on button " + std::to_string(spell->ButtonBinding);
        PrintField(out, "spell", text);
    }
}

}  // namespace

// The options keep references to this object's members, so the object must stay at its address
// until the command line has been parsed. Defaults come from the member initialisers in the
// header; the help texts repeat them by hand and must be changed along with them.
CharsCommand::CharsCommand(CLI::App& parent) {
    CLI::App* chars = parent.add_subcommand("chars", "Build characters from the catalogues and print them");
    // Zero subcommands are accepted, so a bare `kvl2 chars` parses without error and chosen() then
    // returns false.
    chars->require_subcommand(0, 1);
    enemy_ = chars->add_subcommand("enemy", "An enemy or ally build at a level and difficulty");
    enemy_->add_option("TYPE", type_, "Character type, in any case (e.g. FantasyGoblin; `kvl2 chars list` lists them)")
        ->type_name("TYPE")
        ->required();
    enemy_
        ->add_option("--variant", variant_,
                     "Variant of the type, in any case (warrior, ranger, wizard, chief, ...; default warrior)")
        ->type_name("VARIANT");
    // `enemy` and `hero` write to the same level_ member with different ranges. That works because
    // at most one of them can be given per run.
    enemy_->add_option("--level", level_, "Character level: a whole number from 1 to 1000 (default 1)")
        ->type_name("N")
        ->check(WholeNumber(1, 1000));
    // Stays text here; PrintEnemy turns it into the enum value.
    enemy_
        ->add_option("--difficulty", difficulty_,
                     "Difficulty of the game: NORMAL, HARDCORE, NIGHTMARE or EASY, in any case (default NORMAL)")
        ->type_name("DIFFICULTY")
        ->check(DifficultyValidator());
    enemy_->add_flag("--ally", ally_, "Build it as the hero's ally (default: as an opponent)");
    enemy_
        ->add_option("--seed", seed_,
                     "Seed of the draws (look, spells kept, weapons): a whole number from 0 to 2^64 - 1 (default 0)")
        ->type_name("N")
        ->check(SeedNumber());
    hero_ = chars->add_subcommand("hero", "A new hero raised to a level");
    hero_->add_option("--level", level_, "Hero level: a whole number from 1 to 50 (default 1)")
        ->type_name("N")
        ->check(WholeNumber(1, 50));
    list_ = chars->add_subcommand("list", "The enemy types with their variants");
}

// Meaningful after parsing; before it, none of the subcommands counts as parsed.
bool CharsCommand::chosen() const { return enemy_->parsed() || hero_->parsed() || list_->parsed(); }

// PrintEnemy is the fallback when neither `list` nor `hero` was parsed, so callers should ask
// chosen() first.
int CharsCommand::Execute(std::ostream& out) const {
    // Exceptions from the catalogues or the build end here as one line on the error stream,
    // instead of leaving the command.
    try {
        if (list_->parsed()) return PrintList(out);
        return hero_->parsed() ? PrintHero(out) : PrintEnemy(out);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 chars: " << e.what() << std::endl;
        return 1;
    }
}

// Checks all names before touching global state, so the early returns with code 2 have nothing to
// undo.
int CharsCommand::PrintEnemy(std::ostream& out) const {
    std::optional<std::string> typeName = FindName(TypeNames(), type_);
    if (!typeName) {
        std::cerr << "kvl2 chars: " << UnknownName("a character type", type_, TypeNames(), "kvl2 chars list")
                  << std::endl;
        return 2;
    }
    // The parse result is not tested because typeName was found among the enum's own entry names.
    const ZTConsts::CharacterTypes type = *EnumParse<ZTConsts::CharacterTypes>(*typeName);
    const std::vector<std::string> variants = VariantNames(type);
    // A type's own variants are the ones to offer; one the catalogue lists for no type is no variant at all.
    std::optional<std::string> variantName = FindName(variants, variant_);
    // Second chance among all variants of the enum: a type that lists warrior and ranger still
    // accepts a variant known from other types. The header line below therefore prints the variant
    // the built character ended up with, not the one asked for.
    if (!variantName) variantName = FindName(EnumNames<ZTConsts::CharacterVariants>(), variant_);
    if (!variantName) {
        std::cerr << "kvl2 chars: "
                  << UnknownName("a variant of " + *typeName, variant_,
                                 variants.empty() ? EnumNames<ZTConsts::CharacterVariants>() : variants,
                                 "kvl2 chars list")
                  << std::endl;
        return 2;
    }
    // Both lists searched above hold enum names, so this parse has a value whenever variantName
    // does.
    auto variant = EnumParse<ZTConsts::CharacterVariants>(*variantName);
    auto difficulty = DifficultyValue(difficulty_);
    // The option's validator already restricts the text; this test keeps the dereference below
    // valid if the two ever disagree.
    if (!difficulty) {
        std::cerr << "kvl2 chars: '" << Echo(difficulty_) << "' is not a difficulty" << std::endl;
        return 2;
    }
    // The difficulty is the current game's: a throw-away slot stands for it while the build runs.
    auto previous = ZTContext::Slot;
    // The slot must be in place before the difficulty is set on it and before the character is
    // constructed.
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->GameDifficulty = *difficulty;
    // Seeding comes last before the build, so the same arguments repeat the same draws. Any draw
    // added in between would shift the result for a given seed.
    ZTGameContext::Seed(seed_);
    std::shared_ptr<Enemy> chr =
        ally_ ? std::make_shared<Ally>(type, *variant, ZTConsts::CharacterGrades::normal, level_)
              : std::make_shared<Enemy>(type, *variant, ZTConsts::CharacterGrades::normal, level_);
    // The getters called from here on run with the caller's slot again, not with the throw-away
    // one.
    ZTContext::Slot = previous;

    // Refers into the character, so chr must outlive it.
    const auto& build = *chr->BuildStats;
    // The catalogue lists a few types it gives no build, family or variant (no place of the game spawns them):
    // such a character is only what every build starts from, and the listing says so.
    const bool built = !variants.empty();
    const auto orNone = [](const std::string& text) { return text.empty() ? std::string("none") : text; };
    // The name falls back to the type when the character has none. The difficulty's numeric value
    // indexes DifficultyNames(), so that list must keep the order of the enum.
    out << (chr->Name.empty() ? *typeName : chr->Name) << " (" << *typeName << ", "
        << (built ? EnumName(chr->CharVariant) : std::string("no variant")) << ", level " << chr->CharLevel << ", "
        << DifficultyNames()[static_cast<std::size_t>(*difficulty)] << (ally_ ? ", ally" : "") << ")\n";
    if (!built)
        out << "  The game has no build for " << *typeName
            << ": no family, model, voice or variant; it gets the figures every character starts from.\n";
    // A type without a family prints "none" whatever the folder fields hold. Otherwise folder
    // "Orcs" with prefab "Chief" reads "Orcs/Chief", and "Orcs" alone when the prefab name is
    // empty.
    PrintField(out, "family / folder",
               CharStatsHelper::GetCharFamily(type)
                   ? std::string(EnumName(chr->ControllerType)) + " / " + chr->PrefabFolder +
                         (chr->PrefabName.empty() ? "" : "/" + chr->PrefabName)
                   : std::string("none"));
    PrintField(out, "era", EnumName(chr->Environment));
    PrintField(out, "class", EnumName(build.CharClass));
    PrintField(out, "model", orNone(chr->CurrentModel) + (chr->IsFemale ? " (female)" : ""));
    PrintField(out, "sound folder", orNone(chr->SfxFolder));
    PrintField(out, "behaviour", EnumName(chr->CharBehaviour));
    PrintField(out, "visual scale", chr->VisualScale);
    PrintField(out, "ally rarity",
               std::string(EnumName(build.AllyRarity)) + (build.NotAllowedAsAlly ? " (not hireable)" : ""));
    PrintField(out, "experience factor", build.GetXpFactor());
    PrintCombat(out, *chr);
    // The cast gives null for a plain Enemy, so the prices appear with --ally alone.
    if (auto ally = std::dynamic_pointer_cast<Ally>(chr))
        PrintField(out, "price gold/kelvars/gems",
                   std::to_string(ally->GetGoldCost()) + " / " + std::to_string(ally->GetKelvarsCost()) + " / " +
                       std::to_string(ally->GetGemsCost()));
    return 0;
}

int CharsCommand::PrintHero(std::ostream& out) const {
    // The hero is raised one step at a time by granting just the missing experience: with 250 held
    // and 400 required, a pass adds 150. The upper limit of --level must not exceed
    // Hero::MaxLevel, because at the highest level the next bound is 0 and the loop could not get
    // any further.
    Hero hero;
    while (hero.CharLevel < level_) hero.IncreaseCurrentXP(hero.NextLevelRequiredXP - hero.CurrentXP);
    out << "Hero (level " << hero.CharLevel << ")\n";
    // The highest level has no next one: its bound reads 0.
    PrintField(
        out, "experience",
        std::to_string(hero.CurrentXP) + " (this level from " + std::to_string(hero.StartLevelRequiredXP) +
            (hero.CharLevel >= Hero::MaxLevel ? ", the highest level)"
                                              : ", the next at " + std::to_string(hero.NextLevelRequiredXP) + ")"));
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

int CharsCommand::PrintList(std::ostream& out) const {
    for (const std::string& name : TypeNames()) {
        std::string line;
        for (const std::string& variant : VariantNames(*EnumParse<ZTConsts::CharacterTypes>(name)))
            line += (line.empty() ? "" : ", ") + variant;
        // The width applies to the name alone and does not cut it: a name of 32 characters or more
        // runs straight into the variants.
        out << std::left << std::setw(32) << name << (line.empty() ? "no variant (the game has no build for it)" : line)
            << "\n";
    }
    return 0;
}

}  // namespace kvl
