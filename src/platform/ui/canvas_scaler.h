#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Decides how many screen pixels a canvas unit takes. With ScaleWithScreenSize the canvas is laid
// out for `referenceResolution` and scaled to the screen, blending the width and height ratios
// logarithmically by `matchWidthOrHeight` (0 width, 1 height). Changes apply at the next layout.
class CanvasScaler final : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler();

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Reference pixels, landscape.
    Vec2 referenceResolution{1920, 1080};
    // 0 follows the width, 1 the height; in between blends them.
    float matchWidthOrHeight = 0.5f;
    // Used by ConstantPixelSize.
    float scaleFactor = 1;

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(Vec2 screen) const;
};

}  // namespace engine
