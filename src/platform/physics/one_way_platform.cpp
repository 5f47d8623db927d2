/*
 * Decides for a touching pair whether a one-way platform should hold the other body. It finds
 * which side is the platform, compares vertical speed and edge heights, and disables the contact
 * unless the other side is landing or resting on top.
 */
#include "platform/physics/one_way_platform.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

const OneWayPlatform* PlatformOf(const b2Fixture* fixture) {
    const Collider2D* c = PhysicsWorld::ColliderOf(fixture);
    if (!c) return nullptr;
    const OneWayPlatform* p = c->gameObject()->GetComponent<OneWayPlatform>();
    return p && p->enabled() ? p : nullptr;
}

b2AABB BoundsOf(const b2Fixture* fixture) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    return box;
}

}  // namespace

void OneWayPlatform::PreSolve(b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    const OneWayPlatform* platform = PlatformOf(a);
    const b2Fixture* platformFixture = a;
    const b2Fixture* other = b;
    if (!platform) {
        platform = PlatformOf(b);
        platformFixture = b;
        other = a;
    }
    // Between two platforms neither side is the one landing, so the contact stays as it is.
    if (!platform || PlatformOf(other)) return;
    const float vy =
        other->GetBody()->GetLinearVelocity().y - platformFixture->GetBody()->GetLinearVelocity().y;
    const float top = BoundsOf(platformFixture).upperBound.y;
    const float feet = BoundsOf(other).lowerBound.y;
    // A body falling at 10 units/s may be 0.1 + 10 / 50 = 0.3 below the top with the default
    // tolerance, so a fast fall is still caught.
    const float sink = platform->landingTolerance + std::max(0.0f, -vy) * (1.0f / 50.0f);
    // Box2D enables the contact again at the next step, so this verdict lasts for one step.
    if (vy > 0.01f || feet < top - sink) contact->SetEnabled(false);
}

}  // namespace engine
