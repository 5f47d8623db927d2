/*
 * Builds the mesh for a sprite or plain rectangle in local units, choosing quads, a nine-cell grid
 * or a triangle fan by type. PopulateMesh first settles the drawn rectangle, then the helper for
 * the type adds geometry whose texture coordinates come from positions within a reference
 * rectangle. Keeping that reference apart from the drawn part is what lets covering images crop
 * and filled images reveal the sprite without stretching it.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

Vec2 SpriteUvMin(const Sprite* s) {
    // Without a sprite or a texture width, the coordinates span the full 0..1 range.
    return s && s->texWidth > 0 ? s->uvMin() : Vec2{0, 0};
}
Vec2 SpriteUvMax(const Sprite* s) {
    return s && s->texWidth > 0 ? s->uvMax() : Vec2{1, 1};
}

// Where the ray from the centre of r at `angle` (radians) leaves r.
Vec2 RayToEdge(Rect r, float angle) {
    // The ray meets a vertical side after half the width / |dx| and a horizontal side after half
    // the height / |dy|; the nearer one is the exit. A direction almost parallel to a pair of
    // sides skips that pair, avoiding a division by zero.
    const Vec2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    if (std::fabs(dx) > 1e-7f) t = std::min(t, r.width * 0.5f / std::fabs(dx));
    if (std::fabs(dy) > 1e-7f) t = std::min(t, r.height * 0.5f / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

TextureId Image::MainTexture() const {
    const Sprite* s = activeSprite();
    return s ? s->texture : 0;
}

float Image::UnitsPerSpritePixel(const Canvas* canvas) const {
    const Sprite* s = activeSprite();
    const float refPpu = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    const float ppu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    const float mult = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // A sprite at 200 pixels per unit on a canvas at 100 takes 0.5 units per pixel, and a
    // multiplier of 2 halves that to 0.25.
    return refPpu / ppu / mult;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float k = UnitsPerSpritePixel(canvas());
    // The anchors must coincide for the size delta to be the whole size rather than an addition to
    // a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->width * k, s->height * k});
}

Vec2 Image::UvAt(Rect r, Vec2 p) const {
    const Sprite* s = activeSprite();
    const Vec2 a = SpriteUvMin(s), b = SpriteUvMax(s);
    const float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    const float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
    // Texture rows run downwards: the bottom of the rectangle samples uvMax.y.
    return {a.x + (b.x - a.x) * fx, b.y - (b.y - a.y) * fy};
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const Sprite* s = activeSprite();
    // A missing RectTransform leaves an empty rectangle, so the height test also returns before rt
    // is dereferenced below.
    if (!preserveAspect || !s || s->height <= 0 || r.height <= 0 || type == Type::Sliced) return r;
    if (cover && type == Type::Simple) return r;
    const float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    const float rectAspect = r.width / r.height;
    const Vec2 pivot = rt->pivot();
    // The sprite is relatively wider, so the width stays and the height shrinks: a 200x100 sprite
    // in a 100x100 rectangle becomes 100x50. The pivot shares out the spare 50 units, 25 below at
    // pivot.y 0.5.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect Image::CoverRect(Rect r) const {
    const Sprite* s = activeSprite();
    if (!s || s->width <= 0 || s->height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    const Vec2 pivot = rectTransform()->pivot();
    Rect whole = r;
    // The opposite choice to DrawingRect: the side that would fall short grows past r. A 200x100
    // sprite over a 100x100 rectangle spans 200x100 and, at pivot.x 0.5, starts 50 units to the
    // left.
    if (spriteAspect > r.width / r.height) {
        whole.width = r.height * spriteAspect;
        whole.x -= (whole.width - r.width) * pivot.x;
    } else {
        whole.height = r.width / spriteAspect;
        whole.y -= (whole.height - r.height) * pivot.y;
    }
    return whole;
}

void Image::PopulateMesh(UiMesh& mesh, const Canvas& canvas) const {
    const Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Color c = DrawColor();
    switch (type) {
        case Type::Simple: {
            // The quad stays r while its coordinates are measured against the larger rectangle,
            // which does the cropping: in a 100-wide r centred in a 200-wide whole, the middle
            // half of the sprite shows.
            const Rect whole = cover ? CoverRect(r) : r;
            mesh.AddQuad(r, UvAt(whole, {r.x, r.y}), UvAt(whole, {r.xMax(), r.yMax()}), c);
            break;
        }
        case Type::Sliced:
            AddSliced(mesh, r, c, canvas);
            break;
        case Type::Filled:
            AddFilled(mesh, r, c);
            break;
    }
}

void Image::AddSliced(UiMesh& mesh, Rect r, Color c, const Canvas& canvas) const {
    const Sprite* s = activeSprite();
    // With no borders there is nothing to keep unstretched, so one quad is enough; the size test
    // also guards the divisions by w and h below.
    if (!s || s->width <= 0 || s->height <= 0 ||
        (s->border[0] == 0 && s->border[1] == 0 && s->border[2] == 0 && s->border[3] == 0)) {
        mesh.AddQuad(r, UvAt(r, {r.x, r.y}), UvAt(r, {r.xMax(), r.yMax()}), c);
        return;
    }
    const float k = UnitsPerSpritePixel(&canvas);
    float l = s->border[0] * k, b = s->border[1] * k, rr = s->border[2] * k, t = s->border[3] * k;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, so the middle column
        // closes up instead of the sides overlapping.
        const float f = r.width / (l + rr);
        l *= f, rr *= f;
    }
    if (b + t > r.height && b + t > 0) {
        const float f = r.height / (b + t);
        b *= f, t *= f;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    const Vec2 a = SpriteUvMin(s), z = SpriteUvMax(s);
    const float w = static_cast<float>(s->width), h = static_cast<float>(s->height);
    // The cuts use the sprite's own border pixels, not the scaled l and rr, so shrunken borders
    // still show their whole artwork.
    const float us[4] = {a.x, a.x + (z.x - a.x) * (s->border[0] / w), z.x - (z.x - a.x) * (s->border[2] / w),
                         z.x};
    // v runs downwards: the bottom row of cells samples the bottom of the sprite.
    const float vs[4] = {z.y, z.y - (z.y - a.y) * (s->border[1] / h), a.y + (z.y - a.y) * (s->border[3] / h),
                         a.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            const Rect cell{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            // Drops the cells of a missing border or of a middle squeezed to nothing.
            if (cell.width <= 0 || cell.height <= 0) continue;
            mesh.AddQuad(cell, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
    }
}

void Image::AddFilled(UiMesh& mesh, Rect r, Color c) const {
    const float f = math::Clamp01(fillAmount);
    if (f <= 0) return;
    Rect part = r;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            part.width = r.width * f;
            // Filling from the right moves the part to that edge: 0.25 of a 200-wide rectangle is
            // 50 wide and starts 150 in.
            if (fillOrigin == Right) part.x = r.xMax() - part.width;
            break;
        case FillMethod::Vertical:
            part.height = r.height * f;
            if (fillOrigin == Top) part.y = r.yMax() - part.height;
            break;
        case FillMethod::Radial360:
            // A full circle is just the rectangle, so it falls through to the single quad.
            if (f < 1) {
                AddRadial(mesh, r, c, f);
                return;
            }
            break;
    }
    // Coordinates are taken against the whole r, so a growing fill uncovers the sprite in place.
    mesh.AddQuad(part, UvAt(r, {part.x, part.y}), UvAt(r, {part.xMax(), part.yMax()}), c);
}

void Image::AddRadial(UiMesh& mesh, Rect r, Color c, float amount) const {
    // A fan from the centre: the start edge point, every corner the sweep passes, the end point.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // Indexed by fillOrigin as bottom, right, top, left; the clamp keeps an out-of-range origin
    // inside the table.
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2 * kPi;
    struct Point {
        float along;
        Vec2 p;
    };
    std::vector<Point> pts;
    pts.push_back({0, RayToEdge(r, start)});
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vec2 centre = r.center();
    for (const Vec2& k : corners) {
        float a = std::atan2(k.y - centre.y, k.x - centre.x);
        // Turns each corner's angle into the distance swept from the start in the fill direction.
        // fmod keeps the sign, so negatives wrap by a full turn. On a square filled clockwise from
        // the bottom, the bottom-left corner lies 45 degrees along and the bottom-right 315, so a
        // fill of 0.25 (90 degrees) passes only the first.
        float along = std::fmod((a - start) * dir, 2 * kPi);
        if (along < 0) along += 2 * kPi;
        // A corner at the very start or end is left out, since the edge points already cover it.
        if (along > 1e-6f && along < sweep) pts.push_back({along, k});
    }
    // The fan needs its rim in sweep order. The start point sorts first at 0, and the end point is
    // appended afterwards because it lies beyond every kept corner.
    std::sort(pts.begin(), pts.end(), [](const Point& x, const Point& y) { return x.along < y.along; });
    pts.push_back({sweep, RayToEdge(r, start + dir * sweep)});
    const int ci = mesh.AddVertex(centre, c, UvAt(r, centre));
    int prev = mesh.AddVertex(pts[0].p, c, UvAt(r, pts[0].p));
    // Each rim point closes a triangle with the centre and the previous point; having the corners
    // among them keeps the outer edges on the rectangle's sides.
    for (size_t i = 1; i < pts.size(); ++i) {
        const int cur = mesh.AddVertex(pts[i].p, c, UvAt(r, pts[i].p));
        mesh.AddTriangle(ci, prev, cur);
        prev = cur;
    }
}

}  // namespace engine
