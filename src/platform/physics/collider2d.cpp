/*
 * Ties a collider to a Box2D fixture and keeps the two in step. Enabling registers the collider
 * with the physics world and attaches it, either to the nearest usable Rigidbody2D or to a static
 * body made for it; disabling undoes this after the exits have been sent. The subclass supplies a
 * local shape, which is converted into the frame of the Box2D body, remembered in shape_, and
 * rewritten when a later computation differs. Setters store their value first and touch the
 * fixture if there is one, so they also work before attachment.
 */
#include "platform/physics/collider2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace engine {

namespace {

// Smallest radius or half extent given to Box2D, so that an object scaled to zero still has a
// shape with some area.
constexpr float kMinExtent = 0.0005f;
// Differences up to this size count as rounding noise from recomputing the shape, not as a move.
constexpr float kShapeTolerance = 1e-5f;

bool Near(float a, float b) {
    return std::fabs(a - b) <= kShapeTolerance;
}
bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

}  // namespace

// Walks from the object up through its parents. An object whose first body is disabled or retired
// is still searched for another one before its parent is tried.
Rigidbody2D* Collider2D::FindBody(const GameObject* go) {
    for (const GameObject* o = go; o; o = o->parent()) {
        // Objects hold one body at most as a rule: the first answers without listing them all.
        Rigidbody2D* first = o->GetComponent<Rigidbody2D>();
        if (!first) continue;
        if (first->enabled() && !first->retired_) return first;
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->enabled() && !rb->retired_) return rb;
    }
    return nullptr;
}

Collider2D::Collider2D() {
    receivesUpdates_ = false;
}

Collider2D::~Collider2D() {
    // No exits are sent from here: the subclass part is already destroyed, and a callback could
    // reach this half-dismantled object. After an ordinary disable the fields are already cleared
    // and nothing is left to do.
    if (inWorld_ || fixture_ || ownBody_) {
        Detach(false);
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
    }
}

void Collider2D::OnEnable() {
    cachedLayer_ = gameObject()->layer();
    // Must be set before Attach, which returns at once for a collider that is not in the world.
    inWorld_ = true;
    PhysicsWorld::Get().AddCollider(this);
    Attach();
}

void Collider2D::OnDisable() {
    // Detaching comes first, so the exit callbacks run while the collider is still registered.
    Detach(true);
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
    inWorld_ = false;
}

// The Box2D body that carries the fixture; null when the collider is unattached or its Rigidbody2D
// has no b2Body yet.
b2Body* Collider2D::frameBody() const {
    if (ownBody_) return ownBody_;
    return body_ ? body_->body_ : nullptr;
}

// Places the local shape in the frame of the body by going through world space: the transform
// matrix gives the world centre and axes, then the frame's position and angle are taken out again.
// A child that moves rigidly with its body thus yields the same result each time, apart from
// rounding.
Collider2D::BodyShape Collider2D::ComputeBodyShape(Vec2 framePosition, float frameAngle) const {
    const LocalShape ls = GetLocalShape();
    const Mat4 m = transform()->localToWorldMatrix();
    const Vec3 worldCentre = m.MultiplyPoint(Vec3(ls.centre));
    const Vec3 ax = m.MultiplyVector(Vec3(1, 0, 0));
    const Vec3 ay = m.MultiplyVector(Vec3(0, 1, 0));
    // The lengths of the transformed unit axes are the effective scales, with those of the parents
    // included.
    const float sx = ax.xy().Length(), sy = ay.xy().Length();

    const Vec2 rel = worldCentre.xy() - framePosition;
    // Rotates by the negative frame angle. With the frame at (10, 0) turned 90 degrees and a world
    // centre of (10, 2), rel is (0, 2) and the centre becomes (2, 0).
    const float c = std::cos(-frameAngle), s = std::sin(-frameAngle);
    BodyShape out;
    out.circle = ls.circle;
    out.centre = {c * rel.x - s * rel.y, s * rel.x + c * rel.y};
    if (ls.circle) {
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scales 2
        // and 3 gives 1.5.
        out.radius = std::max(ls.radius * std::max(sx, sy), kMinExtent);
    } else {
        out.halfExtents = {std::max(ls.halfExtents.x * sx, kMinExtent),
                           std::max(ls.halfExtents.y * sy, kMinExtent)};
        // An x axis of zero length has no direction, so its world angle is taken as 0.
        out.angle = (sx > 0 ? std::atan2(ax.y, ax.x) : 0.0f) - frameAngle;
    }
    return out;
}

