#include "app/run/RunCommand.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/NumberOptions.h"
#include "app/OptionRules.h"
#include "app/run/QuestRun.h"
#include "app/run/RunDriver.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/SlotSaveFailures.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/device/GameSlots.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/widgets/Text.h"
#include "platform/libraries/Guid.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/RemoteConfigService.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// A whole number of frames per second, so that every simulated second ends exactly on a frame.
constexpr std::int64_t kFramesPerSecond = 30;
constexpr float kFrameRate = static_cast<float>(kFramesPerSecond);
// A week of simulated time: far beyond any useful run, yet a run asked for it still ends. Both options share it.
constexpr std::int64_t kMaxSeconds = 7 * 24 * 3600;
constexpr std::int64_t kMaxFrames = kMaxSeconds * kFramesPerSecond;

int CountObjects() {
    int count = 0;
    for (Scene* scene : Scene::SearchableScenes()) {
        for (auto& root : scene->roots()) root->VisitHierarchy([&count](GameObject&) { ++count; });
    }
    return count;
}

std::string Summary(const Engine& engine, std::int64_t frames) {
    // Three decimals show a time that ends between tenths (2 frames are 0.067 s, not 0.1 s); whole tenths keep one.
    std::ostringstream seconds;
    seconds << std::fixed << std::setprecision(3)
            << static_cast<double>(frames) / static_cast<double>(kFramesPerSecond);
    std::string time = seconds.str();
    while (time.ends_with('0') && time[time.size() - 2] != '.') time.pop_back();
    std::ostringstream line;
    line << "sim=" << time << "s"
         << " frames=" << frames << " scene=" << engine.activeScene().name() << " objects=" << CountObjects();
    return line.str();
}

// Rejects NaN as well as out-of-range values, which a plain range check lets through.
CLI::Validator SecondsValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Plain decimal only: "0x10" or "1e3" are no number of seconds a person writes.
            double value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
            if (text.empty() || error != std::errc() || stop != end ||
                !(value >= 0.0 && value <= static_cast<double>(kMaxSeconds))) {
                return "must be a number from 0 to " + std::to_string(kMaxSeconds) + " (a week), not '" + Echo(text) +
                       "'";
            }
            return {};
        },
        "");
}

}  // namespace

RunCommand::RunCommand(CLI::App& parent) {
    command_ = parent.add_subcommand("run", "Play a new game headless from the title, on simulated time");
    command_->add_option("--data", data_, DataFolder::Help())->type_name("DIR")->check(DataFolder::NotEmpty());
    command_
        ->add_option("--seed", seed_,
                     "Seed of the engine's random source, of the rule draws and of the records' ids (slots, "
                     "characters, cards): a whole number from 0 to 2^64 - 1 (default 0)")
        ->type_name("N")
        ->check(SeedNumber());
    framesOption_ =
        command_
            ->add_option("--frames", frames_,
                         "Frames this run may play, 30 to a second of simulated time (sim=): a whole number from 0 "
                         "to " +
                             std::to_string(kMaxFrames) +
                             " (a week); not with --seconds (default: no bound, the run ends with its play)")
            ->type_name("N")
            ->check(WholeNumber<std::int64_t>(0, kMaxFrames));
    CLI::Option* seconds =
        command_
            ->add_option("--seconds", seconds_,
                         "Seconds of simulated time this run may play (sim=, 30 frames a second; the game clock, "
                         "game=, runs at the time scale, 12 times faster under the bot): a number from 0 to " +
                             std::to_string(kMaxSeconds) +
                             " (a week); not with --frames (default: no bound, the run ends with its play)")
            ->type_name("SECONDS")
            ->check(SecondsValidator());
    framesOption_->excludes(seconds);
    secondsOption_ = seconds;
    command_
        ->add_option("--quest", questId_,
                     "The auto-play bot plays this quest from its first task to its end, the quests before it in the "
                     "story completed first; the run stops when it ends (default: the whole chain, UND_P01 to FAN_P99, "
                     "every side quest on the way)")
        ->type_name("ID")
        ->transform(CLI::Validator(
            [](std::string& id) -> std::string {
                std::vector<std::string> ids(ZTConsts::Quests::All.begin(), ZTConsts::Quests::All.end());
                if (std::optional<std::string> found = FindName(ids, id)) {
                    id = *found;
                    return {};
                }
                return UnknownName("a quest", id, ids, "kvl2 quests list");
            },
            ""));
    command_->add_flag("--continue", continue_,
                       "Continue the newest slot from its next task instead of beginning a new adventure: its "
                       "play-test page, frames, game clock and dates go on; refused when there is no slot");
    command_
        ->add_option("--task-bound", taskBound_,
                     "Seconds of the game clock (game=, which runs at the time scale) a task may take under the bot "
                     "before the run fails: a number from 0 to " +
                         std::to_string(kMaxSeconds) + " (default 1800)")
        ->type_name("SECONDS")
        ->check(SecondsValidator());
    command_
        ->add_option("--game-over-wait", gameOverWait_,
                     "Seconds of simulated time (sim=) the game-over panel may stay up, with nothing reviving the "
                     "hero, before the run ends: a number from 0 to " +
                         std::to_string(kMaxSeconds) + " (default 30)")
        ->type_name("SECONDS")
        ->check(SecondsValidator());
    command_
        ->add_option("--name", heroName_,
                     "Name of the new hero: as hero creation keeps it, its first 20 characters without markup and "
                     "surrounding blanks, which must not be empty (default Vostrel)")
        ->type_name("NAME")
        ->check(HeroNameValidator());
    command_
        ->add_option("--difficulty", difficulty_, "NORMAL, HARDCORE, NIGHTMARE or EASY, in any case (default NORMAL)")
        ->type_name("DIFFICULTY")
        ->check(DifficultyValidator());
    command_
        ->add_option("--log-level", logLevel_,
                     "What of the log reaches standard error: error, warning, info or debug (default warning)")
        ->type_name("LEVEL")
        ->check(RunLog::LevelValidator());
    command_->add_option("--log-file", logFile_, "Also write the whole log, every level, to this file (default none)")
        ->type_name("FILE")
        ->check(NamedPath("log file"));
}

