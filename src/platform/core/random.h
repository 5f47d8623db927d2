#pragma once

#include <cstdint>

namespace engine {

// The one random source of the whole game, so that a run with the same seed replays exactly.
// The sequence depends only on the seed (its own mapping, not the standard library's
// distributions), so it is the same on every machine. Seed 1 until Seed is called.
class Random {
  public:
    // Restarts the sequence from `seed`.
    static void Seed(uint64_t seed);
    // An integer in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends reachable.
    static float Value();
};

}  // namespace engine
