#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 chars`: builds a character from the catalogues and prints its stats, weapons and spells, so that a
// designer can check a build without a debugger: `chars enemy TYPE --variant V --level N [--difficulty D]
// [--ally] [--seed S]`, `chars hero --level N`.
class CharsCommand {
public:
    /// Adds the "chars" subcommand and its subcommands to the command line.
    explicit CharsCommand(CLI::App& parent);

    /// Whether one of the "chars" subcommands was given on the command line.
    bool chosen() const;
    /// Prints what was asked for; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    int PrintEnemy(std::ostream& out) const;
    int PrintHero(std::ostream& out) const;
    int PrintList(std::ostream& out) const;

    CLI::App* enemy_ = nullptr;
    CLI::App* hero_ = nullptr;
    CLI::App* list_ = nullptr;
    std::string type_;
    std::string variant_ = "warrior";
    std::string difficulty_ = "NORMAL";
    bool ally_ = false;
    int level_ = 1;
    std::uint64_t seed_ = 0;
};

}  // namespace kvl
