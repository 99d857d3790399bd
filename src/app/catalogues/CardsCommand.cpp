/*
 * Prints catalogue data for equipment, spells and affixes, and the lists of names that can be
 * asked for. The constructor binds the options of several subcommands to shared members, the
 * parser checks what it can without knowing the card, and Execute hands over to one print method.
 * Those methods resolve names to enum values, build a card and check its own limits before the
 * first row is written. An unknown name or an out-of-range variant or level gives exit code 2, an
 * exception gives 1. The affix sample roll also works through the global game slot and the seeded
 * draws.
 */
#include "app/catalogues/CardsCommand.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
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
#include "core/texts/ZCardsRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

namespace {

using Types = ZTConsts::EquipCardTypes;
using Categories = ZTConsts::EquipCategories;

// Armour is defined by exclusion, so belts and accessories count as armour, and so would any
// category added later unless it is named here. EquipmentNames and PrintEquipment both split the
// catalogue by this test, which keeps the lists and the accepted types in agreement.
bool IsArmourCategory(Categories category) {
    return category != Categories::Weapon && category != Categories::Firearm && category != Categories::Shield;
}

void Line(std::ostream& out, const char* label, const auto& value) { PrintField(out, label, value, 26); }

std::string Stats(const StdStats& s) {
    return "Str " + std::to_string(s.Str) + ", Dex " + std::to_string(s.Dex) + ", Int " + std::to_string(s.Int) +
           ", Con " + std::to_string(s.Con);
}

// The equipment types of one side of the catalogue (weapons with firearms and shields, or the rest), by name.
std::vector<std::string> EquipmentNames(bool armour) {
    std::vector<std::string> names;
    // The side a type belongs to is read from a built card, so a throwaway one is made for each
    // type. Variant 1 and level 1 are used because only the category matters here.
    for (const auto& entry : EnumEntries<Types>()) {
        GameCardEquipment card(entry.value, 1, 1, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        if (IsArmourCategory(card.EquipmentCategory) == armour) names.emplace_back(entry.name);
    }
    return names;
}

std::vector<std::string> AffixNames() {
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<ZTConsts::EquipmentAffixesTypes>())
        if (entry.value != ZTConsts::EquipmentAffixesTypes::none) names.emplace_back(entry.name);
    return names;
}

// These spellings are the ones PrintList compares against. A kind added here also needs a branch
// there, or it would be accepted and print nothing; the help text and the refusal message name the
// kinds separately.
const std::vector<std::string>& ListKinds() {
    static const std::vector<std::string> kinds = {"weapon", "armour", "spell", "affix", "rarity"};
    return kinds;
}

}  // namespace

