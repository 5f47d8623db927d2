/*
 * Turns a tween's time fraction and an Ease choice into a value fraction. EvaluateEase is the
 * entrance: it clamps the time, sends the flash family to FlashEase and answers the two ends of
 * the other curves itself. What remains goes to Standard, which forwards to tweeny. The code keeps
 * no state, so a call needs no earlier call.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
// tweeny's easing header needs the fixed-width integer types declared first.
#include <tweeny/easing.h>

namespace engine {

namespace {

using E = tweeny::easing;

// Sees only t strictly between 0 and 1, because EvaluateEase returns earlier for both ends.
// Running tweeny from 0 to 1 makes its result the fraction itself; the back and elastic curves
// leave 0..1 on the way, so callers must accept overshoot.
float Standard(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.f, 1.f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.f, 1.f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.f, 1.f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.f, 1.f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.f, 1.f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.f, 1.f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.f, 1.f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.f, 1.f);
        case Ease::InQuint:
            return E::quinticIn.run(t, 0.f, 1.f);
        case Ease::OutQuint:
            return E::quinticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuint:
            return E::quinticInOut.run(t, 0.f, 1.f);
        case Ease::InExpo:
            return E::exponentialIn.run(t, 0.f, 1.f);
        case Ease::OutExpo:
            return E::exponentialOut.run(t, 0.f, 1.f);
        case Ease::InOutExpo:
            return E::exponentialInOut.run(t, 0.f, 1.f);
        case Ease::InCirc:
            return E::circularIn.run(t, 0.f, 1.f);
        case Ease::OutCirc:
            return E::circularOut.run(t, 0.f, 1.f);
        case Ease::InOutCirc:
            return E::circularInOut.run(t, 0.f, 1.f);
        case Ease::InBack:
            return E::backIn.run(t, 0.f, 1.f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.f, 1.f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.f, 1.f);
        case Ease::InElastic:
            return E::elasticIn.run(t, 0.f, 1.f);
        case Ease::OutElastic:
            return E::elasticOut.run(t, 0.f, 1.f);
        case Ease::InOutElastic:
            return E::elasticInOut.run(t, 0.f, 1.f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.f, 1.f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.f, 1.f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.f, 1.f);
        // The flash values have no case here because EvaluateEase has already sent them to
        // FlashEase.
        default:
            return t;
    }
}

// Shape of one flash run; each is exactly 0 at 0 and 1 at 1.
float FlashRun(Ease ease, float f) {
    switch (ease) {
        case Ease::InFlash:
            return f * f;
        case Ease::OutFlash:
            // InFlash turned about the middle: at f = 0.25 this gives 1 - 0.5625 = 0.4375, where
            // InFlash gives 0.0625.
            return 1 - (1 - f) * (1 - f);
        case Ease::InOutFlash:
            // Both halves give 0.5 at f = 0.5, so the curve has no jump there.
            return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
        default:
            return f;
    }
}

// Stretches t over n runs, shapes the fraction inside the current run and mirrors the odd runs.
// With Flash, t = 0.4 and 3 flashes, x is 1.2, so run 1 is at 0.2 and the result is 0.8.
float FlashEase(Ease ease, float t, int flashes) {
    // Zero or negative counts play as one run.
    const int n = std::max(1, flashes);
    const float x = t * static_cast<float>(n);
    // At t = 1, x equals n and would open a run past the last. The cap keeps run n - 1 with a
    // fraction of 1, so 3 flashes end on 1 and 2 flashes end on 0.
    const int run = std::min(static_cast<int>(std::floor(x)), n - 1);
    const float shaped = FlashRun(ease, std::min(1.0f, x - static_cast<float>(run)));
    return run % 2 == 0 ? shaped : 1 - shaped;
}

bool IsFlash(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

float EvaluateEase(Ease ease, float t, int flashes) {
    if (!(t > 0)) t = 0;  // also catches NaN
    if (t > 1) t = 1;
    // Must come before the end tests: an even number of flashes ends on 0, which the t == 1 test
    // would turn into 1.
    if (IsFlash(ease)) return FlashEase(ease, t, flashes);
    // tweeny's curves are not exact at the ends (exponentialOut(1) is 0.999023).
    if (t == 0) return 0;
    if (t == 1) return 1;
    return Standard(ease, t);
}

}  // namespace engine
