#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

namespace spdlog {
class logger;
}

namespace kvl {

class RepeatCountingSink;

// The log of one `kvl2 run`, kept apart from its results: every line goes to the error stream from the chosen level
// up and, when a file is named, every line of every level to that file too. A warning said again word for word
// (the same source and the same cause) is written once and then only counted; the run's end writes one line per
// repeated warning with its count, so that one noisy source cannot drown the rest.
class RunLog {
public:
    /// What reaches the error stream, from the fewest lines to the most.
    enum class Level { Error, Warning, Info, Debug };

    /// The level of a name ("error", "warning", "info", "debug", in any case); false for any other name.
    static bool ParseLevel(const std::string& name, Level& level);
    /// Checks --log-level.
    static CLI::Validator LevelValidator();

    /// Becomes the process's log until destroyed; throws std::runtime_error when the file cannot be opened.
    RunLog(Level level, const std::string& file, std::ostream& err);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    /// Writes the count of every warning said more than once (once; the destructor does it when not called).
    void WriteRepeats();

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<RepeatCountingSink> sink_;
    bool repeatsWritten_ = false;
};

}  // namespace kvl
