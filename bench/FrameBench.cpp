#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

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

}  // namespace

}  // namespace kvl
