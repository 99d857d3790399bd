#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 saves new`: makes a new game as the hero-creation screen does (a new hero with a drawn face, the
// first quest, saved at once) and prints the new slot's id.
class SavesNewCommand {
public:
    /// Adds the "new" subcommand to the existing "saves" subcommand of the command line.
    explicit SavesNewCommand(CLI::App& parent);

    /// Whether "saves new" was given on the command line.
    bool chosen() const;
    /// Makes and saves the game; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    CLI::App* new_ = nullptr;
    std::string name_;
    std::string difficulty_ = "NORMAL";
    std::string data_;
    std::uint64_t seed_ = 0;
};

}  // namespace kvl
