#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Xoshiro256.h"

namespace kvl {

// The engine's own random source (particle spreads, shake directions, anything that is not a game
// rule). One shared stream, reseeded by the engine, so a seeded run draws the same values on every
// platform: the generator is xoshiro256** and every mapping to floats uses only exactly rounded
// arithmetic (no distributions of the standard library, no trigonometry).
class Random {
public:
    /// The whole generator state; save it and put it back to replay the draws that follow.
    using State = Xoshiro256::State;

    /// Reseeds the stream; the same seed always gives the same draws.
    static void InitState(std::uint64_t seed);
    /// The seed the stream was last seeded with (what a run names to be played again).
    static std::uint64_t seed();
    /// The current generator state.
    static State state();
    /// Restores a state returned by state().
    static void set_state(const State& state);

    /// A float in [0, 1], both ends included.
    static float value();
    /// A float between min and max, both ends included (the bounds may come in either order).
    static float Range(float min, float max);
    /// An int in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// A point uniformly distributed inside the circle of radius 1.
    static Vector2 insideUnitCircle();
    /// A point uniformly distributed inside the sphere of radius 1.
    static Vector3 insideUnitSphere();
    /// A point uniformly distributed on the surface of the sphere of radius 1.
    static Vector3 onUnitSphere();
    /// A rotation uniformly distributed over all rotations.
    static Quaternion rotation();

    /// The next raw 64-bit output of the generator.
    static std::uint64_t NextBits();

private:
    static Xoshiro256 generator_;
};

}  // namespace kvl
