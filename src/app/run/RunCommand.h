#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/run/RunLog.h"
#include "devtools/autoplay/AutoLogFile.h"
#include "engine/runtime/DateTime.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace kvl {

// `kvl2 run`: boots the headless engine, loads the first registered scene (the title), and the auto-play bot
// plays from it, stepping simulated time: a new game (or the selected slot continued) through the whole chain of
// quests, or one quest; one line per scene entered and per task recorded, and a summary at the end.
class RunCommand {
public:
    /// Exit code of a run whose step overran its own frame bound.
    static constexpr int StepOverrunCode = 3;
    /// Exit code of a run whose hero died: the game-over panel stayed up with nothing reviving the hero.
    static constexpr int GameOverCode = 4;
    /// Exit code of a quest run whose quest did not reach its end: a task overran its bound, or the frames ran out.
    static constexpr int QuestStalledCode = 5;
    /// Exit code of a run that would have ended well but a save of its slot failed (a full disk, a read-only
    /// folder): the save folder holds the last save that succeeded, not the tasks said after it.
    static constexpr int SaveFailedCode = 6;
    /// What one run does.
    struct Settings {
        std::uint64_t seed = 0;
        std::int64_t frames = 0;
        std::string heroName;  // empty: the name hero creation offers
        int difficulty = 0;
        RunLog::Level logLevel = RunLog::Level::Warning;
        std::string logFile;  // empty: the log goes to the error stream only
        std::int64_t gameOverWaitFrames = 30 * 30;
        bool progress = false;           // signs of life on the error stream (for a terminal only)
        std::string questId;             // non-empty: the auto-play bot plays this quest to its end; empty: the chain
        bool continueSlot = false;       // the title continues the selected slot instead of a new adventure
        bool scripted = false;           // the scripted player plays by widget and playbook instead of the bot
        double taskBoundSeconds = 1800;  // game time a task may take under the bot
        std::string playFromQuest;       // non-empty: the bot plays the quests from this one on (tests)
    };
    /// Exit code of a run that cannot start: the data folder, the log file, nothing to continue.
    static constexpr int CannotStartCode = 1;
    /// What a continued run goes on from: the slot the title continues (the index's newest), the moment of its last
    /// save (where the clock of dates starts) and its hero's play-test page, when the data folder holds it.
    struct Continuation {
        std::string slotId;
        std::string heroName;
        DateTime lastSave;
        std::optional<AutoLogFile::ContinuedPage> page;
    };
    /// The continuation the data folder offers, or nothing when it holds no slot to continue.
    static std::optional<Continuation> FindContinuation();

    /// Adds the "run" subcommand and its options to the command line.
    explicit RunCommand(CLI::App& parent);

    /// Whether "run" was given on the command line.
    bool chosen() const;
    /// Runs the game headless with the parsed options; returns the process's exit code.
    int Execute() const;
    /// Starts a game on the running engine as a fresh process would: the context loaded afresh from the data
    /// folder, the rule draws seeded, the first registered scene loading. Nothing of an earlier game carries over.
    static void StartGame(std::uint64_t seed);
    /// Plays a run on a new engine in the current data folder, writing its progress; returns the exit code.
    static int Play(const Settings& settings, std::ostream& out, std::ostream& err);

private:
    static int PlayOnce(const Settings& settings, std::ostream& out, std::ostream& err);
    std::int64_t FramesToRun() const;

    CLI::App* command_ = nullptr;
    CLI::Option* framesOption_ = nullptr;
    std::string data_;
    std::uint64_t seed_ = 0;
    std::int64_t frames_ = 0;
    double seconds_ = 0;
    bool continue_ = false;
    double gameOverWait_ = 30;
    std::string heroName_;
    std::string difficulty_ = "NORMAL";
    std::string logLevel_ = "warning";
    std::string logFile_;
    std::string questId_;
    double taskBound_ = 1800;
    CLI::Option* secondsOption_ = nullptr;
};

}  // namespace kvl
