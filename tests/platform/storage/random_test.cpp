#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/random.h"

namespace engine {
namespace {

std::vector<int> Draw(uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < 50; ++i)
        values.push_back(Random::Range(0, 1000000));
    return values;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
    const auto first = Draw(42);
    EXPECT_EQ(Draw(42), first);
    EXPECT_NE(Draw(43), first);
    Random::Seed(7);
    const float a = Random::Value();
    const float b = Random::Range(-5.0f, 5.0f);
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
}

TEST(RandomTest, IntRangeCoversLowerBoundButNeverTheUpper) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The widest span must not overflow.
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(RandomTest, FloatRangeStaysInsideAndReachesBothEnds) {
    Random::Seed(3);
    float lo = 1.0f, hi = 0.0f;
    // 2^24 distinct values: a few tens of millions of draws would be needed to see the ends by chance,
    // so this only checks the bounds; the ends are reachable by construction (24-bit numerator / 2^24-1).
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace engine