void Collider2D::Attach() {
    // Makes repeated calls harmless: a collider that already has a fixture is left alone.
    if (!inWorld_ || fixture_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    Rigidbody2D* rb = FindBody(gameObject());
    // The nearest body may have changed since the last attachment, so the previous one must drop
    // this collider first.
    if (body_ && body_ != rb) body_->RemoveCollider(this);
    body_ = rb;
    b2Body* frame = nullptr;
    if (rb) {
        // Registered before the b2Body is checked, so that a body still waiting for its b2Body
        // already knows this collider.
        rb->AddCollider(this);
        frame = rb->body_;
        if (!frame) return;  // the body wakes later in this activation and attaches us then
    } else {
        const Vec3 p = transform()->position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = transform()->eulerAngles().z * kDeg2Rad;
        ownBody_ = world.world().CreateBody(&def);
        frame = ownBody_;
    }

    // Stored as the reference that RefreshShape later compares against.
    shape_ = ComputeBodyShape({frame->GetPosition().x, frame->GetPosition().y}, frame->GetAngle());
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape_.circle) {
        circle.m_p.Set(shape_.centre.x, shape_.centre.y);
        circle.m_radius = shape_.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(shape_.halfExtents.x, shape_.halfExtents.y, b2Vec2(shape_.centre.x, shape_.centre.y),
                     shape_.angle);
        def.shape = &box;
    }
    def.density = density_;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = isTrigger_;
    // Lets code that holds a fixture find its collider again. The pointer must not outlive this
    // object, which is why the destructor detaches.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = frame->CreateFixture(&def);
    // Adding a fixture with positive density makes Box2D recompute the body's mass from its
    // fixtures, so the Rigidbody2D applies its own mass afterwards.
    if (body_) body_->ApplyMass();
}

void Collider2D::Detach(bool sendExits) {
    // Exits go out while the collider is still whole; a callback may even detach it again.
    if (sendExits)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->EndPairsOf(this);
    // Looked up only after the exits, because their callbacks may have changed things; the fixture
    // is tested afresh for the same reason.
    PhysicsWorld* w = PhysicsWorld::Find();
    if (fixture_ && w) {
        if (ownBody_) {
            // Destroying the body destroys its fixture too, so the fixture must not be destroyed
            // separately.
            w->world().DestroyBody(ownBody_);
        } else if (b2Body* frame = frameBody()) {
            frame->DestroyFixture(fixture_);
        }
    }
    fixture_ = nullptr;
    ownBody_ = nullptr;
    if (body_) {
        Rigidbody2D* rb = body_;
        // The link is cleared before the body is told, so a nested Detach finds nothing left to
        // undo.
        body_ = nullptr;
        rb->RemoveCollider(this);
        rb->ApplyMass();
    }
}

// Recomputes the shape and writes it only when it has really changed, which spares an unmoved
// collider the mass update and keeps its body from being woken. The comparison is with the last
// shape written, so slow drift adds up and is written once it exceeds the tolerance.
void Collider2D::RefreshShape() {
    b2Body* frame = frameBody();
    if (!fixture_ || !frame) return;
    const BodyShape s = ComputeBodyShape({frame->GetPosition().x, frame->GetPosition().y}, frame->GetAngle());
    if (s.circle == shape_.circle && Near(s.centre, shape_.centre) &&
        Near(s.halfExtents, shape_.halfExtents) && Near(s.angle, shape_.angle) &&
        Near(s.radius, shape_.radius))
        return;
    WriteShape(s);
}

