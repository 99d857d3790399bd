#pragma once

#include <cstdint>

#include "core/context/GameRandom.h"

namespace kvl {

// The one shared generator of the game-rule draws: chances, loot, names, appearance, affixes. Visual and
// movement randomness uses the engine's own source. Unseeded it starts from the process's entropy; tests and
// headless runs seed it so that a run repeats.
class ZTGameContext {
public:
    /// The shared generator.
    static GameRandom Rnd;

    /// Restarts the shared generator from a seed.
    static void Seed(std::uint64_t seed) { Rnd.Seed(seed); }
    /// An even chance: a draw from {0, 1} that is 1.
    static bool RndBool() { return Rnd.Next(0, 2) == 1; }
    /// True when pct is at least a draw from 1 to 100: 0 or less never, 100 or more always.
    static bool RndPct(int pct) { return pct >= Rnd.Next(1, 101); }
};

}  // namespace kvl
