#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 saves show`: lists the save files in the data folder and prints what each holds, the purchase
// record deciphered, so that a player or a maintainer can look into their saves.
class SavesCommand {
public:
    /// Adds the "saves" subcommand and its "show" subcommand to the command line.
    explicit SavesCommand(CLI::App& parent);

    /// Whether "saves show" was given on the command line.
    bool chosen() const;
    /// Prints the save files; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    CLI::App* saves_ = nullptr;
    CLI::App* show_ = nullptr;
    std::string data_;
    bool json_ = false;
};

}  // namespace kvl
