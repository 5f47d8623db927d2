#pragma once

namespace engine {

// Standard easing curves. Each maps the fraction of a tween's time (0..1) to the fraction of
// its value change; every curve gives exactly 0 at 0 and exactly 1 at 1 (the flash family may
// end on 0, see below).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes: the time is cut into `flashes` equal runs that go start -> end, end -> start, ...
    // so an odd count ends on the end value and an even count back on the start value. Each
    // run is shaped linear (Flash), quadratic in (InFlash), out (OutFlash) or in-out (InOutFlash).
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Runs of a flash ease when none is given: start -> end -> start -> end.
inline constexpr int kDefaultFlashes = 3;

// Eased fraction for `t` in 0..1 (clamped); `flashes` is used by the flash family only.
float EvaluateEase(Ease ease, float t, int flashes = kDefaultFlashes);

}  // namespace engine
