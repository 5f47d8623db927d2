/*
 * Keeps a rectangle's size above a small floor and hands it to the base class as half extents
 * around the offset.
 */
#include "platform/physics/box_collider2d.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = {std::max(s.x, 0.001f), std::max(s.y, 0.001f)};
    ShapeChanged();
}

Collider2D::LocalShape BoxCollider2D::GetLocalShape() const {
    LocalShape s;
    s.centre = offset();
    s.halfExtents = size_ * 0.5f;
    return s;
}

}  // namespace engine