bool RunCommand::chosen() const { return command_->parsed(); }

namespace {

// Whole frame counts must not gain a frame from rounding (0.1 s is 3 frames, not 4); otherwise at least the
// time asked for passes.
std::int64_t FramesOf(double seconds) {
    double exact = seconds * static_cast<double>(kFramesPerSecond);
    double nearest = std::round(exact);
    return static_cast<std::int64_t>(std::abs(exact - nearest) < 1e-6 ? nearest : std::ceil(exact));
}

}  // namespace

std::int64_t RunCommand::FramesToRun() const {
    if (framesOption_->count() > 0) return frames_;
    if (secondsOption_->count() > 0) return FramesOf(seconds_);
    // No bound: the run ends with its quest or the chain, or at a task's bound.
    return kMaxFrames;
}

void RunCommand::StartGame(std::uint64_t seed) {
    ZTContext::Reset();
    // The online services' stand-ins keep what a process has signed in to and fetched.
    PlayerServices::Reset();
    RemoteConfigService::Reset();
    ZTGameContext::Seed(seed);
    // Headless play has no models, weapons or effects beyond the stand-ins: characters must still appear.
    StandInTemplates::InstallFallbacks();
    ZTContext::Initialize();
    if (std::optional<std::string> first = SceneRegistry::FirstScene()) {
        SceneManager::LoadScene(*first);
    } else {
        Debug::LogWarning("no scene is registered: stepping an empty world");
    }
}

namespace {

// The dates a headless run saves (play times, save and completion dates) come from a clock that starts at a fixed
// moment and moves by each frame's unscaled simulated time, so that a seed saves the same times on any machine
// under any load. The clock as it was comes back when the run ends.
class SimulatedClock {
public:
    explicit SimulatedClock(const DateTime& start) : wasFixed_(Clock::isFixed()), before_(Clock::Now()) {
        Clock::SetFixed(start);
    }
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;
    ~SimulatedClock() {
        if (wasFixed_)
            Clock::SetFixed(before_);
        else
            Clock::UseSystem();
    }

private:
    bool wasFixed_;
    DateTime before_;
};

}  // namespace

namespace {

// The last line of a run: how far it got and what it took.
// The quests count as the tasks do: the slot's for the chain, the run's one quest for a quest run.
std::string Outcome(const Engine& engine, std::int64_t frames, const RunDriver& driver, int total, int deaths,
                    const std::string& ending, const std::string& onlyQuest) {
    int quests = 0;
    if (ZTContext::Slot)
        for (const auto& quest : ZTContext::Slot->CompletedQuests)
            quests += quest && (onlyQuest.empty() || quest->QuestId == onlyQuest) ? 1 : 0;
    std::ostringstream line;
    line << "finished: " << Summary(engine, frames) << " quests=" << quests << " tasks=" << driver.tasksCounted() << "/"
         << total << std::fixed << std::setprecision(3) << " game=" << AutoLogFile::GameSeconds(Time::time()) << "s"
         << std::setprecision(1) << " wall=" << driver.WallSeconds() << "s deaths=" << deaths << " " << ending;
    if (SlotSaveFailures::count() > 0) line << " saves-failed=" << SlotSaveFailures::count();
    return line.str();
}

}  // namespace

