/*
 * Gathers triangles, converted to device pixels, and draws them together until the texture or the
 * clip changes. Pending geometry belongs to the current texture and clip, so Flush must run before
 * either is replaced. The destructor sends what is left, so the device must outlive the list.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiDrawList::UiDrawList(RenderDevice& device, Vec2 screenSize) : device_(device), screen_(screenSize) {
    // A screen size of zero falls back to a scale of 1 instead of dividing by it.
    scale_ = {screen_.x > 0 ? device_.width() / screen_.x : 1.0f,
              screen_.y > 0 ? device_.height() / screen_.y : 1.0f};
}

UiDrawList::~UiDrawList() {
    Flush();
    // After the flush, so the last triangles are still drawn under their clip.
    if (!clips_.empty()) device_.SetClipRect(nullptr);
}

Vec2 UiDrawList::ToPixels(Vec2 s) const {
    // Flips y: on a device 1080 high with scale 2, a screen y of 100 lands at 1080 - 200 = 880.
    return {s.x * scale_.x, device_.height() - s.y * scale_.y};
}

void UiDrawList::Add(TextureId texture, const Vertex* vertices, int nv, const int* indices, int ni) {
    if (nv <= 0 || ni <= 0 || ClippedAway()) return;
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    // The caller's indices start at 0 for its own vertices, so they are shifted: after one quad,
    // 0, 1, 2 become 4, 5, 6.
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < nv; ++i) {
        Vertex v = vertices[i];
        v.position = ToPixels(v.position);
        vertices_.push_back(v);
    }
    for (int i = 0; i < ni; ++i)
        indices_.push_back(base + indices[i]);
}

void UiDrawList::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    const Vertex v[4] = {{corners[0], color, uvs[0]},
                         {corners[1], color, uvs[1]},
                         {corners[2], color, uvs[2]},
                         {corners[3], color, uvs[3]}};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, v, 4, kIdx, 6);
}

void UiDrawList::PushClip(Rect s) {
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        const float x0 = std::max(c.xMin(), s.xMin()), y0 = std::max(c.yMin(), s.yMin());
        const float x1 = std::min(c.xMax(), s.xMax()), y1 = std::min(c.yMax(), s.yMax());
        // Clips that do not meet get size 0, not a negative one: x 0..100 with 150..200 gives 100
        // - 150, raised to 0, and Add then drops everything.
        s = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Triangles added earlier must be drawn under the old clip.
    Flush();
    clips_.push_back(s);
    ApplyClip();
}

void UiDrawList::PopClip() {
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    ApplyClip();
}

bool UiDrawList::ClippedAway() const {
    return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0);
}

void UiDrawList::ApplyClip() {
    if (clips_.empty()) {
        device_.SetClipRect(nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // The top edge is yMax on screen but the smallest y on the device, so that corner becomes the
    // origin.
    const Vec2 topLeft = ToPixels({c.xMin(), c.yMax()});
    const Rect px{topLeft.x, topLeft.y, c.width * scale_.x, c.height * scale_.y};
    device_.SetClipRect(&px);
}

void UiDrawList::Flush() {
    // An empty batch makes no device call and is not counted, so flushing twice is harmless.
    if (indices_.empty()) return;
    device_.DrawGeometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()), BlendMode::Alpha);
    ++flushes_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
