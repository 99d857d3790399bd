#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

constexpr int kAnimators = 500;
constexpr int kStates = 10;

// Ten looping states in a ring, each leaving for the next on a trigger or at its exit time, with an event
// in every clip: the shape of a character's machine.
std::shared_ptr<AnimatorController> Ring() {
    auto c = std::make_shared<AnimatorController>();
    int trigger = c->AddParameter("Next", AnimatorControllerParameterType::Trigger);
    c->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float, 1);
    AnimatorController::Layer layer;
    layer.name = "Base Layer";
    for (int i = 0; i < kStates; ++i) {
        auto clip = std::make_shared<AnimationClip>("Clip" + std::to_string(i), 0.5f + 0.1f * i, true);
        clip->AddEvent({0.25f, "Footstep", {}});
        AnimatorController::State s;
        s.name = "State" + std::to_string(i);
        s.clip = c->AddClip(clip);
        AnimatorController::Transition byTrigger;
        byTrigger.to = (i + 1) % kStates;
        byTrigger.conditions.push_back({trigger, AnimatorConditionMode::If, 0});
        byTrigger.duration = 0.1f;
        byTrigger.fixedDuration = true;
        AnimatorController::Transition byTime;
        byTime.to = (i + 1) % kStates;
        byTime.hasExitTime = true;
        byTime.exitTime = 3;
        s.transitions = {byTrigger, byTime};
        layer.states.push_back(s);
    }
    c->AddLayer(layer);
    return c;
}

// One animation step of 500 animators with ten states each.
void BM_AnimatorStepFiveHundred(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    auto controller = Ring();
    for (int i = 0; i < kAnimators; ++i)
        GameObject::Create("Character").AddComponent<Animator>().set_runtimeAnimatorController(controller);
    AnimationSystem& system = *AnimationSystem::Instance();
    system.AfterUpdate(1 / 30.0f);
    for (auto _ : state) system.AfterUpdate(1 / 30.0f);
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_AnimatorStepFiveHundred)->Unit(benchmark::kMicrosecond);

// SetTrigger by name: the hash of the name and the parameter lookup.
void BM_AnimatorSetTriggerByName(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    Animator& a = GameObject::Create("Character").AddComponent<Animator>();
    a.set_runtimeAnimatorController(Ring());
    for (auto _ : state) a.SetTrigger("Next");
}
BENCHMARK(BM_AnimatorSetTriggerByName)->Unit(benchmark::kNanosecond);

}  // namespace

}  // namespace kvl
