/*
 * Checks the easing curves at fixed points: exact values at both ends, clamping outside 0 to 1,
 * and the flash curves that go back and forth.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace engine::test {
namespace {

TEST(EaseTest, EveryCurveStartsAndEndsExactly) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(e, 0), 0) << i;
        EXPECT_EQ(EvaluateEase(e, 1), 1) << i;
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0) << i;
        EXPECT_EQ(EvaluateEase(e, 7), 1) << i;
    }
    EXPECT_NEAR(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1);  // overshoots and settles
}

TEST(EaseTest, FlashesBlinkBetweenStartAndEnd) {
    struct Case {
        Ease ease;
        int flashes;
        float t;
        float expected;
    };
    // Three flashes split the time into three legs: up until 1/3, down until 2/3, then up again,
    // so 0.5 lies halfway down. An even count therefore ends at 0, and a count of 0 acts like a
    // single leg.
    for (const Case& c :
         {Case{Ease::Flash, 3, 1 / 3.0f, 1}, Case{Ease::Flash, 3, 2 / 3.0f, 0},
          Case{Ease::Flash, 3, 0.5f, 0.5f}, Case{Ease::Flash, 2, 1, 0}, Case{Ease::Flash, 4, 1, 0},
          Case{Ease::InFlash, 2, 0.25f, 0.25f}, Case{Ease::OutFlash, 2, 0.25f, 0.75f},
          Case{Ease::InOutFlash, 1, 0.25f, 0.125f}, Case{Ease::Flash, 0, 0.5f, 0.5f}}) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.flashes), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " x" << c.flashes << " at " << c.t;
    }
}

}  // namespace
}  // namespace engine::test