CardsCommand::CardsCommand(CLI::App& parent) {
    cards_ = parent.add_subcommand("cards", "Print catalogue rows with their computed fields");
    // The minimum of 0 lets a bare "cards" parse, in which case chosen() stays false. The maximum
    // of 1 is what makes it workable for the subcommands to share type_ and level_: no two of them
    // can fill the same member in one run.
    cards_->require_subcommand(0, 1);
    auto addCard = [&](const char* name, const char* what, const char* example) {
        CLI::App* sub = cards_->add_subcommand(name, what);
        sub->add_option("TYPE", type_,
                        std::string("Equipment type, in any case (e.g. ") + example + "; `kvl2 cards list " + name +
                            "` lists them)")
            ->type_name("TYPE")
            ->required();
        sub->add_option("--level", level_, "Item level: a whole number from 1 to 1000 (default 1)")
            ->type_name("N")
            ->check(WholeNumber(1, 1000));
        // The upper limit depends on the type, which is not resolved while options are parsed, so
        // PrintEquipment compares the number with the built card.
        sub->add_option("--variant", variant_,
                        "Variant: a whole number from 1 to the type's number of variants (default 1)")
            ->type_name("N")
            ->check(WholeNumberUpTo("the type's number of variants"));
        // The parser takes any text here; PrintEquipment looks the name up and answers an unknown
        // one with exit code 2.
        sub->add_option("--rarity", rarity_,
                        "Rarity, in any case (default B_ShopNormalGoldOnly; `kvl2 cards list rarity` lists them)")
            ->type_name("RARITY");
        return sub;
    };
    weapon_ = addCard("weapon", "A weapon, firearm or shield card", "FantasySword1H");
    armour_ = addCard("armour", "An armour, belt or accessory card", "BodyHeavy");
    affixes_ = cards_->add_subcommand("affixes", "The affix table at an item level");
    affixes_
        ->add_option("--level", level_,
                     "Hero and item level of the sample roll: a whole number from 1 to 1000 (default 1)")
        ->type_name("N")
        ->check(WholeNumber(1, 1000));
    affixes_->add_option("--seed", seed_, "Seed of the sample roll: a whole number from 0 to 2^64 - 1 (default 0)")
        ->type_name("N")
        ->check(SeedNumber());
    spell_ = cards_->add_subcommand("spell", "A spell card with its texts, costs and effects");
    spell_
        ->add_option("TYPE", type_,
                     "Spell type, in any case (e.g. HeroCombatSwordSlash; `kvl2 cards list spell` lists them)")
        ->type_name("TYPE")
        ->required();
    // As with --variant, the real maximum comes from the card, and PrintSpell enforces it.
    spell_->add_option("--level", level_, "Spell level: a whole number from 1 to the spell's maximum level (default 1)")
        ->type_name("N")
        ->check(WholeNumberUpTo("the spell's maximum level"));
    list_ = cards_->add_subcommand("list", "The names the other cards subcommands take");
    list_->add_option("KIND", listKind_, "What to list: weapon, armour, spell, affix or rarity, in any case")
        ->type_name("KIND")
        ->required()
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // An empty result means the text is accepted. The text itself is left as typed, so
                // PrintList has to look it up again to get the listed spelling.
                if (FindName(ListKinds(), text)) return {};
                return "must be weapon, armour, spell, affix or rarity, not '" + Echo(text) + "'";
            },
            ""));
}

// Asks the subcommands and not cards_, since "cards" may be given without any of them and Execute
// would then have nothing to print.
bool CardsCommand::chosen() const {
    return weapon_->parsed() || armour_->parsed() || affixes_->parsed() || spell_->parsed() || list_->parsed();
}

int CardsCommand::Execute(std::ostream& out) const {
    try {
        if (list_->parsed()) return PrintList(out);
        if (affixes_->parsed()) return PrintAffixes(out);
        if (spell_->parsed()) return PrintSpell(out);
        // Reached for weapon as well as armour. Weapon is the fall-through case, so Execute relies
        // on being called only when chosen() is true.
        return PrintEquipment(out, armour_->parsed());
    } catch (const std::exception& e) {
        std::cerr << "kvl2 cards: " << e.what() << std::endl;
        return 1;
    }
}

