#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/runtime/Xoshiro256.h"

namespace kvl {

// The generator behind the game-rule draws. Its draws follow the usual integer-range convention of the
// game: Next(a, b) yields a to b - 1. The sequence of a seed is the same on every platform.
class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed) : generator_(seed) {}

    /// Restarts the sequence of a seed.
    void Seed(std::uint64_t seed) { generator_.Seed(seed); }
    /// A non-negative int below 2^31 - 1.
    int Next() { return Next(0, 2147483647); }
    /// An int from 0 to maxValue - 1 (0 when maxValue is 0); a negative maxValue is an error.
    int Next(int maxValue) {
        if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
        return Next(0, maxValue);
    }
    /// An int from minValue to maxValue - 1 (minValue when both are equal); minValue above maxValue is an error.
    int Next(int minValue, int maxValue) {
        if (minValue > maxValue) throw std::out_of_range("minValue must not exceed maxValue");
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
        return static_cast<int>(minValue + static_cast<std::int64_t>(generator_.Below(span)));
    }
    /// A double in [0, 1).
    double NextDouble() { return static_cast<double>(generator_.Next() >> 11) * 0x1.0p-53; }

private:
    Xoshiro256 generator_;
};

}  // namespace kvl
