#include "platform/ui/text.h"

#include <cmath>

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
    const Rect block = PlaceBlock(r, {img.width / px, img.height / px});
    UiMesh mesh;
    const Color main = DrawColor();
    if (outlineWidth > 0 && outlineColor.a > 0) {
        Color oc = outlineColor;
        oc.a *= main.a;
        const float d = outlineWidth;
        const Vec2 offsets[4] = {{d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2& o : offsets)
            mesh.AddQuad({block.x + o.x, block.y + o.y, block.width, block.height}, {0, 1}, {1, 0}, oc);
    }
    mesh.AddQuad(block, {0, 1}, {1, 0}, main);
    Submit(list, mesh, img.texture, groupAlpha);
}

}  // namespace engine
