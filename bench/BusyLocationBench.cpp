#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "BusyLocation.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;

// The parts of a frame the figures name. Behaviours and routines share one part: no module runs between
// the Update hooks and the routines that resume after them.
enum Part : int { Input, Behaviours, Physics, UI, Navigation, Tweens, Animation, Effects, EndOfFrame, PartCount };
constexpr std::array<const char*, PartCount> kPartNames = {
    "input%",  "behaviours+routines%", "physics%", "ui%",          "navigation%",
    "tweens%", "animation%",           "effects%", "end_of_frame%"};

// Time since the last mark goes to the part the last mark opened.
class PartClock {
public:
    using Clock = std::chrono::steady_clock;
    void Open(Part part) {
        Clock::time_point now = Clock::now();
        seconds_[open_] += std::chrono::duration<double>(now - last_).count();
        open_ = part;
        last_ = now;
    }
    void Begin() {
        last_ = Clock::now();
        open_ = Input;
    }
    void End() { Open(Input); }
    const std::array<double, PartCount>& seconds() const { return seconds_; }

private:
    std::array<double, PartCount> seconds_{};
    Part open_ = Input;
    Clock::time_point last_;
};

// A do-nothing module placed between the standard ones by its priority, opening a part in each phase.
class PartMark : public EngineModule {
public:
    struct Opens {
        int beginFrame = -1, fixedStep = -1, beforeUpdate = -1, afterUpdate = -1, afterLateUpdate = -1;
    };
    PartMark(PartClock& clock, int priority, Opens opens) : clock_(clock), priority_(priority), opens_(opens) {}

    int Priority() const override { return priority_; }
    void BeginFrame(float) override { Mark(opens_.beginFrame); }
    void FixedStep(float) override { Mark(opens_.fixedStep); }
    void BeforeUpdate() override { Mark(opens_.beforeUpdate); }
    void AfterUpdate(float) override { Mark(opens_.afterUpdate); }
    void AfterLateUpdate(float) override { Mark(opens_.afterLateUpdate); }

private:
    void Mark(int part) {
        if (part >= 0) clock_.Open(static_cast<Part>(part));
    }
    PartClock& clock_;
    int priority_;
    Opens opens_;
};

// A game over a data folder of its own, put back as a fresh process has it afterwards.
class BusyGame {
public:
    BusyGame()
        : folder_(std::filesystem::temp_directory_path() / ("kvl2-busy-location-" + std::to_string(::getpid()))),
          previous_(Application::persistentDataPath()) {
        std::filesystem::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        Fresh();
    }
    ~BusyGame() {
        engine_.reset();
        Fresh();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
        Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

    Engine& Start() {
        engine_ = std::make_unique<Engine>(EngineSettings{30.0f, 1234});
        BusyLocation::PrepareGame();
        return *engine_;
    }

private:
    static void Fresh() {
        ZTContext::Reset();
        EngineStatics::ResetAll();
        ZTGameContext::Seed(20260301);
    }
    std::filesystem::path folder_;
    std::string previous_;
    std::unique_ptr<Engine> engine_;
};

// Steady frames of the busy location (hero, 2 allies, 60 enemies fighting or pursuing, 20 cars, 30
// pedestrians) at the time scale of the argument, after two seconds of settling. "budget%" is the whole frame
// as a share of the 33 ms frame budget; each part's figure is its share of the same budget, so they add up
// to it. At time scale 12 a frame runs 20 fixed steps. "rebuilds/frame" counts the tiles carving rebuilt, in every
// agent type's mesh.
void BM_BusyLocationFrame(benchmark::State& state) {
    const float timeScale = static_cast<float>(state.range(0));
    BusyGame game;
    Engine& engine = game.Start();
    if (!BusyLocation::Open(engine, 60)) {
        state.SkipWithError("the busy location did not open");
        return;
    }
    Time::set_timeScale(timeScale);
    engine.RunFrames(3);

    PartClock parts;
    using O = PartMark::Opens;
    constexpr int first = std::numeric_limits<int>::min();
    std::vector<std::unique_ptr<PartMark>> marks;
    auto mark = [&](int priority, O opens) {
        marks.push_back(std::make_unique<PartMark>(parts, priority, opens));
        engine.AddModule(*marks.back());
    };
    mark(first, O{.beginFrame = Input});
    mark(ModulePriority::Physics - 50,
         O{.beginFrame = Behaviours, .fixedStep = Physics, .beforeUpdate = UI, .afterUpdate = Navigation});
    mark(ModulePriority::Physics + 50, O{.fixedStep = Behaviours});
    mark(ModulePriority::UIEvents + 50, O{.beforeUpdate = Behaviours});
    mark(ModulePriority::Tweens - 50, O{.afterUpdate = Tweens});
    mark(ModulePriority::Animation - 25, O{.afterUpdate = Animation});
    mark(ModulePriority::Animation + 50, O{.afterUpdate = Behaviours, .afterLateUpdate = Effects});
    mark(ModulePriority::UILayout - 5, O{.afterLateUpdate = UI});
    mark(ModulePriority::Default + 1, O{.afterLateUpdate = EndOfFrame});

    auto rebuilds = [] {
        std::uint64_t n = 0;
        for (const auto& mesh : NavigationSystem::Current()->meshes())
            if (mesh) n += mesh->carvingRebuilds();
        return n;
    };
    const std::uint64_t rebuildsBefore = rebuilds();
    using Clock = std::chrono::steady_clock;
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        parts.Begin();
        engine.RunFrame();
        parts.End();
        double frame = std::chrono::duration<double>(Clock::now() - start).count();
        total += frame;
        state.SetIterationTime(frame);
    }
    for (auto& m : marks) engine.RemoveModule(*m);
    const double frames = static_cast<double>(state.iterations());
    auto share = [&](double seconds) { return benchmark::Counter(seconds / frames / kFrameBudgetSeconds * 100); };
    state.counters["budget%"] = share(total);
    state.counters["rebuilds/frame"] = benchmark::Counter(static_cast<double>(rebuilds() - rebuildsBefore) / frames);
    for (int p = 0; p < PartCount; ++p) state.counters[kPartNames[p]] = share(parts.seconds()[p]);
}
BENCHMARK(BM_BusyLocationFrame)->ArgName("timeScale")->Arg(1)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
