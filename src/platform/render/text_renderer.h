#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

// A rendered text: a texture on the current device and its size in pixels. texture is 0 for an
// empty text or without a device (the size is still measured).
struct TextImage {
    TextureId texture = 0;
    int width = 0;
    int height = 0;
};

// Horizontal alignment of the lines of a wrapped or multi-line text inside its block.
enum class TextAlign { Left, Center, Right };

// Text in the game's pixel font (assets/fonts/pixel.txt: glyphs 7 pixels above the baseline and
// 2 below, lines 11 apart), drawn at a whole number of device pixels per font pixel so every
// glyph stays crisp: a requested size counts as ScaleFor(size) font-pixel steps. Images are cached: asking
// again for the same text and style returns the same texture at the cost of a lookup. The cache keeps the
// 1024 most recently asked images; ask each frame you draw one rather than keeping the texture id.
class TextRenderer {
  public:
    // `pixelSize` is the requested em in pixels (the image uses ScaleFor(pixelSize) pixels per
    // font pixel); `wrapWidth` > 0 wraps lines at that many pixels; `outline` > 0 adds a dark
    // outline about that many pixels thick (a whole number of font pixels, at least one).
    static TextImage Render(const std::string& text, int pixelSize, Color color, int wrapWidth = 0,
                            bool bold = false, int outline = 0, TextAlign align = TextAlign::Left);
    // The text in `color` over four copies of it in `copyColor`, each moved `step` font pixels along
    // one diagonal, as one image 2 * step * ScaleFor(pixelSize) pixels wider and taller than
    // Render's, the text's own ink `step` font pixels in from the top-left corner. With both
    // colours opaque it is exactly what drawing the four copies and then the text gives; step <= 0
    // is Render without outline.
    static TextImage RenderWithCopies(const std::string& text, int pixelSize, Color color, Color copyColor,
                                      int step, int wrapWidth = 0, bool bold = false,
                                      TextAlign align = TextAlign::Left);
    // Size in pixels the text would take (x width, y height).
    static Vec2 Measure(const std::string& text, int pixelSize, int wrapWidth = 0, bool bold = false);
    // Height of one line in pixels for the size.
    static int LineHeight(int pixelSize, bool bold = false);
    // Device pixels per font pixel for a requested size: about a tenth of it, at least 1.
    static int ScaleFor(int pixelSize);
    // Drops every cached image (their textures are freed on the device that made them, if current).
    static void ClearCache();
    // Number of images in the cache.
    static int cacheSize();
};

}  // namespace engine
