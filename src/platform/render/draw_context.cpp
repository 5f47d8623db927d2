/*
 * Collects quads and triangles into one vertex and index batch and hands it to the device when the
 * texture or blend mode changes. A sprite passes from DrawSprite through DrawSpriteRegion, which
 * places and culls it, to DrawQuad, which appends it. Begin must come before anything is appended,
 * as it may flush the batch under the old state. Submission order is kept, so later draws land on
 * top of earlier ones when blended.
 */
#include "platform/render/draw_context.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& device, const Camera& camera)
    : device_(device),
      camera_(camera),
      centre_(camera.transform()->position()),
      ppu_(static_cast<float>(device.height()) / (2 * camera.orthographicSize())),
      halfW_(device.width() * 0.5f),
      halfH_(device.height() * 0.5f) {
    // Room for 1024 quads, at 4 vertices and 6 indices each, before the buffers have to grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

DrawContext::~DrawContext() {
    // Sends the last batch, which no state change has pushed out; the device must therefore
    // outlive this object.
    Flush();
}

void DrawContext::Begin(TextureId texture, BlendMode blend) {
    if (texture == texture_ && blend == blend_) return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void DrawContext::Flush() {
    if (indices_.empty()) return;
    device_.DrawGeometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()), blend_);
    ++flushes_;
    vertices_.clear();
    indices_.clear();
}

bool DrawContext::OffTarget(const Vec2* p, int n) const {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    // Tests the bounding box only, so a rotated quad just past a corner may still be drawn, but a
    // visible one is not dropped.
    return maxX < 0 || maxY < 0 || minX > 2 * halfW_ || minY > 2 * halfH_;
}

void DrawContext::DrawSprite(const Sprite& sprite, const Mat4& world, Color color, bool flipX, bool flipY) {
    const Vec2 size = sprite.worldSize();
    // Puts the pivot at the local origin: pivot (0.5, 0) on a 2 x 1 sprite spans x from -1 to 1
    // and y from 0 to 1.
    const Rect local(-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y);
    DrawSpriteRegion(sprite, world, local, sprite.uvPixels, color, flipX, flipY);
}

void DrawContext::DrawSpriteRegion(const Sprite& sprite, const Mat4& world, Rect local, Rect texPixels,
                                   Color color, bool flipX, bool flipY) {
    if (sprite.texture == 0 || sprite.texWidth <= 0) return;
    // A flip mirrors the picture inside its own rectangle.
    if (flipX) local.x = -local.x - local.width;
    // Reflects the rectangle about the pivot: y = -0.25 with height 1 becomes -0.75.
    if (flipY) local.y = -local.y - local.height;
    const Vec2 corners[4] = {
        WorldToPixels(world.MultiplyPoint({local.xMin(), local.yMax(), 0})),
        WorldToPixels(world.MultiplyPoint({local.xMax(), local.yMax(), 0})),
        WorldToPixels(world.MultiplyPoint({local.xMax(), local.yMin(), 0})),
        WorldToPixels(world.MultiplyPoint({local.xMin(), local.yMin(), 0})),
    };
    if (OffTarget(corners, 4)) return;
    const float tw = static_cast<float>(sprite.texWidth), th = static_cast<float>(sprite.texHeight);
    float u0 = texPixels.x / tw, u1 = (texPixels.x + texPixels.width) / tw;
    float v0 = texPixels.y / th, v1 = (texPixels.y + texPixels.height) / th;
    // Moving the rectangle alone would leave the picture unmirrored, so the texture edges swap
    // too.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    DrawQuad(sprite.texture, corners, uvs, color);
}

void DrawContext::DrawQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                           BlendMode blend) {
    Begin(texture, blend);
    // Read after Begin, since a flush empties the buffer. With one quad already batched the base
    // is 4, giving indices 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], color, uvs[i]});
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i : quad)
        indices_.push_back(base + i);
}

void DrawContext::DrawTriangles(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni,
                                BlendMode blend) {
    if (nv <= 0 || ni <= 0) return;
    Begin(texture, blend);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + nv);
    // A triangle with an index out of range is dropped whole.
    for (int t = 0; t + 2 < ni; t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Checked against the caller's own count before the base is added, so a bad index cannot
        // reach the vertices of another draw.
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        indices_.push_back(base + a);
        indices_.push_back(base + b);
        indices_.push_back(base + c);
    }
}

}  // namespace engine
