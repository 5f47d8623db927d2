/*
 * Keeps a circle's radius above a small floor and hands it to the base class with the offset.
 */
#include "platform/physics/circle_collider2d.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::max(r, 0.001f);
    ShapeChanged();
}

Collider2D::LocalShape CircleCollider2D::GetLocalShape() const {
    LocalShape s;
    s.circle = true;
    s.centre = offset();
    s.radius = radius_;
    return s;
}

}  // namespace engine
