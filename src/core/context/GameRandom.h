#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/runtime/Xoshiro256.h"

namespace kvl {

// The generator behind the game-rule draws. Its draws follow the usual integer-range convention of the
// game: Next(a, b) yields a to b - 1. The sequence of a seed is the same on every platform.
// A script of values can be laid over the sequence: each draw then takes the next scripted value instead,
// and a value outside the draw's range is an error, so a scripted fight also checks which draws are made.
class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed) : generator_(seed) {}

    /// Restarts the sequence of a seed and drops any script.
    void Seed(std::uint64_t seed) {
        generator_.Seed(seed);
        script_.clear();
    }
    /// Lays values over the next draws: integers for Next, fractions in [0, 1) for NextDouble.
    void Script(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
    /// Scripted values not yet drawn.
    std::size_t ScriptedLeft() const { return script_.size(); }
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
        if (!script_.empty()) return ScriptedInt(minValue, maxValue);
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
        return static_cast<int>(minValue + static_cast<std::int64_t>(generator_.Below(span)));
    }
    /// A double in [0, 1).
    double NextDouble() {
        if (!script_.empty()) return ScriptedFraction();
        return static_cast<double>(generator_.Next() >> 11) * 0x1.0p-53;
    }

private:
    int ScriptedInt(int minValue, int maxValue) {
        double value = script_.front();
        script_.pop_front();
        auto n = static_cast<int>(value);
        bool inRange = n == value && (n >= minValue && (n < maxValue || (n == minValue && minValue == maxValue)));
        if (!inRange)
            throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" + std::to_string(minValue) +
                                   ", " + std::to_string(maxValue) + ")");
        return n;
    }
    double ScriptedFraction() {
        double value = script_.front();
        script_.pop_front();
        if (value < 0 || value >= 1)
            throw std::logic_error("scripted fraction " + std::to_string(value) + " outside [0, 1)");
        return value;
    }

    Xoshiro256 generator_;
    std::deque<double> script_;
};

}  // namespace kvl
