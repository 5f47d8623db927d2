#pragma once

#include <cstdint>
#include <string>

#include "platform/render/text_anchor.h"
#include "platform/ui/graphic.h"

namespace engine {

class UiDrawList;

// A label in the game's pixel font. The glyphs are rendered once per text, size and wrap width at
// the canvas's pixel scale (TextRenderer caches the texture), shown one texel per device pixel
// with the block's corner on a whole device pixel, and tinted by the colour, so a colour or alpha
// change costs no new rendering. The outline is four copies in its colour, offset diagonally by whole
// font pixels; opaque outlined text that holds still has them baked into one cached image with the text.
class Text final : public Graphic {
  public:
    std::string text;
    // Canvas units of the font's em.
    int fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps lines at the rectangle's width; otherwise lines run past it.
    bool wrap = true;
    Color outlineColor = Color::Black();
    // Canvas units; 0 draws no outline.
    float outlineWidth = 0;

    Text();

    // Size the text takes in canvas units (wrapped at the rectangle's width when wrap is on).
    Vec2 PreferredSize() const;

    void PopulateMesh(UiMesh& mesh, const Canvas& canvas) const override;
    void Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha) override;

    // Where a block of `size` units goes inside the rectangle `r` for the alignment.
    Rect PlaceBlock(Rect r, Vec2 size) const;

  private:
    // Moves `block` (local units) by less than a device pixel so its top-left corner lands on a
    // whole device pixel; a turned text is left as it is. True when the block is then shown upright
    // at `px` device pixels per local unit, one texel per device pixel.
    bool SnapToPixels(Rect& block, const UiDrawList& list, float px) const;

    // The plain glyph image and the opaque text and outline colours drawn last frame.
    TextureId drawnImage_ = 0;
    uint64_t drawnColours_ = 0;
};

}  // namespace engine
