#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name, int frame) {
    sprite = SpriteLibrary::Get(name, frame);
    if (!sprite)
        Log::Warning("[Sprites] No sprite named " + std::string(name) + " frame " + std::to_string(frame));
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 s = drawMode == SpriteDrawMode::Simple ? sprite->worldSize() : size;
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || color.a <= 0) return;
    const Mat4 world = transform()->localToWorldMatrix();
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            ctx.DrawSprite(*sprite, world, color, flipX, flipY);
            break;
        case SpriteDrawMode::Tiled:
            DrawTiled(ctx, world);
            break;
        case SpriteDrawMode::Sliced:
            DrawSliced(ctx, world);
            break;
    }
}

void SpriteRenderer::DrawTiled(DrawContext& ctx, const Mat4& world) {
    const Rect area = LocalBounds();
    const Vec2 tile = sprite->worldSize();
    if (tile.x <= 0 || tile.y <= 0 || area.width <= 0 || area.height <= 0) return;
    // Whole tiles from the bottom-left corner; the last column and row show the tile's left and
    // bottom part. Capped so a huge size cannot stall a frame.
    const int cols = std::min(static_cast<int>(std::ceil(area.width / tile.x - 1e-4f)), 4096);
    const int rows = std::min(static_cast<int>(std::ceil(area.height / tile.y - 1e-4f)), 4096);
    const Rect& uv = sprite->uvPixels;
    for (int r = 0; r < rows; ++r) {
        const float y = area.y + r * tile.y;
        const float h = std::min(tile.y, area.yMax() - y);
        const float fy = h / tile.y;
        for (int c = 0; c < cols; ++c) {
            const float x = area.x + c * tile.x;
            const float w = std::min(tile.x, area.xMax() - x);
            const float fx = w / tile.x;
            const Rect tex(uv.x, uv.y + uv.height * (1 - fy), uv.width * fx, uv.height * fy);
            ctx.DrawSpriteRegion(*sprite, world, Rect(x, y, w, h), tex, color, flipX, flipY);
        }
    }
}

void SpriteRenderer::DrawSliced(DrawContext& ctx, const Mat4& world) {
    const Rect area = LocalBounds();
    const float ppu = sprite->pixelsPerUnit;
    const Rect& uv = sprite->uvPixels;
    // Borders in pixels (left, bottom, right, top), shrunk evenly when the area is too small.
    float bl = static_cast<float>(sprite->border[0]), bb = static_cast<float>(sprite->border[1]);
    float br = static_cast<float>(sprite->border[2]), bt = static_cast<float>(sprite->border[3]);
    const float sx = std::min(1.0f, (bl + br) > 0 ? area.width * ppu / (bl + br) : 1.0f);
    const float sy = std::min(1.0f, (bb + bt) > 0 ? area.height * ppu / (bb + bt) : 1.0f);
    // Columns and rows: positions in local units and in texture pixels.
    const float xs[4] = {area.x, area.x + bl * sx / ppu, area.xMax() - br * sx / ppu, area.xMax()};
    const float ys[4] = {area.y, area.y + bb * sy / ppu, area.yMax() - bt * sy / ppu, area.yMax()};
    const float us[4] = {uv.x, uv.x + bl, uv.xMax() - br, uv.xMax()};
    // Texture rows grow downwards: the bottom border is at the region's end.
    const float vs[4] = {uv.yMax(), uv.yMax() - bb, uv.y + bt, uv.y};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const float w = xs[c + 1] - xs[c], h = ys[r + 1] - ys[r];
            if (w <= 0 || h <= 0) continue;
            const Rect tex(us[c], vs[r + 1], us[c + 1] - us[c], vs[r] - vs[r + 1]);
            if (tex.width <= 0 || tex.height <= 0) continue;
            ctx.DrawSpriteRegion(*sprite, world, Rect(xs[c], ys[r], w, h), tex, color, flipX, flipY);
        }
    }
}

}  // namespace engine