void Collider2D::WriteShape(const BodyShape& s) {
    shape_ = s;
    b2Body* frame = frameBody();
    if (!fixture_ || !frame) return;
    // Box2D has no shape setter: the shape is edited in place and the broad phase resynced by a
    // same-pose SetTransform, which keeps the fixture's contacts.
    if (s.circle) {
        // The cast relies on a collider staying the kind, circle or box, it was when its fixture
        // was created.
        auto* circle = static_cast<b2CircleShape*>(fixture_->GetShape());
        circle->m_p.Set(s.centre.x, s.centre.y);
        circle->m_radius = s.radius;
    } else {
        static_cast<b2PolygonShape*>(fixture_->GetShape())
            ->SetAsBox(s.halfExtents.x, s.halfExtents.y, b2Vec2(s.centre.x, s.centre.y), s.angle);
    }
    frame->SetTransform(frame->GetPosition(), frame->GetAngle());
    // SetTransform does not wake a body, and a sleeping one would not react to its new shape.
    frame->SetAwake(true);
    if (body_) body_->ApplyMass();
}

void Collider2D::ShapeChanged() {
    RefreshShape();
}

void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // Without a fixture the stored value is enough, since Attach reads it when it creates one. The
    // material and density setters rely on the same.
    if (!fixture_) return;
    fixture_->SetSensor(value);
    // Box2D drops the solid contact (and its exit is sent) at the next step.
    fixture_->Refilter();
    fixture_->GetBody()->SetAwake(true);
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D m) {
    material_ = m;
    if (!fixture_) return;
    fixture_->SetFriction(m.friction);
    fixture_->SetRestitution(m.bounciness);
    // Box2D stores the mixed friction and restitution in each contact when it is created, so
    // existing contacts must be reset to pick up the new values. The list covers the whole body;
    // contacts of its other fixtures are merely recomputed.
    for (b2ContactEdge* e = fixture_->GetBody()->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
}

void Collider2D::SetDensity(float d) {
    // Box2D does not accept a negative density.
    density_ = std::max(d, 0.0f);
    if (!fixture_) return;
    fixture_->SetDensity(density_);
    // Changing a fixture's density does not update the body's mass by itself.
    if (body_) body_->ApplyMass();
}

std::optional<Vec2> Collider2D::ClosestPoint(Vec2 point) const {
    if (!fixture_) return std::nullopt;
    const b2Body* frame = fixture_->GetBody();
    const b2Vec2 p(point.x, point.y);
    if (fixture_->TestPoint(p)) return point;
    if (fixture_->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(fixture_->GetShape());
        const b2Vec2 c = frame->GetWorldPoint(circle->m_p);
        // The point is outside here, so the direction has a length to normalise. For a unit circle
        // at the origin and the point (3, 4), d becomes (0.6, 0.8), which is also the answer.
        b2Vec2 d = p - c;
        d.Normalize();
        const b2Vec2 q = c + circle->m_radius * d;
        return Vec2{q.x, q.y};
    }
    // For a box, Box2D's distance routine compares the polygon with a proxy made of the single
    // vertex p. The point is already in world space, hence the identity transform, and radii are
    // ignored so that the result lies on the polygon's edge and not on its skin.
    b2DistanceInput in;
    in.proxyA.Set(fixture_->GetShape(), 0);
    in.proxyB.m_vertices = &p;
    in.proxyB.m_count = 1;
    in.proxyB.m_radius = 0;
    in.transformA = frame->GetTransform();
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    // An empty cache is required on a first call; otherwise b2Distance would read simplex data
    // that was never written.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return Vec2{out.pointA.x, out.pointA.y};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return fixture_ && fixture_->TestPoint(b2Vec2(point.x, point.y));
}

// Measures the shape itself, so the skin that Box2D adds around polygons is not included. A box of
// 2 by 1 at the origin, turned 90 degrees, gives x -0.5, y -1, width 1 and height 2.
Rect Collider2D::bounds() const {
    if (!fixture_) return {};
    const b2Transform& xf = fixture_->GetBody()->GetTransform();
    b2Vec2 lo, hi;
    if (fixture_->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(fixture_->GetShape());
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        lo = c - b2Vec2(circle->m_radius, circle->m_radius);
        hi = c + b2Vec2(circle->m_radius, circle->m_radius);
    } else {
        const auto* poly = static_cast<const b2PolygonShape*>(fixture_->GetShape());
        lo = hi = b2Mul(xf, poly->m_vertices[0]);
        for (int i = 1; i < poly->m_count; ++i) {
            const b2Vec2 v = b2Mul(xf, poly->m_vertices[i]);
            lo = b2Min(lo, v);
            hi = b2Max(hi, v);
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
