#include "platform/core/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// mt19937_64's output is fixed by the standard, unlike the distributions.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(1);
    return engine;
}

// A uniform integer in [0, bound) without modulo bias (rejection of the uneven top).
uint64_t Below(uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do {
        x = Engine()();
    } while (x >= limit);
    return x % bound;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // Written so that t = 0 and t = 1 give the ends exactly.
    if (t >= 1.0f) return maxInclusive;
    const float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding of the span may overshoot by an ulp; the ends are a promise.
    if (minInclusive <= maxInclusive) return std::clamp(v, minInclusive, maxInclusive);
    return std::clamp(v, maxInclusive, minInclusive);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    constexpr uint64_t kMax = (uint64_t{1} << 24) - 1;
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(kMax);
}

}  // namespace engine
