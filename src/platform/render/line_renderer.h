#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"
#include "platform/render/world_drawable.h"

namespace engine {

// A polyline of quads: widths (world units) and colours blend from the first point to the last.
class LineRenderer : public WorldDrawable {
  public:
    LineRenderer() { receivesUpdates_ = false; }

    // Points in world space, or in the object's local space when useWorldSpace is false.
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return static_cast<int>(points.size()); }
    // Grows or shrinks the list (new points at the origin).
    void SetPositionCount(int count);
    // Sets one point; out-of-range indices are ignored.
    void SetPosition(int index, Vec3 p);
    void SetPositions(const std::vector<Vec3>& p) { points = p; }
    // Same width at both ends.
    void SetWidth(float w) { startWidth = endWidth = w; }

    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
