/*
 * Computes how a logical picture is scaled and centred in an output; FollowAspect first picks the
 * logical width, then leaves the placing to Fit.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight) {
    Letterbox l;
    l.outputWidth = std::max(outputWidth, 1);
    l.outputHeight = std::max(outputHeight, 1);
    l.logicalWidth = std::max(logicalWidth, 1);
    l.logicalHeight = std::max(logicalHeight, 1);
    // The smaller ratio wins: 1920x1080 in 1920x1200 gives min(1, 1.11) = 1 and offsetY 60. Sizes
    // were raised to at least 1, so neither division meets zero.
    l.scale = std::min(static_cast<float>(l.outputWidth) / l.logicalWidth,
                       static_cast<float>(l.outputHeight) / l.logicalHeight);
    l.offsetX = std::floor((l.outputWidth - l.logicalWidth * l.scale) * 0.5f);
    l.offsetY = std::floor((l.outputHeight - l.logicalHeight * l.scale) * 0.5f);
    return l;
}

Letterbox Letterbox::FollowAspect(int outputWidth, int outputHeight, int logicalHeight, float minAspect,
                                  float maxAspect) {
    const float aspect =
        static_cast<float>(std::max(outputWidth, 1)) / static_cast<float>(std::max(outputHeight, 1));
    const float lo = std::max(minAspect, 1e-3f);
    // For 2560x1080 the aspect 2.37 is cut to 21/9, so 1080 rows get 2520 columns and 20-pixel
    // side bars.
    const float kept = std::clamp(aspect, lo, std::max(maxAspect, lo));
    const int w = std::max(1, static_cast<int>(std::lround(logicalHeight * kept)));
    return Fit(outputWidth, outputHeight, w, logicalHeight);
}

}  // namespace engine::sdl
