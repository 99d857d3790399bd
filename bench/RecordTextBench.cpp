#include <benchmark/benchmark.h>

#include <string>

#include "core/device/GameSettings.h"
#include "core/device/GameStats.h"
#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"

namespace kvl {

namespace {

// A statistics record of a long game: 2000 quest entries, about 150 KB of text.
std::string StatsText() {
    std::string text = "{\"Quests\":[";
    for (int i = 0; i < 2000; ++i) {
        if (i) text += ",";
        text += "{\"qid\":\"FAN_P" + std::to_string(i) + "\",\"xa\":2,\"xb\":3,\"xc\":4,\"xd\":50,\"xe\":120}";
    }
    return text + "]}";
}

// The plain library on the same text: the parse alone, the floor under any record read.
void BM_PlainLibraryParse(benchmark::State& state) {
    std::string text = StatsText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Our bounded parse (nesting scan, then the library's parse): the scan's share is the difference.
void BM_BoundedParse(benchmark::State& state) {
    std::string text = StatsText();
    for (auto _ : state) benchmark::DoNotOptimize(json::ParseText(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The whole record read as a loader does it: bounded parse, then every member range-checked into the record.
void BM_RecordRead(benchmark::State& state) {
    std::string text = StatsText();
    for (auto _ : state) benchmark::DoNotOptimize(ObjectHelper<GameStats>::JSonDeserialize(text, true));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A settings record of n distinct member names (the game knows a few of them; the rest are unknown).
std::string DistinctKeysText(int n) {
    std::string text = "{\"qg\":1";
    for (int i = 0; i < n; ++i) text += ",\"k" + std::to_string(i) + "\":0";
    return text + "}";
}

// The plain library with a sorted object type on the same text: the linear-ish floor for many names.
void BM_PlainLibraryParseDistinctKeys(benchmark::State& state) {
    std::string text = DistinctKeysText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The settings loader's read of the same text: it must grow with the text's size, not with its square.
void BM_RecordReadDistinctKeys(benchmark::State& state) {
    std::string text = DistinctKeysText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ObjectHelper<GameSettings>::JSonDeserialize(text, true));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_PlainLibraryParseDistinctKeys)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordReadDistinctKeys)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLibraryParse);
BENCHMARK(BM_BoundedParse);
BENCHMARK(BM_RecordRead);

}  // namespace kvl
