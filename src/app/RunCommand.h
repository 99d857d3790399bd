#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace kvl {

// `kvl2 run`: boots the headless engine, loads the first registered scene and steps simulated time,
// reporting once per simulated second.
class RunCommand {
public:
    /// Adds the "run" subcommand and its options to the command line.
    explicit RunCommand(CLI::App& parent);

    /// Whether "run" was given on the command line.
    bool chosen() const;
    /// Runs the game headless with the parsed options; returns the process's exit code.
    int Execute() const;
    /// Starts a game on the running engine as a fresh process would: the context loaded afresh from the data
    /// folder, the rule draws seeded, the first registered scene loading. Nothing of an earlier game carries over.
    static void StartGame(std::uint64_t seed);

private:
    std::int64_t FramesToRun() const;

    CLI::App* command_ = nullptr;
    CLI::Option* framesOption_ = nullptr;
    std::string data_;
    std::uint64_t seed_ = 0;
    std::int64_t frames_ = 0;
    double seconds_ = 10;
};

}  // namespace kvl
