#pragma once

#include <array>
#include <cstddef>

#include "platform/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point of a touching pair, as seen by the receiving collider.
struct ContactPoint2D {
    Vec2 point;            // world position
    Vec2 normal;           // unit, pointing from the other collider towards the receiver
    float separation = 0;  // negative when the shapes overlap (world units)
};

// The touching points of one pair: at most two in 2D, kept in place (no heap).
class ContactPoints2D {
  public:
    static constexpr size_t kCapacity = 2;
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ContactPoint2D& operator[](size_t i) const { return points_[i]; }
    const ContactPoint2D* begin() const { return points_.data(); }
    const ContactPoint2D* end() const { return points_.data() + count_; }
    // Ignored once full.
    void push_back(const ContactPoint2D& p) {
        if (count_ < kCapacity) points_[count_++] = p;
    }
    void clear() { count_ = 0; }

  private:
    std::array<ContactPoint2D, kCapacity> points_{};
    size_t count_ = 0;
};

// What a collision callback receives. "Other" fields describe the receiver's side; the plain
// fields describe the object it touched.
struct Collision2D {
    Collider2D* collider = nullptr;         // the collider touched
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // body of `collider`; null for a body-less collider
    Rigidbody2D* otherRigidbody = nullptr;  // body of `otherCollider`; may be null
    ContactPoints2D contacts;               // up to two; empty in an exit
    Vec2 relativeVelocity;                  // velocity of the touched body minus the receiver's (units/s)

    // The touched body's object when it has one, else the touched collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
