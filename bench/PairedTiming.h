#pragma once

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

namespace kvl::bench {

// Times a workload with a steady clock, for the second half of a pair measured inside one benchmark so that
// both halves see the same machine load and their ratio reads from one run.
class PairClock {
public:
    void Start() { start_ = Clock::now(); }
    /// Ends a lap; its length in seconds (for a benchmark on manual time).
    double Stop() {
        double lap = std::chrono::duration<double, std::nano>(Clock::now() - start_).count();
        total_ += lap;
        return lap * 1e-9;
    }
    double nanoseconds() const { return total_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
    double total_ = 0;
};

/// Reports a pair: our time and the plain library's per run, and ours over the plain one as "ratio".
inline void ReportPair(benchmark::State& state, double oursNs, double plainNs, std::int64_t runs) {
    if (runs <= 0 || plainNs <= 0) return;
    state.counters["ours_ns"] = oursNs / static_cast<double>(runs);
    state.counters["plain_ns"] = plainNs / static_cast<double>(runs);
    state.counters["ratio"] = oursNs / plainNs;
}

}  // namespace kvl::bench

namespace kvl::bench {

/// Times two workloads of one call each in alternating blocks (so both see the same load) and reports the
/// pair: ours and plain per call and their ratio.
template <typename Ours, typename Plain>
void MeasurePair(benchmark::State& state, Ours&& ours, Plain&& plain, int rounds = 40, int block = 500) {
    PairClock oursClock, plainClock;
    for (int round = 0; round < rounds; ++round) {
        oursClock.Start();
        for (int i = 0; i < block; ++i) ours();
        oursClock.Stop();
        plainClock.Start();
        for (int i = 0; i < block; ++i) plain();
        plainClock.Stop();
    }
    ReportPair(state, oursClock.nanoseconds(), plainClock.nanoseconds(), static_cast<std::int64_t>(rounds) * block);
}

}  // namespace kvl::bench
