/*
 * Maintains the hierarchy's positions, rotations and scales, stored relative to the parent, with
 * world values derived on demand. Local setters write their value and call Touch, which marks
 * cached world data stale down the tree; getters rebuild it from the parent chain when asked.
 * World setters convert into the parent's space and then use the local ones. Reparenting and
 * reordering move owning pointers between child lists or scene roots. Const getters may write the
 * caches, so concurrent reads need synchronising.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace engine {
namespace {

// Maps an angle into 0 up to but not including 360: -90 becomes 270.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 in float, so the top of the range folds to 0.
    if (d >= 359.9999f) d = 0;
    // Snap values a float rounding away from a whole degree.
    float r = std::round(d);
    if (std::fabs(d - r) < 1e-4f) d = r == 360.0f ? 0 : r;
    return d;
}

// Euler angles (degrees) of the rotation part of m, with the scale divided out.
Vec3 DecomposeEuler(const Mat4& m) {
    Vec3 c0{m.m[0][0], m.m[0][1], m.m[0][2]}, c1{m.m[1][0], m.m[1][1], m.m[1][2]},
        c2{m.m[2][0], m.m[2][1], m.m[2][2]};
    c0 = c0.Normalized(), c1 = c1.Normalized(), c2 = c2.Normalized();
    // R = Ry * Rx * Rz, r[row][col]: r12 = -sin x, r02 = sin y cos x, r22 = cos y cos x,
    // r10 = cos x sin z, r11 = cos x cos z.
    float r12 = c2.y, r02 = c2.x, r22 = c2.z, r10 = c0.y, r11 = c1.y;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
    float y, z;
    // Near x = 90 or -90 the y and z turns share an axis, and only their difference or sum can be
    // recovered. The else branch gives it all to y: x 90, y 30, z 10 comes back as x 90, y 20, z
    // 0.
    if (std::fabs(r12) < 0.9999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        y = std::atan2(-c0.z, c0.x);
        z = 0;
    }
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

// Normalising each basis column removes the size of the scale but not its sign; the translation
// stays zero.
Mat4 RotationOnly(const Mat4& m) {
    Mat4 r;
    for (int c = 0; c < 3; ++c) {
        Vec3 col = Vec3{m.m[c][0], m.m[c][1], m.m[c][2]}.Normalized();
        r.m[c][0] = col.x, r.m[c][1] = col.y, r.m[c][2] = col.z;
    }
    return r;
}

}  // namespace

Transform::Transform() {
    receivesUpdates_ = false;
}

// The counter goes up first because MarkWorldDirty copies it into stamp_.
void Transform::Touch() {
    ++changeCounter_;
    eulerDirty_ = true;  // a root's angles are cached from its local ones, without the matrix
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::MarkWorldDirty() {
    // A stale node's descendants are stale too, since rebuilding a child's matrix rebuilds its
    // ancestors first. Several moves without a read in between therefore walk the subtree once.
    if (worldDirty_) return;
    worldDirty_ = true;
    eulerDirty_ = true;
    stamp_ = changeCounter_;
    for (const auto& child : gameObject()->children_)
        child->transform_->MarkWorldDirty();
}

// Unlike MarkWorldDirty, does not stop at nodes already stale, so the whole subtree gets new
// stamps.
void Transform::ForceSubtreeDirty() {
    worldDirty_ = true;
    eulerDirty_ = true;
    stamp_ = ++changeCounter_;
    for (const auto& child : gameObject()->children_)
        child->transform_->ForceSubtreeDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localEuler_, localScale_);
        const Transform* p = parent();
        // The parent goes on the left so that the local transform applies first. The recursion
        // climbs until it meets a clean ancestor or the root.
        world_ = p ? p->localToWorldMatrix() * local : local;
        worldDirty_ = false;
        eulerDirty_ = true;
    }
    return world_;
}

// Needs only the parent's matrix, so reading a position does not rebuild this object's own.
Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    if (!parent()) {
        if (eulerDirty_) {
            worldEuler_ = {WrapDegrees(localEuler_.x), WrapDegrees(localEuler_.y),
                           WrapDegrees(localEuler_.z)};
            eulerDirty_ = false;
        }
        return worldEuler_;
    }
    const Mat4& world = localToWorldMatrix();  // clears the matrix first: it marks the angles stale
    if (eulerDirty_) {
        worldEuler_ = DecomposeEuler(world);
        eulerDirty_ = false;
    }
    return worldEuler_;
}

void Transform::SetEulerAngles(Vec3 e) {
    const Transform* p = parent();
    if (!p) {
        SetLocalEulerAngles(e);
        return;
    }
    Mat4 world = Mat4::TRS({}, e, {1, 1, 1});
    Mat4 parentRot = RotationOnly(p->localToWorldMatrix());
    // Solves parentRot * local = world for local. If a parent axis has zero scale, InverseAffine
    // returns the identity and e is taken as local angles.
    SetLocalEulerAngles(DecomposeEuler(parentRot.InverseAffine() * world));
}

// Multiplies scales component by component up the chain, 2 under 3 giving 6, without regard to
// rotations in between.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = Vec3::Scale(s, p->localScale_);
    return s;
}

// Scale does not stretch the result, though a negative scale still mirrors it.
Vec3 Transform::TransformDirection(Vec3 d) const {
    return RotationOnly(localToWorldMatrix()).MultiplyVector(d);
}

Vec3 Transform::right() const {
    return TransformDirection({1, 0, 0}).Normalized();
}
Vec3 Transform::up() const {
    return TransformDirection({0, 1, 0}).Normalized();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform_ : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent())
        t = t->parent();
    return const_cast<Transform*>(t);
}

// An object counts as a child of itself, which SetParent relies on to refuse making it its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParentT, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* newParent = newParentT ? newParentT->gameObject() : nullptr;
    if (newParent == go->parent_) return;
    if (newParentT && newParentT->IsChildOf(this)) {
        Log::Error("Cannot make '" + go->name() + "' a child of its own descendant");
        return;
    }
    // World values are read before the links change, because the getters go through the current
    // parent.
    Vec3 wp, we, ws;
    if (worldPositionStays) {
        wp = position();
        we = eulerAngles();
        ws = lossyScale();
    }
    // Fetched while the object is still linked; when detached, it joins the end of this scene's
    // roots.
    Scene* oldScene = go->scene();
    // Take ownership out of the old sibling list.
    std::unique_ptr<GameObject> self;
    auto& oldList = go->parent_ ? go->parent_->children_ : oldScene->GetRootsForEdit();
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == go) {
            // Ownership moves to self before the erase, which would otherwise destroy the object.
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    if (newParent) {
        go->parent_ = newParent;
        go->scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        go->parent_ = nullptr;
        go->scene_ = oldScene;
        oldScene->GetRootsForEdit().push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vec3 ps = newParentT ? newParentT->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of 3 gives 2; a parent scale near 0 leaves the value
        // undivided.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Covers localScale_, written directly above, and the move that keeps local values.
    Touch();
    if (Engine::Exists()) Engine::Current().RefreshActiveInHierarchy(go);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& ch = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return ch[static_cast<size_t>(index)]->transform_;
}

// Searches direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (const auto& c : gameObject()->children_)
        if (c->name() == childName) return c->transform_;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& list = go->parent_ ? go->parent_->children_ : go->scene()->GetRootsForEdit();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = go->parent_ ? go->parent_->children_ : go->scene()->GetRootsForEdit();
    int cur = GetSiblingIndex();
    // Out-of-range requests land at the nearest end; SetAsLastSibling relies on this by passing a
    // huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    auto self = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    // The index counts positions after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    list.insert(list.begin() + index, std::move(self));
    Touch();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace engine
