/*
 * Answers overlap and ray queries against the physics world and holds the layer collision matrix.
 * Queries go through Box2D's broad phase, which reports fixtures by bounding box; each candidate
 * is then filtered by trigger setting and layer mask, and overlaps are confirmed against the exact
 * shape. The matrix and the trigger setting live outside the world, so they can be set before one
 * exists, and a world that does exist is told to refilter when the matrix changes.
 */
#include "platform/physics/physics2d.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

#include "platform/core/process_state.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

struct Settings {
    // Bit b of entry a is set when layers a and b collide. The matrix is kept symmetric, so either
    // layer's row gives the same answer.
    std::array<uint32_t, 32> matrix;
    bool queriesHitTriggers = true;
    Settings() { matrix.fill(0xFFFFFFFFu); }
};

// Built on first use, which makes it available even to code that runs during static
// initialisation.
Settings& GetSettings() {
    static Settings settings;
    return settings;
}

bool InRange(int layer) {
    return layer >= 0 && layer < 32;
}

// The filter shared by the queries: drops fixtures without a collider, triggers when queries skip
// them, and layers outside the mask. The shift is defined only for layers 0 to 31; a mask of -1
// accepts all of those.
bool Accepts(const Collider2D* c, int layerMask) {
    if (!c) return false;
    if (c->isTrigger() && !GetSettings().queriesHitTriggers) return false;
    const int layer = c->gameObject()->layer();
    return (static_cast<uint32_t>(layerMask) >> layer & 1u) != 0;
}

// Every collider on the mask whose shape overlaps `shape` placed at `xf`, appended to `found`.
void OverlapShape(const b2Shape& shape, const b2Transform& xf, int layerMask, bool firstOnly,
                  std::vector<Collider2D*>& found) {
    struct Query final : b2QueryCallback {
        const b2Shape* shape;
        const b2Transform* xf;
        int mask;
        bool firstOnly;
        std::vector<Collider2D*>* found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            // The broad phase reports fixtures whose bounding boxes overlap, so the exact shape
            // test is still needed. Returning true moves on to the next fixture.
            if (!Accepts(c, mask) || !PhysicsWorld::ShapesOverlap(*shape, *xf, *f)) return true;
            found->push_back(c);
            // Returning false ends the query, which is how a single-answer query stops at its
            // first match.
            return !firstOnly;
        }
    } query;
    query.shape = &shape;
    query.xf = &xf;
    query.mask = layerMask;
    query.firstOnly = firstOnly;
    query.found = &found;
    b2AABB aabb;
    shape.ComputeAABB(&aabb, xf, 0);
    PhysicsWorld::Get().world().QueryAABB(&query, aabb);
}

// Results of the single-answer queries, kept between calls (no game code runs inside a query).
std::vector<Collider2D*>& FirstScratch() {
    static std::vector<Collider2D*> scratch;
    // Clearing keeps the capacity, so repeated queries need not allocate. The next call also wipes
    // the result, so callers take their answer out at once.
    scratch.clear();
    return scratch;
}

void Box(Vec2 centre, Vec2 size, float angle, int mask, bool firstOnly, std::vector<Collider2D*>& found) {
    b2PolygonShape box;
    // SetAsBox takes half extents. A size of (2, -1) becomes 1 by 0.5, and the floor keeps a zero
    // size from collapsing the box to a line.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    const b2Transform xf(b2Vec2(centre.x, centre.y), b2Rot(angle * kDeg2Rad));
    OverlapShape(box, xf, mask, firstOnly, found);
}

void Circle(Vec2 centre, float radius, int mask, bool firstOnly, std::vector<Collider2D*>& found) {
    b2CircleShape circle;
    // A negative radius counts as zero, which makes the circle a point.
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform xf(b2Vec2(centre.x, centre.y), b2Rot(0));
    OverlapShape(circle, xf, mask, firstOnly, found);
}

}  // namespace

