#pragma once

#include "platform/core/math.h"

namespace engine {

class GameObject;

// What a pointer handler is told about the pointer. Positions are screen pixels, origin
// bottom-left, y up (the space of Input::Pointers()).
struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else the finger id
    Vec2 position;
    Vec2 delta;          // movement since the last frame this pointer was seen
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;    // wheel steps (y > 0 scrolls up), for scroll handlers
    // The object hit by the last raycast under the pointer (may be null).
    GameObject* pointerCurrentRaycast = nullptr;
    // The object that took the press (its pointer-down or click handler), or null.
    GameObject* pointerPress = nullptr;
    bool dragging = false;
    // A pointer-down handler may clear it so that dragging starts at the first movement.
    bool useDragThreshold = true;
};

}  // namespace engine
