#include "engine/runtime/Random.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace kvl {
namespace {

// Every kind of draw, one after another, so two streams compare exactly.
std::vector<float> DrawMixedSequence() {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        Vector2 c = Random::insideUnitCircle();
        Vector3 p = Random::insideUnitSphere();
        Vector3 s = Random::onUnitSphere();
        Quaternion q = Random::rotation();
        out.insert(out.end(), {c.x, c.y, p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w});
    }
    return out;
}

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(20240229); }
};

// Guards against a seed not fully determining the stream (hidden state, time-based seeding, ignored seed).
TEST_F(RandomTest, SameSeedRepeatsAndOtherSeedsDiffer) {
    Random::InitState(7);
    const std::vector<float> first = DrawMixedSequence();
    Random::InitState(7);
    EXPECT_EQ(DrawMixedSequence(), first);
    for (std::uint64_t other : {std::uint64_t{0}, std::uint64_t{8}, ~std::uint64_t{0}}) {
        Random::InitState(other);
        EXPECT_NE(DrawMixedSequence(), first) << "seed " << other;
    }
}

// Guards against a change of generator, seeding or float mapping, which would change every seeded replay
// (values worked out independently of this code: xoshiro256** seeded through splitmix64).
TEST_F(RandomTest, SeededStreamIsPinned) {
    Random::InitState(42);
    EXPECT_EQ(Random::NextBits(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(Random::NextBits(), 0x6104d9866d113a7eULL);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), 0x1.5780b2p-4f);
    EXPECT_EQ(Random::value(), 0x1.841366p-2f);
    EXPECT_EQ(Random::value(), 0x1.5c2ea8p-1f);
}

// Guards against a saved state not replaying the draws that followed it.
TEST_F(RandomTest, RestoredStateReplaysTheDrawsAfterIt) {
    DrawMixedSequence();
    const Random::State saved = Random::state();
    const std::vector<float> after = DrawMixedSequence();
    Random::set_state(saved);
    EXPECT_EQ(DrawMixedSequence(), after);
    // The all-zero state would stall the generator at zero forever.
    Random::set_state(Random::State{});
    EXPECT_NE(Random::NextBits(), Random::NextBits());
}

// Guards against off-by-one ends: max reached, min never drawn, or values skipped inside the range.
TEST_F(RandomTest, IntRangeCoversMinToMaxExclusive) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 1}, Case{0, 7}, Case{-3, 3}, Case{-10, -5}}) {
        std::vector<int> hits(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++hits[static_cast<std::size_t>(v - c.min)];
        }
        for (std::size_t k = 0; k < hits.size(); ++k) EXPECT_GT(hits[k], 0) << c.min + static_cast<int>(k);
    }
}

// Guards against an empty or reversed range throwing, looping or drawing outside, and against overflow
// of the span for the widest range.
TEST_F(RandomTest, IntRangeEdgeCases) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

// Guards against float draws leaving their bounds (rounding past max, reversed bounds) and against a
// value() that is stuck or lopsided.
TEST_F(RandomTest, FloatDrawsStayWithinBounds) {
    struct Case {
        float min, max;
    };
    for (Case c :
         {Case{0.0f, 1.0f}, Case{-2.5f, 7.25f}, Case{0.1f, 0.1000001f}, Case{3.0f, -3.0f}, Case{1e-7f, 1e7f}}) {
        const float lo = c.min < c.max ? c.min : c.max;
        const float hi = c.min < c.max ? c.max : c.min;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
    double sum = 0;
    float smallest = 1, largest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    EXPECT_LT(smallest, 0.01f);
    EXPECT_GT(largest, 0.99f);
}

// Guards against points outside their shape and against clustering at the centre (a radius drawn
// uniformly instead of by area): a quarter of the disc's area lies within radius 0.5, an eighth of the
// ball's volume.
TEST_F(RandomTest, GeometricDrawsAreUniformOverTheirShape) {
    const int n = 8000;
    int circleInner = 0, sphereInner = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        circleInner += c.sqrMagnitude() < 0.25f;
        const Vector3 p = Random::insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        sphereInner += p.sqrMagnitude() < 0.25f;
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-6f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
    EXPECT_NEAR(circleInner / double(n), 0.25, 0.02);
    EXPECT_NEAR(sphereInner / double(n), 0.125, 0.015);
}

// Guards against directions biased toward the cube's corners or one hemisphere.
TEST_F(RandomTest, SurfaceAndRotationDrawsHaveNoPreferredDirection) {
    const int n = 8000;
    Vector3 sum;
    int upperHalf = 0;
    double forwardDot = 0;
    for (int i = 0; i < n; ++i) {
        const Vector3 s = Random::onUnitSphere();
        sum += s;
        upperHalf += s.y > 0;
        forwardDot += Vector3::Dot(Random::rotation() * Vector3::forward, Vector3::forward);
    }
    EXPECT_LT((sum / static_cast<float>(n)).magnitude(), 0.03f);
    EXPECT_NEAR(upperHalf / double(n), 0.5, 0.02);
    EXPECT_NEAR(forwardDot / n, 0.0, 0.03);
}

}  // namespace
}  // namespace kvl
