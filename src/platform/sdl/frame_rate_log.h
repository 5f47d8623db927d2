#pragma once

#include <cstdint>

namespace engine::sdl {

// With BLOCKBLADE_FPS_LOG set (any value but "0"), a line a second on the info log: frames shown,
// the mean and worst time between two presents, and the mean and worst drawing time (first draw of
// a frame to its present), all in milliseconds; and once, the time from the process's start to the
// first present. Only reads the clock, so the game behaves the same with it on.
class FrameRateLog {
  public:
    FrameRateLog();
    // The frame's first drawing call.
    void FrameBegun();
    // The frame was shown.
    void Presented();

  private:
    bool on_ = false;
    bool drawing_ = false;
    bool firstShown_ = false;
    int64_t frameStart_ = 0, lastPresent_ = 0, windowStart_ = 0;
    int frames_ = 0;
    int64_t intervalSum_ = 0, intervalMax_ = 0, drawSum_ = 0, drawMax_ = 0;
};

}  // namespace engine::sdl
