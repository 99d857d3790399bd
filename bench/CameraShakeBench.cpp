/*
 * Times the camera shake system's late-update step alone, called directly on the module instead of
 * through a whole engine frame. Ten rigs are built before timing starts, and each pass first
 * restarts the shakers that have finished, then advances the system by a thirtieth of a second.
 */
#include <benchmark/benchmark.h>

#include "engine/extras/camerashake/CameraShakeSystem.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

// The shake step with ten cameras shaking at once (explosions and short shakes), restarted as they end.
void BM_ShakeStepTenShakes(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    std::vector<CameraShaker*> shakers;
    for (int i = 0; i < 10; ++i) {
        GameObject& rig = GameObject::Create("Rig");
        CameraShaker& shaker = rig.AddComponent<CameraShaker>();
        // Each shaker gets a child of its own, so no two write to one transform.
        shaker.target = &rig.AddChild("RenderCamera").transform();
        shakers.push_back(&shaker);
    }
    CameraShakeSystem& system = *engine.GetModule<CameraShakeSystem>();
    for (auto _ : state) {
        for (std::size_t i = 0; i < shakers.size(); ++i) {
            // This check and any restart fall inside the timed loop.
            if (shakers[i]->IsShaking()) continue;
            if (i % 2 == 0)
                shakers[i]->ShakeExplosion3D(8, 0.7f);
            else
                shakers[i]->ShakeShort3D(0.5f, 25, 5);
        }
        system.AfterLateUpdate(1.0f / 30.0f);
    }
}
BENCHMARK(BM_ShakeStepTenShakes)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
