#pragma once

#include "platform/core/math.h"

namespace engine {

class Collider2D;

// Result of a ray cast; converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: no hit
    Vec2 point;                      // world point of impact (the origin for a ray that starts inside)
    Vec2 normal;                     // unit surface normal (minus the direction for a ray that starts inside)
    float distance = 0;              // world units from the origin
    float fraction = 0;              // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
