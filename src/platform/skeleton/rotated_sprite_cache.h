#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

struct Sprite;

// Pictures of skeleton attachments turned by whole steps with PixelRotation, packed into atlas
// pages of their own on the current device. A sprite's turns are made together on its first use
// (a fraction of a millisecond), so a posed figure draws every part upright from a picture with a
// clean outline instead of a jagged turned quad.
class RotatedSpriteCache {
  public:
    // Turns available: 24 steps of 15 degrees.
    static constexpr int kSteps = 24;
    static constexpr float kStepDegrees = 360.0f / kSteps;

    struct Turned {
        TextureId texture = 0;
        Vec2 uvMin, uvMax;
        int width = 0, height = 0;  // pixels
        // The sprite's centre, in pixels from the turned picture's top-left corner.
        float centreX = 0, centreY = 0;
    };

    // Nearest step of an angle in degrees (any value), 0 to kSteps - 1.
    static int StepOf(float degrees);
    // `sprite` turned by `step` steps counter-clockwise, on the current device; null without a
    // device or when the turn leaves nothing to draw. Valid until the next call.
    static const Turned* Get(const Sprite& sprite, int step);
    // Forgets every turned picture (their textures are freed on the current device if it made them).
    static void Clear();
    // Sprites turned so far.
    static int size();
};

}  // namespace engine
