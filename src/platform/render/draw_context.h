#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

class Camera;
struct Sprite;

// What a WorldDrawable draws with during a frame: the device, the camera, and a batch that joins
// consecutive draws of the same texture and blend into one device call.
class DrawContext {
  public:
    DrawContext(RenderDevice& device, const Camera& camera);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    RenderDevice& device() { return device_; }
    const Camera& camera() const { return camera_; }
    // Target pixels per world unit.
    float pixelsPerUnit() const { return ppu_; }

    // World point to target pixels (top-left origin, y down).
    Vec2 WorldToPixels(Vec3 world) const {
        return {(world.x - centre_.x) * ppu_ + halfW_, halfH_ - (world.y - centre_.y) * ppu_};
    }

    // A whole sprite frame placed by `world` (its pivot at the matrix's origin, 1 unit = 16 px).
    void DrawSprite(const Sprite& sprite, const Mat4& world, Color color, bool flipX = false,
                    bool flipY = false);
    // Part of a sprite: the local rectangle `local` (world units, before `world`) shows the
    // texture region `texPixels` (texture pixels, top-left origin) of the sprite's texture.
    void DrawSpriteRegion(const Sprite& sprite, const Mat4& world, Rect local, Rect texPixels, Color color,
                          bool flipX = false, bool flipY = false);
    // A quad from four target-pixel corners (top-left, top-right, bottom-right, bottom-left)
    // with their texture coordinates.
    void DrawQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                  BlendMode blend = BlendMode::Alpha);
    // Raw triangles in target pixels, joined into the batch.
    void DrawTriangles(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni,
                       BlendMode blend = BlendMode::Alpha);
    // Sends the batch to the device (done before any direct device call and at the end).
    void Flush();

    // Device calls made so far (for benchmarks and tests).
    int flushCount() const { return flushes_; }

  private:
    void Begin(TextureId texture, BlendMode blend);
    bool OffTarget(const Vec2* p, int n) const;

    RenderDevice& device_;
    const Camera& camera_;
    Vec3 centre_;
    float ppu_, halfW_, halfH_;
    TextureId texture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int flushes_ = 0;
};

}  // namespace engine
