#include <benchmark/benchmark.h>

#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/extras/cutscenes/CutsceneSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

class Beat : public CutsceneActorEvent {
public:
    void Trigger(GameObject&) override { ++count; }
    int count = 0;
};

class Line : public CutsceneGlobalEvent {
public:
    void Trigger() override {}
};

// One sequencer step of a dialogue cutscene (an actor group with ten events, twelve lines) while it
// plays: the cutscene's share of the extras' frame budget.
void BM_CutsceneStep(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    GameObject& root = GameObject::Create("Cutscene");
    Cutscene& cutscene = root.AddComponent<Cutscene>();
    cutscene.set_duration(1e6f);
    auto& group = root.AddChild("Group").AddComponent<CutsceneActorGroup>();
    for (int i = 0; i < 10; ++i) group.gameObject().AddChild("Beat").AddComponent<Beat>().firetime = 1e5f + i;
    for (int i = 0; i < 12; ++i) {
        auto& line = root.AddChild("Line").AddComponent<Line>();
        line.firetime = 1e5f + 4 * i;
        line.duration = 4;
    }
    group.SetActor(&GameObject::Create("Hero").transform());
    cutscene.Play();
    CutsceneSystem& system = *CutsceneSystem::Instance();
    for (auto _ : state) system.AfterLateUpdate(1 / 30.0f);
}
BENCHMARK(BM_CutsceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
