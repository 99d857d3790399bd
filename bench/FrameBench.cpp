#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

constexpr int kComponents = 10000;

// The cheapest useful Update: what the frame loop itself costs per component shows through.
class Spinner : public Behaviour {
public:
    void Update() override { angle_ = angle_ * 0.5f + 1.0f; }

private:
    float angle_ = 0.0f;
};

// One frame of a world of ten thousand updating components, each on its own scene object.
void BM_RunFrameTenThousandBehaviours(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    for (int i = 0; i < kComponents; ++i) GameObject::Create("Spinner").AddComponent<Spinner>();
    // The first frame runs every Start; time only the steady frames after it.
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RunFrameTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

// The kinds of a busy world: most behaviours override one or two hooks, some none at all.
class Steers : public Behaviour {
public:
    void Update() override { value_ = value_ * 0.5f + 1.0f; }

private:
    float value_ = 0.0f;
};

class SteersAndFollows : public Behaviour {
public:
    void Update() override { value_ = value_ * 0.5f + 1.0f; }
    void LateUpdate() override { value_ = value_ * 0.25f + 2.0f; }

private:
    float value_ = 0.0f;
};

class Pushes : public Behaviour {
public:
    void FixedUpdate() override { value_ = value_ * 0.5f + 3.0f; }

private:
    float value_ = 0.0f;
};

class JustThere : public Behaviour {};

// The same behaviours called by hand: one vector per hook, in the engine's order, as a game without a
// frame loop would write it.
struct PlainLoop {
    std::vector<Behaviour*> fixed, update, late, toggled;
    double accumulator = 0;

    void Frame(float deltaTime, float fixedDeltaTime) {
        for (Behaviour* b : toggled) {
            b->OnDisable();
            b->OnEnable();
        }
        accumulator += deltaTime;
        while (accumulator + 1e-7 >= fixedDeltaTime) {
            accumulator -= fixedDeltaTime;
            for (Behaviour* b : fixed) b->FixedUpdate();
        }
        for (Behaviour* b : update) b->Update();
        for (Behaviour* b : late) b->LateUpdate();
    }
};

// One frame of a world of mixed kinds stepped by the engine, beside the same hook calls made by a plain
// loop; "ratio" is the engine frame's time over the plain loop's. The second argument is the share (in
// percent) of behaviours disabled and enabled again before each frame.
void BM_MixedKindsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int togglePercent = static_cast<int>(state.range(1));
    Engine engine(EngineSettings{30.0f, 1});
    PlainLoop plain;
    for (int i = 0; i < count; ++i) {
        GameObject& o = GameObject::Create("Mixed");
        Behaviour* b = nullptr;
        switch (i % 4) {
            case 0:
                b = &o.AddComponent<Steers>();
                break;
            case 1:
                b = &o.AddComponent<SteersAndFollows>();
                plain.late.push_back(b);
                break;
            case 2:
                b = &o.AddComponent<Pushes>();
                break;
            default:
                b = &o.AddComponent<JustThere>();
                break;
        }
        if (i % 4 == 0 || i % 4 == 1) plain.update.push_back(b);
        if (i % 4 == 2) plain.fixed.push_back(b);
        // Spread over the kinds: whole groups of one of each kind.
        if ((i / 4 * togglePercent) % 100 < togglePercent) plain.toggled.push_back(b);
    }
    engine.RunFrame();
    plain.accumulator = 0;

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (Behaviour* b : plain.toggled) {
            b->set_enabled(false);
            b->set_enabled(true);
        }
        engine.RunFrame();
        auto middle = Clock::now();
        plain.Frame(Time::deltaTime(), Time::fixedDeltaTime());
        auto end = Clock::now();
        double engineFrame = std::chrono::duration<double>(middle - start).count();
        engineSeconds += engineFrame;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(engineFrame);
    }
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(plainSeconds > 0 ? engineSeconds / plainSeconds : 0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MixedKindsFrame)
    ->ArgNames({"behaviours", "toggled%"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
