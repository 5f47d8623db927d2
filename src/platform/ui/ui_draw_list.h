#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

// Collects an interface canvas's triangles and sends runs of one texture to the device in one
// call. Takes positions in screen pixels (origin bottom-left, y up, the pointer space) and maps
// them onto the device's pixels (origin top-left, y down), scaling when the two sizes differ.
class UiDrawList {
  public:
    UiDrawList(RenderDevice& device, Vec2 screenSize);
    // Flushes and removes any clip rectangle left.
    ~UiDrawList();
    UiDrawList(const UiDrawList&) = delete;
    UiDrawList& operator=(const UiDrawList&) = delete;

    RenderDevice& device() { return device_; }
    // Screen point to target pixels.
    Vec2 ToPixels(Vec2 screen) const;
    // Device pixels per screen pixel, horizontally and vertically.
    Vec2 pixelScale() const { return scale_; }

    // Triangles; vertex positions in screen pixels.
    void Add(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni);
    // A quad from its screen corners (in order around it) and uvs.
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    // Restricts what follows to a screen rectangle, intersected with the clip already in force.
    void PushClip(Rect screen);
    void PopClip();
    // True when the clip in force leaves nothing visible.
    bool ClippedAway() const;
    void Flush();

    // Device calls made so far.
    int flushCount() const { return flushes_; }

  private:
    void ApplyClip();

    RenderDevice& device_;
    Vec2 screen_;
    Vec2 scale_;
    TextureId texture_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;  // screen pixels
    int flushes_ = 0;
};

}  // namespace engine
