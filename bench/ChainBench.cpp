#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "app/run/RunCommand.h"
#include "engine/runtime/Application.h"

namespace kvl {

namespace {

// A data folder of the run's own, removed afterwards, with the data path as it was put back.
class ChainFolder {
public:
    ChainFolder() {
        std::random_device unique;
        root_ = std::filesystem::temp_directory_path() /
                ("kvl2-chain-bench-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        std::filesystem::create_directories(root_);
        previousData_ = Application::persistentDataPath();
    }
    ~ChainFolder() {
        Application::SetPersistentDataPath(previousData_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
    std::string previousData_;
};

// The number after `key` in the run's summary line.
double SummaryValue(const std::string& out, const std::string& key) {
    const std::size_t summary = out.rfind("finished: ");
    if (summary == std::string::npos) return 0;
    const std::size_t at = out.find(" " + key, summary);
    return at == std::string::npos ? 0 : std::strtod(out.c_str() + at + key.size() + 1, nullptr);
}

}  // namespace

// The game's main job as `kvl2 run` does it: the bot plays the whole chain from a new game in a fresh data folder,
// seed 0, to the end of FAN_P99; wall time, with the tasks recorded, the frames and the game's seconds.
void BM_WholeChain(benchmark::State& state) {
    double tasks = 0;
    double frames = 0;
    double game = 0;
    for (auto _ : state) {
        ChainFolder folder;
        Application::SetPersistentDataPath(folder.path().string());
        RunCommand::Settings settings;
        settings.seed = 0;
        settings.frames = std::int64_t{7} * 24 * 3600 * 30;
        settings.logLevel = RunLog::Level::Error;
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCommand::Play(settings, out, err);
        const std::string said = out.str();
        if (code != 0 || said.find("chain completed") == std::string::npos) {
            state.SkipWithError(("the chain did not complete: " + said.substr(said.rfind("finished: "))).c_str());
            break;
        }
        tasks += SummaryValue(said, "tasks=");
        frames += SummaryValue(said, "frames=");
        game += SummaryValue(said, "game=");
    }
    state.counters["tasks"] = benchmark::Counter(tasks, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["game_s"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeChain)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace kvl
