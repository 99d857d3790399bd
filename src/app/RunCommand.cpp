#include "app/RunCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/NumberOptions.h"
#include "app/RunDriver.h"
#include "core/JsonText.h"
#include "core/ZTContext.h"
#include "core/ZTGameContext.h"
#include "devtools/StandInTemplates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "platform/PlayerServices.h"
#include "platform/RemoteConfigService.h"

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
    line << "t=" << time << "s"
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
        "SECONDS");
}

// The difficulties by the names the command takes, in the order of their values.
constexpr std::array<std::string_view, 4> kDifficultyNames = {"NORMAL", "HARDCORE", "NIGHTMARE", "EASY"};

int DifficultyValue(const std::string& name) {
    for (std::size_t i = 0; i < kDifficultyNames.size(); ++i)
        if (CLI::detail::to_lower(name) == CLI::detail::to_lower(std::string(kDifficultyNames[i])))
            return static_cast<int>(i);
    return -1;
}

CLI::Validator DifficultyValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (DifficultyValue(text) >= 0) return {};
            return "must be NORMAL, HARDCORE, NIGHTMARE or EASY, not '" + Echo(text) + "'";
        },
        "DIFFICULTY");
}

// A name the creation screen would refuse (blank, or markup only) would stop the run at its alert; one that is
// not UTF-8 could never be saved, and the run would go on unsaved.
CLI::Validator HeroNameValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!json::TextWriter::IsUtf8(text)) return "the hero name must be UTF-8 text";
            if (ZTContext::StoredHeroName(text).empty()) return "the hero name must hold more than blanks and markup";
            return {};
        },
        "NAME");
}

}  // namespace

RunCommand::RunCommand(CLI::App& parent) {
    command_ = parent.add_subcommand("run", "Play a new game headless from the title, on simulated time");
    command_
        ->add_option("--data", data_,
                     "Data folder (default: $KVL2_DATA_DIR, $XDG_DATA_HOME/kvl2 or ~/.local/share/kvl2)")
        ->check(DataFolder::NotEmpty());
    command_->add_option("--seed", seed_, "Seed of the engine's random source")
        ->capture_default_str()
        ->check(SeedNumber());
    framesOption_ = command_->add_option("--frames", frames_, "Number of frames to simulate")
                        ->check(WholeNumber<std::int64_t>(0, kMaxFrames));
    CLI::Option* seconds = command_->add_option("--seconds", seconds_, "Simulated seconds to run")
                               ->check(SecondsValidator())
                               ->capture_default_str();
    framesOption_->excludes(seconds);
    command_->add_option("--name", heroName_, "Name of the new hero (default: one the creation screen offers)")
        ->check(HeroNameValidator());
    command_->add_option("--difficulty", difficulty_, "NORMAL, HARDCORE, NIGHTMARE or EASY")
        ->check(DifficultyValidator())
        ->capture_default_str();
}

bool RunCommand::chosen() const { return command_->parsed(); }

std::int64_t RunCommand::FramesToRun() const {
    if (framesOption_->count() > 0) return frames_;
    // Whole frame counts must not gain a frame from rounding (0.1 s is 3 frames, not 4); otherwise run
    // until at least the asked time has passed.
    double exact = seconds_ * static_cast<double>(kFramesPerSecond);
    double nearest = std::round(exact);
    return static_cast<std::int64_t>(std::abs(exact - nearest) < 1e-6 ? nearest : std::ceil(exact));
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

int RunCommand::Play(const Settings& settings, std::ostream& out, std::ostream& err) {
    Engine engine(EngineSettings{kFrameRate, settings.seed});
    StartGame(settings.seed);
    RunDriver driver(RunDriver::Options{settings.heroName, settings.difficulty}, out);
    for (std::int64_t frame = 1; frame <= settings.frames; ++frame) {
        engine.RunFrame();
        if (!driver.AfterFrame(frame)) {
            err << "kvl2 run: the step '" << RunDriver::StepName(driver.step()) << "' did not finish within "
                << RunDriver::StepBound(driver.step()) << " frames (at " << Summary(engine, frame) << ")" << std::endl;
            return StepOverrunCode;
        }
    }
    out << "finished: " << Summary(engine, settings.frames) << " step=" << RunDriver::StepName(driver.step())
        << (driver.ended() ? " (the road of this build ends here)" : "") << std::endl;
    return 0;
}

int RunCommand::Execute() const {
    try {
        std::filesystem::path dataFolder = DataFolder::Prepare(data_);
        Application::SetPersistentDataPath(dataFolder.string());
        std::int64_t total = FramesToRun();
        std::cout << "kvl2 run: data=" << dataFolder.string() << " seed=" << seed_ << " frames=" << total << std::endl;
        std::error_code error;
        const std::filesystem::path saves = dataFolder / ZTConsts::SAVES_FOLDER;
        if (std::filesystem::exists(std::filesystem::symlink_status(saves, error)) &&
            !std::filesystem::is_directory(std::filesystem::symlink_status(saves, error)))
            std::cerr << "kvl2 run: the save folder " << saves.string()
                      << " is not a folder: the game reads no save and every save fails" << std::endl;
        return Play(Settings{seed_, total, heroName_, DifficultyValue(difficulty_)}, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kvl2 run: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace kvl