Vec2 Physics2D::gravity() {
    const b2Vec2 g = PhysicsWorld::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) {
    b2World& w = PhysicsWorld::Get().world();
    w.SetGravity(b2Vec2(g.x, g.y));
    // Sleeping bodies are not simulated and would go on hanging or resting as under the old
    // gravity.
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

// Writes both rows to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of
// row 5. With a equal to b, both writes hit the same bit.
void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    auto& m = GetSettings().matrix;
    if (collide) {
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    }
    // Find is used because without a world there is nothing to refilter, and the stored matrix is
    // enough.
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // An out-of-range layer counts as not ignored here, whereas GetLayerCollisionMask gives it an
    // empty mask.
    if (!InRange(a) || !InRange(b)) return false;
    return (GetSettings().matrix[static_cast<size_t>(a)] >> b & 1u) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (!InRange(layer)) return 0;
    return static_cast<int>(GetSettings().matrix[static_cast<size_t>(layer)]);
}

void Physics2D::ResetLayerCollisions() {
    GetSettings().matrix.fill(0xFFFFFFFFu);
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefilterAll();
}

bool Physics2D::queriesHitTriggers() {
    return GetSettings().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool value) {
    GetSettings().queriesHitTriggers = value;
}

Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angle, int layerMask) {
    std::vector<Collider2D*>& found = FirstScratch();
    Box(centre, size, angle, layerMask, true, found);
    // This is the first match the broad phase reported, not necessarily the nearest one.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angle, int layerMask) {
    std::vector<Collider2D*> found;
    Box(centre, size, angle, layerMask, false, found);
    return found;
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
    std::vector<Collider2D*>& found = FirstScratch();
    Circle(centre, radius, layerMask, true, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    Circle(centre, radius, layerMask, false, found);
    return found;
}

void Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask,
                                 std::vector<Collider2D*>& results) {
    // The caller's vector is emptied, not appended to, and can be reused between calls to save
    // allocations.
    results.clear();
    Circle(centre, radius, layerMask, false, results);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        int mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            if (!Accepts(c, mask) || !f->TestPoint(p)) return true;
            found = c;
            return false;
        }
    } query;
    query.p.Set(point.x, point.y);
    query.mask = layerMask;
    b2AABB aabb;
    // The tiny box only gathers candidates from the broad phase; TestPoint on the exact point
    // decides.
    aabb.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
    aabb.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
    PhysicsWorld::Get().world().QueryAABB(&query, aabb);
    return query.found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    const Vec2 dir = direction.Normalized();
    // A ray that starts inside a collider hits it at once, like a sensor whose start is in a wall.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        // This comes before the distance checks, so even a ray of zero length reports a collider
        // around its origin. The normal faces back along the ray, as there is no surface to take
        // it from.
        hit.collider = inside;
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    // Written as a negation so that NaN, for which every comparison is false, is turned away as
    // well.
    if (!(distance > 0) || std::isnan(distance)) return hit;
    // An infinite distance would otherwise give an end point that is not finite.
    if (distance > kMaxRayDistance) distance = kMaxRayDistance;
    // Box2D asserts on a zero-length ray.
    if (dir.SqrLength() < 1e-12f || distance < 1e-6f) return hit;

    struct Cast final : b2RayCastCallback {
        int mask;
        RaycastHit2D best;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            // To Box2D, -1 means ignore this fixture and carry on with the ray unclipped, so
            // filtered colliders do not block what lies behind them.
            if (!Accepts(c, mask)) return -1;
            best.collider = c;
            best.point = {point.x, point.y};
            best.normal = {normal.x, normal.y};
            best.fraction = fraction;
            return fraction;  // clip: later reports are nearer
        }
    } cast;
    cast.mask = layerMask;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + dir.x * distance, origin.y + dir.y * distance);
    PhysicsWorld::Get().world().RayCast(&cast, p1, p2);
    hit = cast.best;
    // The fraction is relative to the clamped length: 0.25 on a ray of 20 units is a distance of
    // 5.
    hit.distance = hit.fraction * distance;
    return hit;
}

// Registered during static initialisation. The reset puts back the defaults: all layers collide
// and queries hit triggers.
[[maybe_unused]] const bool kResetWithTheProcess =
    ProcessState::RegisterReset([] { GetSettings() = Settings{}; });

}  // namespace engine
