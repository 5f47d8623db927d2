#pragma once

#include "platform/core/date_time.h"

namespace engine {

// The local wall-clock time, replaceable by a fake one in tests.
class Clock {
  public:
    // The machine's local time (microseconds), or the fake time while one is set.
    static DateTime Now();
    // From now on Now() returns `now`, moved only by Advance, until Reset.
    static void SetFake(DateTime now);
    // Moves the fake time by `seconds` (may be negative); does nothing on the real clock.
    static void Advance(double seconds);
    // Back to the real local clock.
    static void Reset();
    // True while a fake time is set.
    static bool IsFake();
};

}  // namespace engine
