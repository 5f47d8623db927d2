#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/text_anchor.h"
#include "platform/render/text_renderer.h"
#include "platform/render/world_drawable.h"

namespace engine {

// Text in the world (floating damage numbers, labels). The font's em is fontSize x characterSize
// world pixels at 16 pixels per unit, so fontSize 16 is one unit tall. It is drawn in the pixel
// font at the whole scale nearest that size on screen, one texel per screen pixel with its corner
// on a whole pixel, so it stays crisp at any zoom (its size follows the zoom in whole steps).
class TextMesh : public WorldDrawable {
  public:
    TextMesh() { receivesUpdates_ = false; }

    std::string text;
    int fontSize = 16;
    float characterSize = 1;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlign alignment = TextAlign::Center;
    bool bold = true;
    // Dark outline thickness in world pixels (16 per unit); 0 for none.
    float outline = 1;

    // Size of the text block in world units at the transform's scale of 1.
    Vec2 WorldSize() const;

    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
