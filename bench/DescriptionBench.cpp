#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/scene/ObjectDescription.h"

namespace kvl {

namespace {

// A stand-in location of n stations under one root: each placed, turned, on a named layer, with a trigger box.
std::string SceneText(int n) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        children.push_back({{"name", "Station_" + std::to_string(i)},
                            {"layer", "NPC"},
                            {"pos", {30 * (i % 10), 0, 30 * (i / 10)}},
                            {"yaw", 90},
                            {"components",
                             {{{"type", "BoxCollider"},
                               {"fields", {{"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {3, 2, 3}}}}}}}});
    nlohmann::json scene = {{"format", "kvl2-scene/1"}, {"objects", {{{"name", "QUESTS"}, {"children", children}}}}};
    return scene.dump();
}

// The loader on the whole description: every key checked, every component's fields read and tracked.
void BM_DescribedSceneBuild(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    nlohmann::json scene = nlohmann::json::parse(SceneText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(ObjectDescription::BuildScene(scene));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DescribedSceneBuild)->Arg(100)->Arg(700)->Unit(benchmark::kMicrosecond);

// The same tree written in C++, the floor the loader is measured against.
void BM_CodeBuiltScene(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::unique_ptr<GameObject> root = GameObject::CreateDetached("QUESTS");
        for (int i = 0; i < n; ++i) {
            GameObject& station = root->AddChild("Station_" + std::to_string(i));
            station.set_layer(ProjectSettings::LayerFromName("NPC"));
            station.transform().set_localPosition(Vector3(30.0f * (i % 10), 0, 30.0f * (i / 10)));
            station.transform().set_localRotation(Quaternion::Euler(0, 90, 0));
            auto& box = station.AddComponent<BoxCollider>();
            box.set_isTrigger(true);
            box.set_center({0, 1, 0});
            box.set_size({3, 2, 3});
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CodeBuiltScene)->Arg(100)->Arg(700)->Unit(benchmark::kMicrosecond);

// The plain JSON library parsing the same text, which every load pays before the loader starts.
void BM_PlainJsonParse(benchmark::State& state) {
    std::string text = SceneText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainJsonParse)->Arg(100)->Arg(700)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
