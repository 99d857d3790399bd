/*
 * Times camera projection and the particle effects step inside an engine built per benchmark. The
 * projection through the camera component is paired with bare arithmetic on the same pose and
 * point, so the gap between the two is the cost of the engine's path.
 */
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/particles/EffectsSystem.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

// One projection of a world point by a turned, moved camera under a rig, as markers over characters do.
void BM_CameraWorldToScreenPoint(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    GameObject& rig = GameObject::Create("Rig");
    rig.transform().set_position({10, 2, -5});
    GameObject& object = rig.AddChild("RenderCamera");
    object.transform().set_localEulerAngles({20, 35, 0});
    Camera& camera = object.AddComponent<Camera>();
    Vector3 point(14, 1, 8);
    for (auto _ : state) {
        // Floats near 14 lie about 9.5e-7 apart, so this still moves x by one step and each pass
        // gets a new input; a much smaller increment would round away.
        point.x += 1e-6f;
        benchmark::DoNotOptimize(camera.WorldToScreenPoint(point));
    }
}
BENCHMARK(BM_CameraWorldToScreenPoint)->Unit(benchmark::kNanosecond);

// The same projection in plain arithmetic with the pose and lens already at hand.
void BM_PlainProjection(benchmark::State& state) {
    Quaternion inverse = Quaternion::Inverse(Quaternion::Euler(20, 35, 0));
    Vector3 position(10, 2, -5);
    float tanHalf = std::tan(30.0f * Mathf::Deg2Rad), aspect = 1920.0f / 1080.0f;
    Vector3 point(14, 1, 8);
    for (auto _ : state) {
        point.x += 1e-6f;
        Vector3 v = inverse * (point - position);
        // Dividing by depth gives -1 to 1 across the view, then pixels: v.x = 0 lands on 960, v.y
        // = 0 on 540.
        Vector3 screen((v.x / (v.z * tanHalf * aspect) + 1) / 2 * 1920, (v.y / (v.z * tanHalf) + 1) / 2 * 1080, v.z);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_PlainProjection)->Unit(benchmark::kNanosecond);

// The effects step over five hundred looping particle systems.
void BM_EffectsStepFiveHundredSystems(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    for (int i = 0; i < 500; ++i) {
        GameObject& object = GameObject::Create("Effect");
        // Kept inactive until duration and bursts are set, so activation sees the final values.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // Durations run from 1.00 to 5.99, which staggers the loop ends over many steps.
        system.main.duration = 1.0f + 0.01f * static_cast<float>(i);
        system.emission.bursts = {ParticleSystemBurst{0.5f, 10, 1, 0.01f}};
        object.SetActive(true);
    }
    // The first frame after activation stays outside the timing.
    engine.RunFrame();
    EffectsSystem& effects = *engine.GetModule<EffectsSystem>();
    for (auto _ : state) effects.AfterLateUpdate(1.0f / 30.0f);
    // Must match the creation loop's count.
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_EffectsStepFiveHundredSystems)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
