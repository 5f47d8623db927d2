#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {
namespace {

TextAlign LineAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return TextAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

Vec2 Text::PreferredSize() const {
    const RectTransform* rt = rectTransform();
    const int wrapWidth = wrap && rt ? static_cast<int>(std::floor(rt->rect().width)) : 0;
    return TextRenderer::Measure(text, fontSize, wrapWidth, bold);
}

Rect Text::PlaceBlock(Rect r, Vec2 size) const {
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;
    const float x = col == 0 ? r.x : (col == 1 ? r.x + (r.width - size.x) / 2 : r.xMax() - size.x);
    const float y = row == 0 ? r.yMax() - size.y : (row == 1 ? r.y + (r.height - size.y) / 2 : r.y);
    return {x, y, size.x, size.y};
}

bool Text::SnapToPixels(Rect& block, const UiDrawList& list, float px) const {
    // Where a local point lands on the device, and how far one local unit goes along each axis.
    const Mat4 m = transform()->localToWorldMatrix();
    const auto device = [&](float x, float y) { return list.ToPixels(m.MultiplyPoint({x, y, 0}).xy()); };
    const Vec2 corner = device(block.x, block.yMax());
    const Vec2 alongX = device(block.x + 1, block.yMax()) - corner;
    const Vec2 alongY = device(block.x, block.yMax() + 1) - corner;
    // A turned text has no pixel grid to keep.
    if (std::fabs(alongX.y) > 1e-4f || std::fabs(alongY.x) > 1e-4f || std::fabs(alongX.x) < 1e-6f ||
        std::fabs(alongY.y) < 1e-6f)
        return false;
    block.x += (std::round(corner.x) - corner.x) / alongX.x;
    block.y += (std::round(corner.y) - corner.y) / alongY.y;
    // Device y runs down where local y runs up.
    const float tolerance = 1e-3f * px;
    return std::fabs(alongX.x - px) < tolerance && std::fabs(alongY.y + px) < tolerance;
}

void Text::PopulateMesh(UiMesh& /*mesh*/, const Canvas& /*canvas*/) const {
    // Text needs the device's pixel scale to render its glyphs: see Draw.
}

void Text::Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty() || fontSize <= 0) return;
    // Device pixels per canvas unit: the canvas scale, then the screen-to-device scale.
    const float px = canvas.scaleFactor() * list.pixelScale().y;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * px));
    if (pixelSize < 1 || px <= 0) return;
    const Rect r = rt->rect();
    const int wrapPx = wrap ? std::max(1, static_cast<int>(std::floor(r.width * px))) : 0;
    const TextImage img =
        TextRenderer::Render(text, pixelSize, Color::White(), wrapPx, bold, 0, LineAlign(alignment));
    if (img.texture == 0 || img.width <= 0) return;
    Rect block = PlaceBlock(r, {img.width / px, img.height / px});
    const bool square = SnapToPixels(block, list, px);
    UiMesh mesh;
    const Color main = DrawColor();
    if (outlineWidth > 0 && outlineColor.a > 0) {
        Color oc = outlineColor;
        oc.a *= main.a;
        // Whole font pixels, so the outline is as blocky as the glyphs.
        const int scale = TextRenderer::ScaleFor(pixelSize);
        const int step =
            std::max(1, static_cast<int>(std::lround(outlineWidth * px / static_cast<float>(scale))));
        const float d = static_cast<float>(step * scale) / px;
        // Opaque text shown texel for texel draws as one image of the copies and the text baked
        // together: the same pixels as the five draws below at a fifth of the blending. See-through
        // colours stack where copies overlap, which one image cannot show, so they keep the copies.
        // A text whose glyphs or colours changed since the last frame (a tween, a counter) also
        // keeps them, so only a text that holds still is baked, once.
        const auto opaque = [](float a) { return math::Clamp01(a) * 255.0f + 0.5f >= 255.0f; };
        Color fill = main, edge = oc;
        fill.a = edge.a = 1;
        const uint64_t colours = uint64_t{PackRGBA8(fill)} << 32 | PackRGBA8(edge);
        const bool still = img.texture == drawnImage_ && colours == drawnColours_;
        drawnImage_ = img.texture;
        drawnColours_ = colours;
        if (still && square && opaque(main.a * groupAlpha) && opaque(oc.a * groupAlpha)) {
            const TextImage baked = TextRenderer::RenderWithCopies(text, pixelSize, fill, edge, step, wrapPx,
                                                                   bold, LineAlign(alignment));
            if (baked.texture != 0) {
                mesh.AddQuad({block.x - d, block.y - d, block.width + 2 * d, block.height + 2 * d}, {0, 1},
                             {1, 0}, Color::White());
                Submit(list, mesh, baked.texture, groupAlpha);
                return;
            }
        }
        const Vec2 offsets[4] = {{d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2& o : offsets)
            mesh.AddQuad({block.x + o.x, block.y + o.y, block.width, block.height}, {0, 1}, {1, 0}, oc);
    }
    mesh.AddQuad(block, {0, 1}, {1, 0}, main);
    Submit(list, mesh, img.texture, groupAlpha);
}

}  // namespace engine
