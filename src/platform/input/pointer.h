#pragma once

#include "platform/core/math.h"

namespace engine {

// A pressed pointer as the interface sees it: the mouse's primary button or one finger.
struct Pointer {
    int id = -1;    // -1 for the mouse, else the touch's finger id
    Vec2 position;  // screen pixels, origin bottom-left, y up
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;  // the last frame this pointer is listed
};

}  // namespace engine