std::optional<RunCommand::Continuation> RunCommand::FindContinuation() {
    // The title continues the newest slot of the index as the game reads it.
    std::shared_ptr<GameSlots> index = GameSlots::Load();
    if (!index || index->SavedSlotsInfos.empty() || !index->SavedSlotsInfos.front()) return std::nullopt;
    const SaveSlotInfo& entry = *index->SavedSlotsInfos.front();
    Continuation from{entry.SlotId, entry.Hero ? entry.Hero->HeroName : std::string(), entry.SaveTime, std::nullopt};
    from.page = AutoLogFile::ReadPage(AutoLogEngine().GetLogFilePath(), from.heroName);
    return from;
}

// A run that ends well but could not save says so, and ends with a code of its own; any other ending's code stands.
int RunCommand::Play(const Settings& settings, std::ostream& out, std::ostream& err) {
    const int code = PlayOnce(settings, out, err);
    if (SlotSaveFailures::count() == 0 || code != 0) return code;
    err << "kvl2 run: " << SlotSaveFailures::count()
        << " saves failed; the save folder holds the last save that succeeded" << std::endl;
    return SaveFailedCode;
}

int RunCommand::PlayOnce(const Settings& settings, std::ostream& out, std::ostream& err) {
    using Wall = std::chrono::steady_clock;
    const Wall::time_point wallStart = Wall::now();
    RunLog log(settings.logLevel, settings.logFile, err);
    // A continued game goes on from where its last run left it: the dates from its last save, the page and the
    // clocks of its lines from its page. With nothing to continue the title would begin a new game unasked.
    std::optional<Continuation> continued;
    if (settings.continueSlot && !settings.scripted) {
        continued = FindContinuation();
        if (!continued) {
            err << "kvl2 run: --continue: there is no saved game to continue" << std::endl;
            return CannotStartCode;
        }
    }
    SimulatedClock clock(continued ? continued->lastSave : DateTime::FromParts(2026, 1, 1));
    Engine engine(EngineSettings{kFrameRate, settings.seed});
    // The page and its clocks hold until this engine stops.
    if (continued && continued->page) AutoLogFile::ContinuePage(*continued->page);
    // Until the engine stops, record ids come from the seed as well.
    Guid::DrawFromSeed(settings.seed);
    StartGame(settings.seed);
    const bool botPlays = !settings.scripted;
    const bool chain = botPlays && settings.questId.empty();
    // The chain is the last quest played from the first one on, every side quest taken where it is offered.
    const std::string questId = chain ? std::string(ZTConsts::Quests::All.back()) : settings.questId;
    const std::string playFrom = chain ? std::string(ZTConsts::Quests::All.front()) : settings.playFromQuest;
    if (botPlays) {
        ZTContext::AutoNewAdventure = !settings.continueSlot;
        if (!settings.heroName.empty()) ZTContext::AutoHeroName = settings.heroName;
        ZTContext::AutoHeroDifficulty = settings.difficulty;
    }
    RunDriver driver(RunDriver::Options{settings.heroName, settings.difficulty, settings.gameOverWaitFrames, botPlays,
                                        chain ? std::string() : questId, wallStart},
                     out);
    std::optional<QuestRun> quest;
    if (botPlays) {
        quest.emplace(questId, settings.taskBoundSeconds, out, playFrom);
        if (chain) quest->NameAsChain();
        quest->Install();
    }
    int total = RunDriver::ChainTaskCount();
    if (!chain)
        if (auto info = QuestsHelper::GetQuestInfo(questId)) total = static_cast<int>(info->Tasks.size());
    const auto deaths = [&quest] { return quest ? quest->deaths() : 0; };
    Wall::time_point lastSaid = Wall::now();
    std::int64_t linesSaid = 0;
    for (std::int64_t frame = 1; frame <= settings.frames; ++frame) {
        Clock::Advance(static_cast<double>(engine.frameLength()));
        engine.RunFrame();
        if (settings.progress) {
            // A person watching sees the run is alive: often while a location loads, else after 10 s of silence.
            const Wall::time_point now = Wall::now();
            const bool loading =
                driver.step() == RunDriver::Step::Loading || engine.activeScene().name() == "LoadingGameScene";
            const auto quiet = loading ? std::chrono::seconds(1) : std::chrono::seconds(10);
            if (driver.linesSaid() != linesSaid) {
                linesSaid = driver.linesSaid();
                lastSaid = now;
            } else if (now - lastSaid >= quiet) {
                err << "kvl2 run: at " << Summary(engine, frame) << " step=" << RunDriver::StepName(driver.step())
                    << std::endl;
                lastSaid = now;
            }
        }
        if (quest) {
            const QuestRun::State before = quest->state();
            quest->AfterFrame(frame);
            // The quests completed before this one were not played: their tasks are not said.
            if (before == QuestRun::State::Starting && quest->state() != before) driver.PassOverTasksSoFar();
        }
        if (!driver.AfterFrame(frame)) {
            err << "kvl2 run: the step '" << RunDriver::StepName(driver.step()) << "' did not finish within "
                << RunDriver::StepBound(driver.step()) << " frames (at " << Summary(engine, frame) << ")" << std::endl;
            return StepOverrunCode;
        }
        if (quest && quest->state() == QuestRun::State::Completed) {
            driver.AfterFrame(frame);
            out << quest->completedLine() << std::endl;
            out << Outcome(engine, frame, driver, total, deaths(),
                           chain ? "chain completed" : "quest=" + questId + " completed", settings.questId)
                << std::endl;
            return 0;
        }
        if (quest && quest->state() == QuestRun::State::Stalled) {
            err << "kvl2 run: " << quest->failure() << " (at " << Summary(engine, frame) << ")" << std::endl;
            out << Outcome(engine, frame, driver, total, deaths(),
                           chain ? "chain stalled" : "quest=" + questId + " stalled", settings.questId)
                << std::endl;
            return QuestStalledCode;
        }
        if (driver.gameOverWaitEnded(frame)) {
            out << Outcome(engine, frame, driver, total, deaths(),
                           "step=" + std::string(RunDriver::StepName(driver.step())), settings.questId)
                << std::endl;
            return GameOverCode;
        }
    }
    if (quest) {
        // A bound reached first is the run asked for: it says where the play stood.
        const std::string& last = driver.lastTaskLine();
        out << Outcome(engine, settings.frames, driver, total, deaths(),
                       "step=" + std::string(RunDriver::StepName(driver.step())) + " bound reached, last " +
                           (last.empty() ? std::string("task: none") : last),
                       settings.questId)
            << std::endl;
        return 0;
    }
    out << Outcome(engine, settings.frames, driver, total, deaths(),
                   "step=" + std::string(RunDriver::StepName(driver.step())) +
                       (driver.ended() ? " (the road of this build ends here)" : ""),
                   settings.questId)
        << std::endl;
    return driver.step() == RunDriver::Step::GameOver ? GameOverCode : 0;
}

