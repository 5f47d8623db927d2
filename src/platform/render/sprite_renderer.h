#pragma once

#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/world_drawable.h"

namespace engine {

struct Sprite;
class TileCache;

// How a sprite fills its renderer: as drawn (Simple), repeated over `size` (Tiled), or with its
// borders kept and the middle stretched over `size` (Sliced).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite at its object's transform, tinted by `color` (alpha included).
class SpriteRenderer : public WorldDrawable {
  public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    // May be null (draws nothing). Not owned: sprites live in the SpriteLibrary.
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World units covered in Sliced and Tiled modes, placed by the sprite's pivot.
    Vec2 size{1, 1};
    // Tiled mode on a static layer (a backdrop): the picture is scaled and tinted once into a
    // texture of its drawn size, and the whole tiles are plain copies of it. Only while the
    // transform neither turns nor mirrors the picture; otherwise drawn as usual.
    bool cacheTiles = false;

    // Looks the sprite up in the library (frame 0); unknown names leave no sprite and log a warning.
    void SetSprite(std::string_view name, int frame = 0);
    // The world rectangle drawn, ignoring rotation (the sprite's pivot at the position).
    Rect LocalBounds() const;

    void Draw(DrawContext& ctx) override;

  private:
    void DrawTiled(DrawContext& ctx, const Mat4& world);
    // The cached form of DrawTiled; false (nothing drawn) when it does not apply.
    bool DrawTiledCached(DrawContext& ctx, const Mat4& world);
    void DrawSliced(DrawContext& ctx, const Mat4& world);

    std::unique_ptr<TileCache> cache_;
    Vec2 cachedTile_{0, 0};  // tile size in output pixels the cache was made for
    int cacheW_ = 0, cacheH_ = 0;
};

}  // namespace engine
