#pragma once

namespace game {

// The movers' timers count down in float steps of 0.02 s; this absorbs the rounding so that, say,
// 0.2 s is exactly ten steps.
inline constexpr float kTimerEpsilon = 1e-4f;

}  // namespace game
