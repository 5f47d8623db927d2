#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Turns a pixel-art picture the way a pixel artist would redraw it, instead of letting the
// renderer sample a turned quad: the outer outline is peeled off, the inside is turned with
// area sampling (so a two-pixel limb stays two pixels wide at every angle), and a fresh one-pixel
// outline is drawn around the result. Quarter turns are exact.
class PixelRotation {
  public:
    struct Image {
        int width = 0, height = 0;
        // RGBA8, row by row from the top; cropped to the opaque pixels.
        std::vector<uint32_t> pixels;
        // Where the source's centre landed, in pixels from the image's top-left corner.
        float centreX = 0, centreY = 0;
    };

    // `degrees` counter-clockwise (y up, as the skeleton turns it). A picture with no opaque
    // pixel gives an empty image.
    static Image Rotate(const uint32_t* rgba8, int width, int height, float degrees);
};

}  // namespace engine
