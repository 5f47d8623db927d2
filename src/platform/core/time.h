#pragma once

#include <cstdint>

namespace engine {

// The frame's clocks. Game time is scaled by timeScale; real ("unscaled") time is not.
// Kept as integer microseconds so that summing frames never drifts.
class Time {
  public:
    // Seconds of game time since the last frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    // Seconds of real time since the last frame.
    static float unscaledDeltaTime();
    // Length of one physics step in seconds (0.02).
    static float fixedDeltaTime() { return 0.02f; }
    static float timeScale() { return timeScale_; }
    // Game time runs at this rate; 0 freezes it (no physics steps, no game-time waits).
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Seconds of game time since start (the fixed time inside FixedUpdate).
    static float time();
    // Seconds of real time since start.
    static float unscaledTime() { return static_cast<float>(unscaledMicros_ * 1e-6); }
    static double timeAsDouble() { return gameMicros_ * 1e-6; }
    // Frames begun since start; the first frame is 0.
    static int frameCount() { return frameCount_; }
    // Game time in microseconds (exact).
    static int64_t gameMicros() { return gameMicros_; }
    // Real time in microseconds (exact).
    static int64_t unscaledMicros() { return unscaledMicros_; }
    static bool inFixedTimeStep() { return inFixed_; }

    static constexpr int64_t kFixedStepMicros = 20000;

  private:
    friend class Engine;
    friend class ProcessState;
    static void Reset();

    static inline float timeScale_ = 1.0f;
    static inline int64_t gameMicros_ = 0;
    static inline int64_t unscaledMicros_ = 0;
    static inline int64_t fixedMicros_ = 0;
    static inline int64_t deltaMicros_ = 0;
    static inline int64_t unscaledDeltaMicros_ = 0;
    static inline int frameCount_ = -1;
    static inline bool inFixed_ = false;
};

}  // namespace engine
