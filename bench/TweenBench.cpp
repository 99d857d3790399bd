#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace kvl {

namespace {

constexpr int kActiveTweens = 2000;

// One tween step of 2,000 endless moves, each on its own object: the module's cost per frame.
void BM_TweenStepTwoThousandActive(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    for (int i = 0; i < kActiveTweens; ++i) {
        Transform& t = GameObject::Create("Mover").transform();
        Tween::Move(t, Vector3(1, 2, 3), 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& tweens = *TweenManager::Instance();
    tweens.AfterUpdate(1 / 30.0f);
    for (auto _ : state) tweens.AfterUpdate(1 / 30.0f);
    state.SetItemsProcessed(state.iterations() * kActiveTweens);
}
BENCHMARK(BM_TweenStepTwoThousandActive)->Unit(benchmark::kMicrosecond);

// Making one tween with an ease and a callback, records reused from the pool as a game reuses them.
void BM_TweenMakeOne(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    Transform& t = GameObject::Create("Mover").transform();
    TweenManager& tweens = *TweenManager::Instance();
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tween::Move(t, Vector3(1, 0, 0), 0.3f).SetEase(Ease::OutBack).OnComplete([] {}));
        if (++made == 1000) {
            state.PauseTiming();
            tweens.KillAll(false);
            tweens.AfterUpdate(0);  // returns the records to the pool
            made = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TweenMakeOne)->Unit(benchmark::kNanosecond);

}  // namespace

}  // namespace kvl