int CardsCommand::PrintEquipment(std::ostream& out, bool armour) const {
    const char* kind = armour ? "armour" : "weapon";
    // A name of the other side is answered by where it belongs, below.
    std::optional<std::string> typeName = FindName(EnumNames<Types>(), type_);
    // The lookup covers the types of both sides, but the names suggested on failure are only those
    // of the side that was asked for.
    if (!typeName) {
        std::cerr << "kvl2 cards: "
                  << UnknownName("an equipment type", type_, EquipmentNames(armour),
                                 std::string("kvl2 cards list ") + kind)
                  << std::endl;
        return 2;
    }
    // The name came from the enum's own list of names, so the parse result is dereferenced below
    // without a check; the same holds for the rarity.
    auto type = EnumParse<Types>(*typeName);
    std::optional<std::string> rarityName = FindName(EnumNames<ZTConsts::EquipRarities>(), rarity_);
    if (!rarityName) {
        std::cerr << "kvl2 cards: "
                  << UnknownName("a rarity", rarity_, EnumNames<ZTConsts::EquipRarities>(), "kvl2 cards list rarity")
                  << std::endl;
        return 2;
    }
    auto rarity = EnumParse<ZTConsts::EquipRarities>(*rarityName);
    // The card is built before variant_ is checked because the category and the number of variants
    // are both read from it. Nothing is written to out until those checks have passed.
    GameCardEquipment card(*type, variant_, level_, *rarity);
    // For example, `cards armour FantasySword1H` finds the type, but its category is on the weapon
    // side, so the user is told it is not armour and pointed to `cards weapon`.
    if (IsArmourCategory(card.EquipmentCategory) != armour) {
        std::cerr << "kvl2 cards: " << *typeName << " is " << (armour ? "not armour" : "armour") << "; use `kvl2 cards "
                  << (armour ? "weapon" : "armour") << "`" << std::endl;
        return 2;
    }
    // The catalogue knows how many variants each type has; a variant past them is no card of the game.
    // (a type with no variants listed has its one look, variant 1).
    int variants = std::max(1, card.TotalVariants);
    // A type whose TotalVariants is 0 counts as having one variant, so --variant 1 passes and
    // --variant 2 is refused with exit code 2.
    if (variant_ > variants) {
        std::cerr << "kvl2 cards: " << *typeName << " has " << variants << " variant" << (variants == 1 ? "" : "s")
                  << "; --variant must be from 1 to " << variants << std::endl;
        return 2;
    }
    out << *typeName << " variant " << variant_ << " level " << level_ << " (" << *rarityName << ")\n";
    // Each variant's name is one of the type's text, a list; while the texts do not ship the game falls back to
    // the key for the first and to the type for the others, so the key and the variant's place are said instead.
    const std::string nameKey = "equip" + *typeName;
    // A lookup that gives back the key itself is taken as the sign that there is no text.
    // BodyHeavy variant 2 then shows as "equipBodyHeavy #2" and not as a card name.
    Line(out, "name",
         ZCardsRes::GetString(nameKey) != nameKey
             ? card.Name
             : nameKey + " #" + std::to_string(variant_) + " (text key and place in its list; the texts do not ship)");
    Line(out, "category", EnumName(card.EquipmentCategory) + " / " + EnumName(card.EquipmentSubCategory));
    Line(out, "environment", EnumName(card.EquipEnvironment));
    // The shops offer no more variants than the type has.
    Line(out, "variants",
         std::to_string(variants) + " (" + std::to_string(std::min(variants, card.MaxPurchasableVariants)) +
             " purchasable)");
    Line(out, "required", Stats(card.RequiredStats));
    Line(out, "cost factor", card.CostFactor);
    Line(out, "price gold/kelvars/gems",
         std::to_string(card.GetGoldCost()) + " / " + std::to_string(card.GetKelvarsCost()) + " / " +
             std::to_string(card.GetGemsCost()));
    Line(out, "disassembly gold/kelvars",
         std::to_string(card.GetDisassembleGold()) + " / " + std::to_string(card.GetDisassembleKelvars()));
    Line(out, "affix capacity", card.Effects.MaxAffixes);
    // Armour ends inside this block; the rows after it are for weapons, firearms and shields only.
    if (armour) {
        Line(out, "armour", card.GetArmor());
        Line(out, "model part", card.ModularPartName + " #" + std::to_string(card.ModularPartVariant));
        if (card.Effects.IncreaseInventorySize) Line(out, "inventory bonus", card.Effects.IncreaseInventorySize);
        return 0;
    }
    // Starts at 0 and is passed to the angle call, so that call must come before the melee row
    // that prints both numbers.
    float splash = 0;
    float angle = card.GetMeleeAttackAngle(splash);
    Line(out, "damage type", EnumName(card.DamageType));
    Line(out, "proficiency", EnumName(card.ProfiencyCategory));
    if (card.AttackOptions > 0 || !card.AnimationCategory.empty())
        Line(out, "animation",
             card.AnimationCategory + " (" + std::to_string(card.AttackOptions) +
                 (card.AttackOptions == 1 ? " attack)" : " attacks)"));
    Line(out, "damage", card.GetDamage());
    Line(out, "damage per second", card.GetDamagePerSecond());
    Line(out, "damage factor", card.DmgFactor);
    Line(out, "two-handed", card.IsTwoHanded ? "yes" : "no");
    // Block and armour rows appear only when the value is not zero, so a card without them gets no
    // empty rows.
    if (card.GetBlockPct()) Line(out, "block %", card.GetBlockPct());
    if (card.GetArmor()) Line(out, "armour", card.GetArmor());
    // Ranged cards show their projectile and the others their reach and arc, never both.
    if (card.IsRanged()) {
        const ProjectileStats& p = card.RangedStats.ProjectileStats;
        Line(out, "range", card.GetRangedAttackDistance());
        Line(out, "projectile", p.ProjectileType + " (" + EnumName(p.ProjectileSpecial) + ")");
        Line(out, "projectile speed", p.ProjectileSpeed);
        if (card.Effects.ClipCapacity) Line(out, "clip", card.Effects.ClipCapacity);
    } else {
        Line(out, "melee reach", card.GetMeleeAttackDistance());
        Line(out, "melee arc / splash", NumberText(angle) + " / " + NumberText(splash));
    }
    return 0;
}

