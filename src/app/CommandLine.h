#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

namespace CLI {
class App;
class Formatter;
}  // namespace CLI

namespace kvl {

// The one rule of every command line `kvl2` is given: a bad one (an unknown subcommand or option, a wrong value,
// a missing argument, words after --help or --version) prints what is wrong on standard error, with the nearest
// right names where a name was wrong, and exits UsageErrorCode; help and the version go to standard output and
// exit 0; a group of subcommands given alone prints its help.
class CommandLine {
public:
    /// The exit code of every bad command line.
    static constexpr int UsageErrorCode = 2;

    /// The help layout of every subcommand: option names with their value's name and description, without the
    /// parser's own words (REQUIRED, Excludes).
    static std::shared_ptr<CLI::Formatter> HelpFormatter();
    /// Parses the arguments; nothing when a subcommand is to run, else the exit code once the help, the version or
    /// the error is printed.
    static std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err);
    /// A subcommand's exit code; after a bad value it found itself (a name or a variant the catalogue lacks), the
    /// line saying which help tells what the subcommand takes, as a bad line the parser finds ends.
    static int Finished(CLI::App& app, int code, std::ostream& err);
};

}  // namespace kvl
