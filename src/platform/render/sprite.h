#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

// One frame of a pixel-art file, placed in a texture (usually a shared atlas page).
struct Sprite {
    std::string name;
    int frame = 0;
    // The texture on the device the library last prepared (0 before any device).
    TextureId texture = 0;
    int texWidth = 0, texHeight = 0;
    // Region of the texture holding the frame, in texture pixels (top-left origin).
    Rect uvPixels;
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 16;   // 16 px = 1 world unit (one tile)
    Vec2 pivot{0.5f, 0.5f};     // normalised, (0, 0) is the bottom-left corner
    // Left, bottom, right, top, in pixels: the edges a sliced draw keeps unstretched.
    int border[4] = {0, 0, 0, 0};
    // The frame's RGBA8 pixels (row by row from the top), for tests, tools and hit tests.
    std::vector<uint32_t> pixels;

    // Size in world units.
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    // Normalised texture coordinates of the region's corners.
    Vec2 uvMin() const { return {uvPixels.x / texWidth, uvPixels.y / texHeight}; }
    Vec2 uvMax() const {
        return {(uvPixels.x + uvPixels.width) / texWidth, (uvPixels.y + uvPixels.height) / texHeight};
    }
};

}  // namespace engine
