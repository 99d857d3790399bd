#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kvl {

namespace {

// A destruction hook, so that every object's teardown runs the life cycle a game object has.
class Marker : public Behaviour {
public:
    void OnDestroy() override { ++destroyed; }
    static inline long destroyed = 0;
};

// Destroying every root of a scene of N objects, as an unload does: the time per object should not grow
// with N.
void BM_SceneTeardown(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    Scene& scene = SceneManager::GetActiveScene();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) GameObject::Create("Prop").AddComponent<Marker>();
        engine.RunFrame();
        state.ResumeTiming();
        scene.DestroyAllObjects();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_SceneTeardown)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
