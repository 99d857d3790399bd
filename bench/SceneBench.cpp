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

// Destroying every root of a scene of range(0) objects, as an unload does, each with a behaviour that has a
// destruction hook when range(1) is 1: the time per object (items per second) should not grow with the count.
void BM_SceneTeardown(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    Scene& scene = SceneManager::GetActiveScene();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            GameObject& o = GameObject::Create("Prop");
            if (state.range(1)) o.AddComponent<Marker>();
        }
        engine.RunFrame();
        state.ResumeTiming();
        scene.DestroyAllObjects();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneTeardown)
    ->ArgsProduct({{5000, 10000, 20000, 40000}, {0, 1}})
    ->ArgNames({"objects", "hooked"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