int RunCommand::Execute() const {
    try {
        std::filesystem::path dataFolder = DataFolder::Prepare(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        // The play-test page goes to its own folder when one is named: made now, or the run does not start (every
        // write of the page would fail while the run went on).
        if (const char* logFolder = std::getenv("KVL2_AUTOLOG_DIR"); logFolder && *logFolder) {
            std::error_code made;
            std::filesystem::create_directories(logFolder, made);
            if (made || !std::filesystem::is_directory(logFolder, made)) {
                std::cerr << "kvl2 run: the play-test log folder $KVL2_AUTOLOG_DIR (" << Echo(logFolder)
                          << ") cannot be made" << (made ? ": " + made.message() : std::string(": it is not a folder"))
                          << std::endl;
                return 1;
            }
        }
        std::int64_t total = FramesToRun();
        std::string continued;
        if (continue_) {
            std::optional<Continuation> from = FindContinuation();
            if (!from) {
                std::cerr << "kvl2 run: --continue: the data folder " << dataFolder.string()
                          << " holds no saved game to continue (leave out --continue to begin one)" << std::endl;
                return CannotStartCode;
            }
            continued = " continue=" + from->slotId + " hero=\"" + Echo(from->heroName) + "\"";
        }
        std::cout << "kvl2 run: data=" << dataFolder.string() << " seed=" << seed_ << " frames=" << total << continued
                  << std::endl;
        std::error_code error;
        const std::filesystem::path saves = dataFolder / ZTConsts::SAVES_FOLDER;
        if (std::filesystem::exists(std::filesystem::symlink_status(saves, error)) &&
            !std::filesystem::is_directory(std::filesystem::symlink_status(saves, error)))
            std::cerr << "kvl2 run: the save folder " << saves.string()
                      << " is not a folder: the game reads no save and every save fails" << std::endl;
        RunLog::Level level = RunLog::Level::Warning;
        RunLog::ParseLevel(logLevel_, level);
        return Play(Settings{seed_,
                             total,
                             heroName_,
                             DifficultyValue(difficulty_).value_or(0),
                             level,
                             logFile_,
                             FramesOf(gameOverWait_),
                             ::isatty(STDERR_FILENO) == 1,
                             questId_,
                             continue_,
                             false,
                             taskBound_,
                             {}},
                    std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 run: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace kvl
