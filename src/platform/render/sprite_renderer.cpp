#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/render/tile_cache.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    receivesUpdates_ = false;
}

SpriteRenderer::~SpriteRenderer() = default;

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
    if (cacheTiles && !flipX && !flipY && DrawTiledCached(ctx, world)) return;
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

bool SpriteRenderer::DrawTiledCached(DrawContext& ctx, const Mat4& world) {
    const Rect area = LocalBounds();
    const Vec2 tile = sprite->worldSize();
    if (tile.x <= 0 || tile.y <= 0 || area.width <= 0 || area.height <= 0) return false;
    RenderDevice& device = ctx.device();
    const float scale = device.outputScale();
    const Vec2 offset = device.outputOffset();
    // Output pixels (before rounding) of a local point.
    const auto out = [&](float x, float y) {
        const Vec2 p = ctx.WorldToPixels(world.MultiplyPoint({x, y, 0}));
        return Vec2{p.x * scale + offset.x, p.y * scale + offset.y};
    };
    const Vec2 origin = out(area.x, area.y);
    const Vec2 across = out(area.x + tile.x, area.y), up = out(area.x, area.y + tile.y);
    const float tileW = across.x - origin.x, tileH = origin.y - up.y;
    // Upright and unmirrored only: a copy cannot turn.
    if (std::fabs(across.y - origin.y) > 0.01f || std::fabs(up.x - origin.x) > 0.01f || tileW < 1 ||
        tileH < 1)
        return false;
    // The size follows the view's zoom but not the float noise of a moving camera, which would
    // otherwise rebuild the picture whenever a size sits on a whole pixel.
    if (!cache_ || std::fabs(tileW - cachedTile_.x) > 0.05f || std::fabs(tileH - cachedTile_.y) > 0.05f) {
        cachedTile_ = {tileW, tileH};
        cacheW_ = static_cast<int>(std::ceil(tileW - 0.01f));
        cacheH_ = static_cast<int>(std::ceil(tileH - 0.01f));
    }
    if (cacheW_ > 8192 || cacheH_ > 8192) return false;
    if (!cache_) cache_ = std::make_unique<TileCache>();
    const TextureId texture = cache_->Get(device, *sprite, cacheW_, cacheH_, color);
    if (texture == 0) return false;

    // As DrawTiled: whole tiles from the bottom-left corner, the last column and row cut. Whole
    // tiles start on the pixel their corner rounds to and are the cached picture's size, so
    // neighbours meet or overlap by a pixel, never part; the cut ones are drawn as usual.
    const int cols = std::min(static_cast<int>(std::ceil(area.width / tile.x - 1e-4f)), 4096);
    const int rows = std::min(static_cast<int>(std::ceil(area.height / tile.y - 1e-4f)), 4096);
    const float left = offset.x, top = offset.y;
    const float right = offset.x + device.width() * scale, bottom = offset.y + device.height() * scale;
    const Rect& uv = sprite->uvPixels;
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int r = 0; r < rows; ++r) {
        const float y = area.y + r * tile.y;
        const float h = std::min(tile.y, area.yMax() - y);
        const float fy = h / tile.y;
        for (int c = 0; c < cols; ++c) {
            const float x = area.x + c * tile.x;
            const float w = std::min(tile.x, area.xMax() - x);
            const float fx = w / tile.x;
            if (fx < 1 - 1e-5f || fy < 1 - 1e-5f) {
                const Rect tex(uv.x, uv.y + uv.height * (1 - fy), uv.width * fx, uv.height * fy);
                ctx.DrawSpriteRegion(*sprite, world, Rect(x, y, w, h), tex, color);
                continue;
            }
            const Vec2 corner = out(x, y);
            const float x0 = std::round(corner.x), y1 = std::round(corner.y);
            const float x1 = x0 + static_cast<float>(cacheW_), y0 = y1 - static_cast<float>(cacheH_);
            if (x1 <= left || x0 >= right || y1 <= top || y0 >= bottom) continue;
            const auto target = [&](float px, float py) {
                return Vec2{(px - offset.x) / scale, (py - offset.y) / scale};
            };
            const Vec2 corners[4] = {target(x0, y0), target(x1, y0), target(x1, y1), target(x0, y1)};
            ctx.DrawQuad(texture, corners, uvs, Color::White());
        }
    }
    return true;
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
