#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace engine {

// A sprite (or a plain colour without one) in its rectangle: stretched, 9-sliced on the
// sprite's borders, or partly filled.
class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    const Sprite* sprite = nullptr;  // may be null: a plain rectangle of the colour
    // Shown instead of `sprite` while set (may be null).
    const Sprite* overrideSprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Share shown, 0..1 (values outside are clamped when drawn).
    float fillAmount = 1;
    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Simple images keep the sprite's proportions and fill the whole rectangle, cropping the
    // sprite where it overflows (around the pivot): a backdrop that covers any screen shape.
    // Takes precedence over preserveAspect.
    bool cover = false;
    // Sliced images draw their middle part.
    bool fillCenter = true;
    // Divides the canvas units a sprite pixel takes (sliced borders, native size).
    float pixelsPerUnitMultiplier = 1;

    // overrideSprite when set, else sprite.
    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, const Canvas& canvas) const override;
    TextureId MainTexture() const override;

    // Canvas units one sprite pixel takes in this image.
    float UnitsPerSpritePixel(const Canvas* canvas) const;

  private:
    Rect DrawingRect() const;
    // The rectangle the whole sprite takes when it covers r, keeping its proportions.
    Rect CoverRect(Rect r) const;
    void AddSliced(UiMesh& mesh, Rect r, Color c, const Canvas& canvas) const;
    void AddFilled(UiMesh& mesh, Rect r, Color c) const;
    void AddRadial(UiMesh& mesh, Rect r, Color c, float amount) const;
    // Texture coordinates of a local point of the rectangle r.
    Vec2 UvAt(Rect r, Vec2 p) const;
};

}  // namespace engine
