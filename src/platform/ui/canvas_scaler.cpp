/*
 * Turns a screen size into a scale factor, with 1 as the answer for unusable sizes or factors.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

CanvasScaler::CanvasScaler() {
    receivesUpdates_ = false;
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Ratios 2 and 0.5 have logarithms 1 and -1; matched at 0.5 they blend to 0, a scale of 1.
    return std::exp2(math::Lerp(logW, logH, math::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