int CardsCommand::PrintAffixes(std::ostream& out) const {
    out << "affix types: exclusive group, then gold price by value tier 1 to 6\n";
    for (const auto& entry : EnumEntries<ZTConsts::EquipmentAffixesTypes>()) {
        if (entry.value == ZTConsts::EquipmentAffixesTypes::none) continue;
        std::string group = GameCardEquipmentHelper::GetAffixGroup(entry.value);
        // A width applies only to the next item written, so it is set again for each column, while
        // left and right stay in force until changed. The row takes 2 + 24 + 8 + 6 × 7 = 76
        // columns as long as no entry outgrows its field. An affix without a group shows "-".
        out << "  " << std::left << std::setw(24) << entry.name << std::setw(8) << (group.empty() ? "-" : group);
        for (int tier = 1; tier <= 6; ++tier)
            out << std::right << std::setw(7) << GameCardEquipmentHelper::GetAffixGoldCost(entry.value, tier);
        // Back to left alignment, which the sample rolls below rely on when they pad the affix
        // names without setting it themselves.
        out << std::left << "\n";
    }

    // A roll as a level-N hero's finds would get it: the tier is drawn by the hero's level, the values by tier.
    auto saved = ZTContext::Slot;
    // The slot is global, so a temporary one with a hero of the requested level takes its place
    // for the roll, and the earlier one is kept in `saved` until the end.
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->Hero = std::make_shared<Hero>(true);
    ZTContext::Slot->Hero->CharLevel = level_;
    // Seeded once for both cards: the second roll goes on from where the first left the draws, so
    // changing the order of the types, or adding one before them, changes the results for the same
    // seed.
    ZTGameContext::Seed(seed_);
    for (Types type : {Types::FantasySword1H, Types::BodyHeavy}) {
        GameCardEquipment card(type, 1, level_, ZTConsts::EquipRarities::A_EnemyDrop);
        card.InitAffixes(6, 6);
        out << "\nroll on " << EnumName(type) << " level " << level_ << " (seed " << seed_ << "):\n";
        // The duration is added only when it is positive, so affixes without one end after their
        // value.
        for (const auto& affix : card.Suffixes)
            out << "  " << std::setw(24) << EnumName(affix->Type) << "tier " << affix->Level << "  value "
                << affix->Value
                << (affix->EffectLength > 0 ? "  for " + std::to_string(affix->EffectLength) + " s" : "") << "\n";
        if (card.Suffixes.empty()) out << "  (no affixes for this kind)\n";
    }
    // Puts back the slot that was current before the sample, which may be none.
    ZTContext::Slot = saved;
    return 0;
}

