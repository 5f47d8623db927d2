/*
 * Derives a transform's local position from its anchors, pivot, anchored position and size delta,
 * and converts back when the position is written directly. Most setters store a value and call
 * UpdateLayout, which runs Sync here and then down the tree, parents first, because a child is
 * measured in its parent's rect. OnTransformChanged handles the other direction by comparing the
 * transform with the parent and position that Sync last recorded.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Require(GameObject* object) {
    if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
    return object->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    UpdateLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    UpdateLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    UpdateLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    UpdateLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // The descendants need no pass: rect() does not depend on the anchored position, and their
    // local positions derive from rect().
    Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    UpdateLayout();
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // With pivot 0.5, size 100 and position 0, moving offsetMin.x from -50 to -30 gives size 80
    // and position 10, so offsetMax.x stays 50.
    const Vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vec2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
    UpdateLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vec2{change.x * pivot_.x, change.y * pivot_.y};
    UpdateLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = ParentRect();
    if (axis == 0) {
        // Solves the size formula of rect() for the delta: in a parent 400 wide with anchors 0 and
        // 1, a size of 300 stores -100.
        sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    }
    UpdateLayout();
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vec2 RectTransform::AnchorReference(const Rect& p) const {
    const Vec2 amin{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
    const Vec2 amax{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
    // The pivot picks the point between the anchors: at 0 and 400, a pivot of 0.25 gives 100.
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

Rect RectTransform::rect() const {
    const Rect p = ParentRect();
    const float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Mat4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0}).xy();
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0}).xy();
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0}).xy();
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0}).xy();
}

Rect RectTransform::GetWorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 c[4];
    GetWorldCorners(c);
    // Inside a convex quad when the point is on the same side of all four edges; a rectangle
    // scaled to nothing contains no point.
    const float area = Cross(c[1] - c[0], c[3] - c[0]);
    if (std::fabs(area) < 1e-6f) return false;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(c[(i + 1) % 4] - c[i], screen - c[i]);
        // Multiplying by area makes the test independent of the winding, which a mirrored scale
        // reverses. A point exactly on an edge gives 0 and counts as inside.
        if (side * area < 0) return false;
    }
    return true;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return worldToLocalMatrix().MultiplyPoint({screen.x, screen.y, 0}).xy();
}

void RectTransform::Sync() {
    const Vec2 ref = AnchorReference(ParentRect());
    const Vec3 cur = localPosition();
    const Vec3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, cur.z};
    if (!(want == cur)) {
        // Tells OnTransformChanged that this write is derived from the layout and must not be read
        // back as a direct move.
        syncing_ = true;
        SetLocalPosition(want);
        syncing_ = false;
    }
    syncedParent_ = parent();
    // Recorded even when nothing was written, since OnTransformChanged measures later moves
    // against it.
    syncedLocal_ = want;
    everSynced_ = true;
}

void RectTransform::SyncDescendants() {
    for (int i = 0, n = childCount(); i < n; ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->Sync();
            child->SyncDescendants();
        }
    }
}

void RectTransform::UpdateLayout() {
    Sync();
    SyncDescendants();
}

void RectTransform::Awake() {
    UpdateLayout();
}

void RectTransform::OnTransformChanged() {
    if (syncing_ || gameObject() == nullptr) return;
    const Vec3 cur = localPosition();
    const bool moved = !(cur == syncedLocal_);
    // Before the first Sync, syncedLocal_ holds only its default, so a difference proves nothing
    // and the stored layout wins.
    if (!everSynced_ || (parent() != syncedParent_ && !moved)) {
        // New parent with the local values kept: the layout stays, the position follows it.
        UpdateLayout();
        return;
    }
    if (moved) {
        // Someone placed the transform directly (or reparented keeping the world position).
        const Vec2 ref = AnchorReference(ParentRect());
        // The inverse of Sync: a reference x of 50 and a local x of 80 give 30.
        anchoredPosition_ = {cur.x - ref.x, cur.y - ref.y};
        syncedParent_ = parent();
        syncedLocal_ = cur;
        // A new parent can change the size of a rectangle with stretched anchors, and the children
        // are placed from that size.
        SyncDescendants();
    }
}

}  // namespace engine
