#pragma once

#include "platform/core/math.h"

namespace engine {

// Where a finger is in its life: Began on the frame it touched, Ended on the frame it lifted
// (the touch is gone the frame after), Moved or Stationary in between.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen. Position in screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = -1;  // stable while the finger stays down; -1 for "no such touch"
    Vec2 position;
    TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
