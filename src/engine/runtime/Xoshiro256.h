#pragma once

#include <cstdint>

namespace kvl {

// The xoshiro256** generator with splitmix64 seeding: fast, small, and the same sequence for a seed on
// every platform, which the standard library's distributions do not promise.
class Xoshiro256 {
public:
    /// The whole generator state.
    struct State {
        std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    constexpr explicit Xoshiro256(std::uint64_t seed = 0) : state_(Seeded(seed)) {}

    /// Restarts the sequence of a seed.
    constexpr void Seed(std::uint64_t seed) { state_ = Seeded(seed); }
    /// The current state.
    constexpr State state() const { return state_; }
    /// Restores a state; the all-zero state, which would stick at zero, becomes the seed-0 state.
    constexpr void set_state(const State& state) {
        state_ = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? Seeded(0) : state;
    }

    /// The next 64 raw bits.
    constexpr std::uint64_t Next() {
        State& s = state_;
        const std::uint64_t result = RotateLeft(s.s1 * 5, 7) * 9;
        const std::uint64_t t = s.s1 << 17;
        s.s2 ^= s.s0;
        s.s3 ^= s.s1;
        s.s1 ^= s.s2;
        s.s0 ^= s.s3;
        s.s2 ^= t;
        s.s3 = RotateLeft(s.s3, 45);
        return result;
    }

    /// An integer uniformly drawn from [0, span) without modulo bias; 0 when span is 0.
    constexpr std::uint64_t Below(std::uint64_t span) {
        if (span == 0) return 0;
        // Rejecting the top sliver of the 64-bit range keeps every value equally likely.
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % span + 1) % span;
        std::uint64_t bits = Next();
        while (bits > limit) bits = Next();
        return bits % span;
    }

private:
    static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // Spreads a seed over the four state words; it never yields the all-zero state.
    static constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    static constexpr State Seeded(std::uint64_t seed) {
        State s;
        s.s0 = SplitMix64(seed);
        s.s1 = SplitMix64(seed);
        s.s2 = SplitMix64(seed);
        s.s3 = SplitMix64(seed);
        return s;
    }

    State state_;
};

}  // namespace kvl
