#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace kvl {

// `kvl2 saves test-env`: builds the developers' ready-made test slot in a fresh data folder and prints its id.
// A folder that already holds a slot or a purchase record is refused and left as it was.
class SavesTestEnvCommand {
public:
    /// Adds the "test-env" subcommand to the existing "saves" subcommand of the command line.
    explicit SavesTestEnvCommand(CLI::App& parent);

    /// Whether "saves test-env" was given on the command line.
    bool chosen() const;
    /// Builds the test slot; returns the process's exit code.
    int Execute(std::ostream& out) const;

private:
    CLI::App* testEnv_ = nullptr;
    std::string data_;
};

}  // namespace kvl
