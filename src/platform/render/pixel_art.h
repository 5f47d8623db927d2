#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/palette.h"

namespace engine {

// One frame of pixel art: RGBA8 pixels row by row from the top.
struct PixelFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// A parsed sprite file (assets/sprites/**/*.txt):
//   # comment
//   palette: game            shared palette by name (optional)
//   palette:                 local colours, one "<char> #rrggbb[aa]" or "<char> transparent" a line
//     K #1a1c2c outline      (anything after the colour is a description)
//   pivot: 0.5 0             normalised, default 0.5 0.5
//   border: 4 4 4 4          pixels left bottom right top kept unstretched when sliced (optional)
//   frame:                   rows of one character per pixel; more "frame:" lines for animations
class PixelArt {
  public:
    std::vector<PixelFrame> frames;
    Palette palette;
    Vec2 pivot{0.5f, 0.5f};
    // Left, bottom, right, top, in pixels.
    int border[4] = {0, 0, 0, 0};

    // Parses the text of a sprite file. On failure returns false and sets `error` to
    // "<fileName>:<line>: <what is wrong>". A palette file (no frame) passes with allowNoFrames.
    static bool Parse(std::string_view text, std::string_view fileName, PixelArt& out, std::string& error,
                      bool allowNoFrames = false);
    // Reads and parses a file; a missing file is an error too.
    static bool Load(const std::string& path, PixelArt& out, std::string& error, bool allowNoFrames = false);
};

}  // namespace engine
