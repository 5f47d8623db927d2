#pragma once

#include "platform/core/math.h"

namespace engine::sdl {

// How a logical target of logicalWidth x logicalHeight pixels sits, scaled and centred, in an
// output of outputWidth x outputHeight pixels: the largest scale that shows all of it, with bars
// on the two sides that are left over. Pixel positions have the origin at the top-left.
struct Letterbox {
    int logicalWidth = 1920, logicalHeight = 1080;
    int outputWidth = 1920, outputHeight = 1080;
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // output pixels from the output's corner to the view's

    static Letterbox Fit(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight);
    // A logical size of `logicalHeight` rows whose width follows the output's aspect within
    // [minAspect, maxAspect] (width / height): no bars inside the range, bars beyond it (at the
    // sides of a wider output, above and below a taller one).
    static Letterbox FollowAspect(int outputWidth, int outputHeight, int logicalHeight,
                                  float minAspect = 4.0f / 3.0f, float maxAspect = 21.0f / 9.0f);
    // Whether the view leaves bars on the output.
    bool hasBars() const {
        const Rect v = viewport();
        return v.x > 0 || v.y > 0 || v.width < outputWidth - 0.5f || v.height < outputHeight - 0.5f;
    }

    // Output pixel to logical pixel (may fall outside the view on a bar).
    Vec2 OutputToLogical(Vec2 output) const {
        return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
    }
    Vec2 LogicalToOutput(Vec2 logical) const {
        return {logical.x * scale + offsetX, logical.y * scale + offsetY};
    }
    // The view's rectangle in output pixels (x, y of the top-left corner).
    Rect viewport() const { return {offsetX, offsetY, logicalWidth * scale, logicalHeight * scale}; }
};

}  // namespace engine::sdl
