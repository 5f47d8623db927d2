#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/render/world_drawable.h"

namespace engine {

struct Sprite;

// How a sprite fills its renderer: as drawn (Simple), repeated over `size` (Tiled), or with its
// borders kept and the middle stretched over `size` (Sliced).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite at its object's transform, tinted by `color` (alpha included).
class SpriteRenderer : public WorldDrawable {
  public:
    SpriteRenderer() { receivesUpdates_ = false; }

    // May be null (draws nothing). Not owned: sprites live in the SpriteLibrary.
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units covered in Sliced and Tiled modes, placed by the sprite's pivot.
    Vec2 size{1, 1};

    // Looks the sprite up in the library (frame 0); unknown names leave no sprite and log a warning.
    void SetSprite(std::string_view name, int frame = 0);
    // The world rectangle drawn, ignoring rotation (the sprite's pivot at the position).
    Rect LocalBounds() const;

    void Draw(DrawContext& ctx) override;

  private:
    void DrawTiled(DrawContext& ctx, const Mat4& world);
    void DrawSliced(DrawContext& ctx, const Mat4& world);
};

}  // namespace engine
