#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"

namespace engine {

namespace {
constexpr float kWorldPixelsPerUnit = 16;

// Anchor as a fraction of the block: x from the left, y from the bottom.
Vec2 AnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}
}  // namespace

Vec2 TextMesh::WorldSize() const {
    const int em = std::max(1, static_cast<int>(std::lround(fontSize * characterSize)));
    return TextRenderer::Measure(text, em, 0, bold) / kWorldPixelsPerUnit;
}

void TextMesh::Draw(DrawContext& ctx) {
    if (text.empty() || color.a <= 0 || fontSize <= 0 || characterSize <= 0) return;
    const Vec3 scale = transform()->lossyScale();
    const float emUnits = fontSize * characterSize / kWorldPixelsPerUnit;
    // Rasterise at the size the text takes on screen.
    const float screenEm = emUnits * std::fabs(scale.y) * ctx.pixelsPerUnit();
    const int px = static_cast<int>(std::lround(screenEm));
    if (px < 1) return;
    const int outlinePx =
        outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / kWorldPixelsPerUnit *
                                                               std::fabs(scale.y) * ctx.pixelsPerUnit())))
                    : 0;
    const TextImage image = TextRenderer::Render(text, px, color, 0, bold, outlinePx, alignment);
    if (image.texture == 0) return;
    // One texel per target pixel: texels back to local units (before the transform's scale).
    const float unitsPerTexel = 1.0f / (std::fabs(scale.y) * ctx.pixelsPerUnit());
    const float w = image.width * unitsPerTexel, h = image.height * unitsPerTexel;
    const Vec2 f = AnchorFraction(anchor);
    const float x0 = -f.x * w, y0 = -f.y * h;
    const Mat4 world = transform()->localToWorldMatrix();
    Vec2 corners[4] = {ctx.WorldToPixels(world.MultiplyPoint({x0, y0 + h, 0})),
                       ctx.WorldToPixels(world.MultiplyPoint({x0 + w, y0 + h, 0})),
                       ctx.WorldToPixels(world.MultiplyPoint({x0 + w, y0, 0})),
                       ctx.WorldToPixels(world.MultiplyPoint({x0, y0, 0}))};
    // Upright text keeps its top-left corner on a whole pixel, so no texel column doubles.
    if (std::fabs(corners[1].y - corners[0].y) < 1e-3f && std::fabs(corners[3].x - corners[0].x) < 1e-3f) {
        const Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vec2& c : corners)
            c = c + shift;
    }
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The colour is already in the image; the vertex colour stays white.
    ctx.DrawQuad(image.texture, corners, uvs, Color::White());
}

}  // namespace engine
