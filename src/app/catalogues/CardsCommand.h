#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 cards`: prints catalogue rows with their computed fields, so that a designer can check a row
// without a debugger: `cards weapon TYPE --level N`, `cards armour TYPE --level N`, `cards affixes --level N [--seed
// S]`.
class CardsCommand {
public:
    /// Adds the "cards" subcommand and its subcommands to the command line.
    explicit CardsCommand(CLI::App& parent);

    /// Whether one of the "cards" subcommands was given on the command line.
    bool chosen() const;
    /// Prints what was asked for; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    int PrintEquipment(std::ostream& out, bool armour) const;
    int PrintAffixes(std::ostream& out) const;
    int PrintSpell(std::ostream& out) const;
    int PrintList(std::ostream& out) const;

    CLI::App* cards_ = nullptr;
    CLI::App* weapon_ = nullptr;
    CLI::App* armour_ = nullptr;
    CLI::App* affixes_ = nullptr;
    CLI::App* spell_ = nullptr;
    CLI::App* list_ = nullptr;
    std::string listKind_;
    std::string type_;
    std::string rarity_ = "B_ShopNormalGoldOnly";
    int level_ = 1;
    int variant_ = 1;
    std::uint64_t seed_ = 0;
};

}  // namespace kvl