int CardsCommand::PrintSpell(std::ostream& out) const {
    const std::vector<std::string> spells = EnumNames<ZTConsts::SpellCardTypes>();
    std::optional<std::string> typeName = FindName(spells, type_);
    if (!typeName) {
        std::cerr << "kvl2 cards: " << UnknownName("a spell type", type_, spells, "kvl2 cards list spell") << std::endl;
        return 2;
    }
    auto type = EnumParse<ZTConsts::SpellCardTypes>(*typeName);
    // A level past the card's own maximum is no card of the game.
    const int maxLevel = std::max(1, GameCardSpell(*type, 1, true).MaxSpellLevel);
    // The maximum is read from a card of the same type built at level 1. With a maximum of 5,
    // --level 5 passes and --level 6 is refused; a maximum of 0 is raised to 1, so level 1 is
    // accepted for every type.
    if (level_ > maxLevel) {
        std::cerr << "kvl2 cards: " << *typeName << " has " << maxLevel << " level" << (maxLevel == 1 ? "" : "s")
                  << "; --level must be from 1 to " << maxLevel << std::endl;
        return 2;
    }
    // Built only after the level has been checked, so the texts, costs and effects below belong to
    // a level the spell has.
    GameCardSpell spell(*type, level_, true);
    out << *typeName << " level " << level_ << "\n";
    Line(out, "name", spell.Name);
    Line(out, "description", spell.Description);
    Line(out, "next level", spell.NextLevelDescription);
    Line(out, "category", EnumName(spell.SpellCategory));
    Line(out, "max level", spell.MaxSpellLevel);
    Line(out, "hero level needed", spell.MinHeroLevel);
    Line(out, "passive / toggle",
         std::string(spell.IsPassive ? "passive" : "active") + (spell.IsToggle ? ", toggle" : ""));
    Line(out, "mana cost", spell.MagicCost);
    Line(out, "cooldown", spell.CooldownTime);
    // An empty list of required categories means no restriction and is shown as "any".
    Line(out, "weapons", spell.RequiredWeaponCategories.empty() ? "any" : spell.GetRequiredWeaponCategoriesDesc());
    if (!spell.ProjectileStats.ProjectileType.empty())
        Line(out, "projectile",
             spell.ProjectileStats.ProjectileType + " (" + EnumName(spell.ProjectileStats.ProjectileSpecial) + ")");
    for (const auto& effect : spell.Effects) {
        // Entries in the effect list can be null; they are skipped without a row.
        if (!effect) continue;
        out << "  effect " << EnumName(effect->EffectType) << ": value " << effect->Value << ", target "
            << EnumName(effect->Target) << " / " << EnumName(effect->Area) << ", length " << EnumName(effect->Length);
        // Time and distance are left out unless positive, so an effect with neither ends after its
        // length kind.
        if (effect->LengthTime > 0) out << " " << effect->LengthTime << " s";
        if (effect->Distance > 0) out << ", distance " << effect->Distance;
        out << "\n";
    }
    return 0;
}

int CardsCommand::PrintList(std::ostream& out) const {
    // Dereferenced without a check because the KIND validator has already found the text in the
    // same list. The result is the listed spelling, so "Armour" becomes "armour" and the
    // comparisons below can be exact.
    const std::string kind = *FindName(ListKinds(), listKind_);
    std::vector<std::string> names;
    if (kind == "weapon" || kind == "armour") names = EquipmentNames(kind == "armour");
    if (kind == "spell") names = EnumNames<ZTConsts::SpellCardTypes>();
    if (kind == "affix") names = AffixNames();
    if (kind == "rarity") names = EnumNames<ZTConsts::EquipRarities>();
    // One bare name per line with no heading, spelled as the enums have it, so a line can be
    // passed straight back as a TYPE or --rarity value.
    for (const std::string& name : names) out << name << "\n";
    return 0;
}

}  // namespace kvl
