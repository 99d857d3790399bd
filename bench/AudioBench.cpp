#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

constexpr int kSources = 500;
constexpr int kCatalogueClips = 2000;

// The audio step over five hundred playing sources (half of them looping), as it runs after the late updates.
void BM_AudioStepFiveHundredSources(benchmark::State& state) {
    Engine engine(EngineSettings{30.0f, 1});
    auto clip = AudioClip::Create("Clip", 1e6f);
    for (int i = 0; i < kSources; ++i) {
        AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.set_clip(clip);
        source.loop = i % 2 == 0;
        source.Play();
    }
    engine.RunFrame();
    AudioSystem& audio = *engine.GetModule<AudioSystem>();
    for (auto _ : state) audio.AfterLateUpdate(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(BM_AudioStepFiveHundredSources)->Unit(benchmark::kMicrosecond);

// The same work in plain C++: advancing five hundred positions and checking each against its clip's end.
void BM_PlainPositionsFiveHundred(benchmark::State& state) {
    struct Voice {
        double time = 0;
        float length = 1e6f;
        bool loop = false;
        bool playing = true;
    };
    std::vector<Voice> voices(kSources);
    for (auto _ : state) {
        for (Voice& v : voices) {
            v.time += 1.0 / 30.0;
            if (v.time >= v.length) v.playing = v.loop;
        }
        benchmark::DoNotOptimize(voices.data());
    }
    state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(BM_PlainPositionsFiveHundred)->Unit(benchmark::kMicrosecond);

// A folder with one catalogue of two thousand clips, written once for the catalogue benchmarks.
struct CatalogueFolder {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "kvl2_bench_clip_catalogue";
    std::string text;
    CatalogueFolder() {
        nlohmann::json clips = nlohmann::json::object();
        for (int i = 0; i < kCatalogueClips; ++i) clips["Sfx/Clip" + std::to_string(i)] = 0.5 + i * 0.001;
        text = nlohmann::json{{"kind", "AudioClipTable"}, {"clips", clips}}.dump();
        std::filesystem::create_directories(root / "Resources" / "Sounds");
        std::ofstream(root / "Resources" / "Sounds" / "_clips.json") << text;
    }
};

const CatalogueFolder& Catalogue() {
    static CatalogueFolder folder;
    return folder;
}

// A first load from a catalogue of two thousand clips: the catalogue is read and parsed, every clip built.
void BM_ClipCatalogueOfTwoThousandParsed(benchmark::State& state) {
    const CatalogueFolder& folder = Catalogue();
    Engine engine(EngineSettings{30.0f, 1});
    Resources::SetAssetsRoot(folder.root);
    for (auto _ : state) {
        Resources::UnloadAll();
        benchmark::DoNotOptimize(Resources::Load<AudioClip>("Sounds/Sfx/Clip1000"));
    }
    Resources::SetAssetsRoot({});
}
BENCHMARK(BM_ClipCatalogueOfTwoThousandParsed)->Unit(benchmark::kMillisecond);

// The plain library on the same text: parsing the catalogue file's contents with nlohmann::json.
void BM_PlainJsonParseOfTheCatalogue(benchmark::State& state) {
    const CatalogueFolder& folder = Catalogue();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(folder.text));
}
BENCHMARK(BM_PlainJsonParseOfTheCatalogue)->Unit(benchmark::kMillisecond);

// A load of a clip already in the cache.
void BM_CachedClipLoad(benchmark::State& state) {
    const CatalogueFolder& folder = Catalogue();
    Engine engine(EngineSettings{30.0f, 1});
    Resources::SetAssetsRoot(folder.root);
    auto held = Resources::Load<AudioClip>("Sounds/Sfx/Clip1000");
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Load<AudioClip>("Sounds/Sfx/Clip1000"));
    Resources::SetAssetsRoot({});
}
BENCHMARK(BM_CachedClipLoad)->Unit(benchmark::kNanosecond);

}  // namespace

}  // namespace kvl
