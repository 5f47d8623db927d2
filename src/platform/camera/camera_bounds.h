#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace engine {

// Edges the view may not cross, in world units; each side switchable.
struct CameraBounds {
    bool useTop = false, useBottom = false, useLeft = false, useRight = false;
    float top = 0, bottom = 0, left = 0, right = 0;

    // A room: all four sides from a rectangle (lower-left origin).
    static CameraBounds FromRect(Rect r) {
        return {true, true, true, true, r.yMax(), r.yMin(), r.xMin(), r.xMax()};
    }

    // The view centre nearest to `centre` whose view (half sizes `half`) stays inside; a view
    // larger than the bounds on an axis is centred between them.
    Vec2 Clamp(Vec2 centre, Vec2 half) const {
        centre.x = ClampAxis(centre.x, half.x, useLeft, left, useRight, right);
        centre.y = ClampAxis(centre.y, half.y, useBottom, bottom, useTop, top);
        return centre;
    }

  private:
    static float ClampAxis(float c, float half, bool useLo, float lo, bool useHi, float hi) {
        if (useLo && useHi && hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        if (useLo) c = std::max(c, lo + half);
        if (useHi) c = std::min(c, hi - half);
        return c;
    }
};

// Cubic ease in and out over t in [0, 1] (exactly 0 and 1 at the ends).
inline float CameraEaseInOut(float t) {
    t = math::Clamp01(t);
    return t < 0.5f ? 4 * t * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
}

}  // namespace engine
