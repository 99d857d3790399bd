#include "engine/runtime/Random.h"

namespace kvl {

namespace {

// A float in [-1, 1] with both ends reachable, for the rejection samplers.
float Signed() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

// Constant-initialised, so draws made by other static initialisers already see a seeded stream.
constinit Xoshiro256 Random::generator_{0};

namespace {
constinit std::uint64_t lastSeed = 0;
}  // namespace

void Random::InitState(std::uint64_t seed) {
    lastSeed = seed;
    generator_.Seed(seed);
}

std::uint64_t Random::seed() { return lastSeed; }

Random::State Random::state() { return generator_.state(); }

void Random::set_state(const State& state) { generator_.set_state(state); }

std::uint64_t Random::NextBits() { return generator_.Next(); }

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
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(generator_.Below(span)));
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
