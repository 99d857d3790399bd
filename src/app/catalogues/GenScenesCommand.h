#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 gen-scenes [--out DIR] [--check]`: writes the stand-in description of every location scene (from the
// catalogues and the overrides file), each one linted first; with --check writes nothing and fails when a
// committed description differs from what the catalogues now give, so that a catalogue change shows up as a
// reviewed diff of the scenes.
class GenScenesCommand {
public:
    /// Adds the "gen-scenes" subcommand to the command line.
    explicit GenScenesCommand(CLI::App& parent);

    /// Whether "gen-scenes" was given on the command line.
    bool chosen() const;
    /// Generates, lints and writes or compares; returns the process's exit code.
    int Execute(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* command_ = nullptr;
    std::string out_;
    bool check_ = false;
};

}  // namespace kvl
