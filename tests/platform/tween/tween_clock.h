#pragma once

#include <cstdint>

#include "platform/core/engine.h"

namespace engine::test {

// A fresh engine stepped like the headless loop: frames of 16666/16667 us, so 60 frames are
// exactly one second.
class TweenClock {
  public:
    Engine& engine() { return engine_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step((frames_ + 1) * 1000000LL / 60 - frames_ * 1000000LL / 60);
            ++frames_;
        }
    }
    int frames() const { return frames_; }

  private:
    Engine engine_;
    int64_t frames_ = 0;
};

}  // namespace engine::test
