/*
 * Draws a polyline as one quad per segment, added to the frame's batch. Draw maps the points to
 * target pixels, measures the line there, then uses the share of that length reached at each point
 * to blend width and colour. The two quads that meet at a point get the same width and colour
 * there, so the blend runs on across the joint.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    points.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) return;
    points[static_cast<size_t>(index)] = p;
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (points.size() < 2) return;
    std::vector<Vec2> px;
    px.reserve(points.size());
    const Mat4 local = useWorldSpace ? Mat4::Identity() : transform()->localToWorldMatrix();
    for (const Vec3& p : points)
        px.push_back(ctx.WorldToPixels(local.MultiplyPoint(p)));
    // Colour and width follow the distance along the line.
    std::vector<float> along(px.size(), 0.0f);
    for (size_t i = 1; i < px.size(); ++i)
        along[i] = along[i - 1] + Vec2::Distance(px[i - 1], px[i]);
    // Points that all coincide give a length of zero; 1 keeps the divisions below finite.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    const float ppu = ctx.pixelsPerUnit();
    for (size_t i = 0; i + 1 < px.size(); ++i) {
        const Vec2 a = px[i], b = px[i + 1];
        const Vec2 dir = (b - a).Normalized();
        // Two equal neighbours have no direction to build a normal from.
        if (dir.SqrLength() == 0) continue;
        const Vec2 normal{-dir.y, dir.x};
        const float ta = along[i] / total, tb = along[i + 1] / total;
        // Half the width goes to each side: 0.1 units at 40 pixels per unit is 2 pixels either
        // way.
        const float wa = math::Lerp(startWidth, endWidth, ta) * ppu * 0.5f;
        const float wb = math::Lerp(startWidth, endWidth, tb) * ppu * 0.5f;
        const Color ca = Color::Lerp(startColor, endColor, ta), cb = Color::Lerp(startColor, endColor, tb);
        const Vertex v[4] = {{a + normal * wa, ca, {0, 0}},
                             {b + normal * wb, cb, {0, 0}},
                             {b - normal * wb, cb, {0, 0}},
                             {a - normal * wa, ca, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        ctx.DrawTriangles(0, v, 4, idx, 6, blend);
    }
}

}  // namespace engine
