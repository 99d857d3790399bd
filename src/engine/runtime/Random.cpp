#include "engine/runtime/Random.h"

namespace kvl {

namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads a seed over the four state words; it never yields the all-zero state xoshiro cannot leave.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr Random::State Seeded(std::uint64_t seed) {
    Random::State s;
    s.s0 = SplitMix64(seed);
    s.s1 = SplitMix64(seed);
    s.s2 = SplitMix64(seed);
    s.s3 = SplitMix64(seed);
    return s;
}

// A float in [-1, 1] with both ends reachable, for the rejection samplers.
float Signed() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

// Constant-initialised, so draws made by other static initialisers already see a seeded stream.
constinit Random::State Random::state_ = Seeded(0);

void Random::InitState(std::uint64_t seed) { state_ = Seeded(seed); }

Random::State Random::state() { return state_; }

void Random::set_state(const State& state) {
    // An all-zero state would stick at zero forever; treat it as the default seed.
    state_ = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? Seeded(0) : state;
}

std::uint64_t Random::NextBits() {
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

float Random::value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    const auto bits = static_cast<float>(NextBits() >> 40);
    return bits / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = value();
    float result = min + (max - min) * t;
    // Rounding of (max - min) can step just past the far bound.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    if (result < lo) result = lo;
    if (result > hi) result = hi;
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejecting the top sliver of the 64-bit range keeps every value equally likely.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % span + 1) % span;
    std::uint64_t bits = NextBits();
    while (bits > limit) bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float sqr = x * x + y * y + z * z;
        // Points too near the centre have no reliable direction after rounding.
        if (sqr > 1.0f || sqr < 1e-4f) continue;
        const float length = Mathf::Sqrt(sqr);
        return {x / length, y / length, z / length};
    }
}

Quaternion Random::rotation() {
    // A point drawn uniformly in the 4D ball, pushed onto its surface, is a uniform rotation.
    for (;;) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float w = Signed();
        const float sqr = x * x + y * y + z * z + w * w;
        if (sqr > 1.0f || sqr < 1e-4f) continue;
        const float length = Mathf::Sqrt(sqr);
        return {x / length, y / length, z / length, w / length};
    }
}

}  // namespace kvl
