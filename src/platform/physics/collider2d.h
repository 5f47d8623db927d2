#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_material2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// Base of the 2D collider shapes. A collider attaches to the nearest enabled Rigidbody2D on its
// object or an ancestor, placed by its transform relative to that body; without one it gets a
// static body of its own that follows its transform. A trigger collider blocks nothing and sends
// OnTrigger*2D; a solid one sends OnCollision*2D. Both go to the components of the collider's
// object and of its body's object.
class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    // Shape centre in the object's local space, units.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    bool isTrigger() const { return isTrigger_; }
    // Switchable at run time: a solid collider made a trigger stops blocking at once.
    void SetIsTrigger(bool value);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D m);
    // Mass share for bodies that spread their mass; kg per square unit.
    float density() const { return density_; }
    void SetDensity(float d);

    // The body this collider moves with; null for one on its own static body.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // The point of this collider nearest to `point` (the point itself when inside); none while
    // the collider is not in the world (disabled, inactive).
    std::optional<Vec2> ClosestPoint(Vec2 point) const;
    // Whether the point lies inside the shape.
    bool OverlapPoint(Vec2 point) const;
    // World bounding box of the shape; empty while not in the world.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shape in the object's local space (before the object's scale).
    struct LocalShape {
        bool circle = false;
        Vec2 centre;       // includes the offset
        Vec2 halfExtents;  // boxes
        float radius = 0;  // circles
    };
    virtual LocalShape GetLocalShape() const = 0;
    // Subclasses call this after a size or radius change.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    // The shape placed in its body's frame, compared to notice moves of a child collider.
    struct BodyShape {
        bool circle = false;
        Vec2 centre;
        Vec2 halfExtents;
        float angle = 0;  // radians, relative to the body
        float radius = 0;
        bool operator==(const BodyShape&) const = default;
    };
    // The nearest enabled body on this object or an ancestor that is not being taken down.
    static Rigidbody2D* FindBody(const GameObject* go);
    BodyShape ComputeBodyShape(Vec2 bodyPosition, float bodyAngle) const;
    void Attach();
    // Leaves the body; `sendExits` delivers the exits of the pairs it was part of.
    void Detach(bool sendExits);
    void RefreshShape();
    void WriteShape(const BodyShape& s);
    b2Body* frameBody() const;

    Vec2 offset_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    float density_ = 1;

    Rigidbody2D* body_ = nullptr;  // attached body (its b2Body may still be pending)
    b2Body* ownBody_ = nullptr;    // the static body of a body-less collider
    b2Fixture* fixture_ = nullptr;
    BodyShape shape_;
    int cachedLayer_ = 0;
    int registryIndex_ = -1;
    uint64_t syncedStamp_ = ~0ull;  // transform's world change stamp when last pushed and re-shaped
    bool inWorld_ = false;          // registered with the world (enabled and active)
};

}  // namespace engine
