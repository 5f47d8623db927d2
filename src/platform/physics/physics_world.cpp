/*
 * Couples game objects to a Box2D world and turns touches between colliders into enter, stay and
 * exit callbacks on components. Solid touches come in through BeginContact and EndContact, trigger
 * overlaps through FindTriggerPairs; both live in maps of pairs keyed by collider ids and leave as
 * events, which go through Deliver, DeliverOne and SendTo. Change stamps on the transforms
 * separate moves made by game code, which go to Box2D, from moves made by the simulation, which
 * come back. Callbacks may remove colliders or start another delivery, so the pair maps are
 * brought up to date before any callback runs.
 */
#include "platform/physics/physics_world.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/one_way_platform.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace engine {

namespace {

// Also the divisor that turns a pending move into a velocity in OnFixedStep, so the two uses have
// to stay equal for a move to end on its target.
constexpr float kStepSeconds = 0.02f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Used for world units and for radians alike. Differences this small count as rounding from the
// trip between transform and body, so they neither wake a body nor mark a transform as changed.
constexpr float kPoseTolerance = 1e-5f;

// Difference b - a of two angles in radians, wrapped into [-pi, pi].
float AngleDelta(float a, float b) {
    // fmod keeps the sign of its first argument and stays within one full turn, so a single
    // correction is enough. From 170 to -170 degrees the raw difference is -340, which becomes
    // +20.
    float d = std::fmod(b - a, 2 * kPi);
    if (d > kPi) d -= 2 * kPi;
    if (d < -kPi) d += 2 * kPi;
    return d;
}

// Accepts null. Stricter than ObjectReceives, because the collider itself has to be enabled too:
// enter and stay need this, exits do not.
bool IsLive(const Collider2D* c) {
    return c && c->isActiveAndEnabled() && c->gameObject()->activeInHierarchy() &&
           !c->gameObject()->IsDestroying();
}

// Looks at the object only, so an exit still reaches an object whose collider has just been
// disabled.
bool ObjectReceives(const GameObject* go) {
    return go && go->activeInHierarchy() && !go->IsDestroying();
}

// Syncs a body with its transform when the transform was moved by game code.
void PushPose(b2Body* body, const Transform* t) {
    const Vec3 p = t->position();
    const float a = t->eulerAngles().z * kDeg2Rad;
    const b2Vec2 bp = body->GetPosition();
    const float ba = body->GetAngle();
    const float da = AngleDelta(ba, a);
    if (std::fabs(p.x - bp.x) <= kPoseTolerance && std::fabs(p.y - bp.y) <= kPoseTolerance &&
        std::fabs(da) <= kPoseTolerance)
        return;
    // Adds the wrapped difference instead of assigning the transform's angle, so a body that has
    // turned more than once keeps its count of turns. With the body at 370 degrees and the
    // transform at 30, da is 20 and the body goes to 390, not back to 30.
    body->SetTransform(b2Vec2(p.x, p.y), ba + da);
    // Box2D does not simulate sleeping bodies, so one moved by game code, perhaps into mid-air,
    // would otherwise hang there.
    body->SetAwake(true);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    // Room for a busy level's contacts up front, so that a fight's bursts of new pairs and events
    // reuse it instead of growing it on the frames they happen.
    constexpr size_t kContactRoom = 256;
    solidPairs_.reserve(kContactRoom);
    triggerPairs_.reserve(kContactRoom);
    endedOutsideStep_.reserve(kContactRoom);
    events_.reserve(kContactRoom);
    stepEvents_.reserve(kContactRoom);
    exitEvents_.reserve(kContactRoom);
    receivers_.reserve(kContactRoom);
}

PhysicsWorld::~PhysicsWorld() {
    // Components are gone by now (the engine destroys objects before services); detach what is left.
    for (Collider2D* c : colliders_) {
        // The b2World frees its own bodies and fixtures, so a component that outlives it must not
        // keep pointers to them. An index of -1 turns a later RemoveCollider into a no-op.
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->inWorld_ = false;
        c->registryIndex_ = -1;
    }
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->registryIndex_ = -1;
    }
    // world_ is declared before the pair maps and so is destroyed after them; with the listeners
    // cleared it can no longer call into this half-destroyed object.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().GetService<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindService<PhysicsWorld>() : nullptr;
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    // The fixture's user data holds the collider's address. A fixture without one gives null,
    // which the contact callbacks test for.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// ---- registration ----

void PhysicsWorld::AddBody(Rigidbody2D* body) {
    // registryIndex_ is the body's slot in bodies_, or -1 when it is not registered, which makes a
    // second add harmless.
    if (body->registryIndex_ >= 0) return;
    body->registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
    const int i = body->registryIndex_;
    if (i < 0) return;
    // Removes in constant time by moving the last entry into the gap: taking A out of [A, B, C]
    // leaves [C, B], with C's index set to 0. The order of the list is therefore not stable.
    bodies_[static_cast<size_t>(i)] = bodies_.back();
    bodies_[static_cast<size_t>(i)]->registryIndex_ = i;
    bodies_.pop_back();
    // Has to come last: when the body is itself the last entry, the line that re-indexes the moved
    // entry has just written i back into it.
    body->registryIndex_ = -1;
}

void PhysicsWorld::AddCollider(Collider2D* collider) {
    if (collider->registryIndex_ >= 0) return;
    collider->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
    const int i = collider->registryIndex_;
    if (i < 0) return;
    // Same swap with the last entry as in RemoveBody, so FindTriggerPairs may visit the remaining
    // triggers in a different order afterwards.
    colliders_[static_cast<size_t>(i)] = colliders_.back();
    colliders_[static_cast<size_t>(i)]->registryIndex_ = i;
    colliders_.pop_back();
    collider->registryIndex_ = -1;
}

void PhysicsWorld::RefilterAll() {
    // Refilter only marks the existing contacts; Box2D asks ShouldCollide about them again during
    // the next step. A collider without a fixture has no contacts to mark.
    for (Collider2D* c : colliders_)
        if (c->fixture_) c->fixture_->Refilter();
}

// ---- Box2D callbacks (recording only) ----

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    OneWayPlatform::PreSolve(contact);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never make Box2D contacts: our own overlap pass handles them for every body type.
    if (a->IsSensor() || b->IsSensor()) return false;
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    // The shift binds tighter than the &, so this reads bit cb->cachedLayer_ of ca's mask: mask
    // 0b1010 and layer 3 give 1. The cached layer is the one PushTransforms last saw, and it
    // refilters the fixture whenever that changes.
    return (Physics2D::GetLayerCollisionMask(ca->cachedLayer_) >> cb->cachedLayer_ & 1) != 0;
}

// Puts the smaller id first, so ids 7 and 3 give {3, 7} whichever way round they come. Only the
// key is sorted: a pair's own a and b keep the order of the contact, on which the snapshot's
// normal and velocities depend.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(Collider2D* a, Collider2D* b) {
    const int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

PhysicsWorld::Snapshot PhysicsWorld::TakeSnapshot(b2Contact* contact) {
    Snapshot s;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    s.normal = {wm.normal.x, wm.normal.y};
    // Bounds the copy to the two slots of points and separations.
    s.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < s.pointCount; ++i) {
        s.points[i] = {wm.points[i].x, wm.points[i].y};
        s.separations[i] = wm.separations[i];
    }
    const b2Body* ba = contact->GetFixtureA()->GetBody();
    const b2Body* bb = contact->GetFixtureB()->GetBody();
    // The velocities are taken at the contact point, so a body's spin counts as well as its
    // travel. Without a contact point, the centre of body A stands in.
    const b2Vec2 p = s.pointCount > 0 ? wm.points[0] : ba->GetWorldCenter();
    const b2Vec2 va = ba->GetLinearVelocityFromWorldPoint(p);
    const b2Vec2 vb = bb->GetLinearVelocityFromWorldPoint(p);
    s.velocityA = {va.x, va.y};
    s.velocityB = {vb.x, vb.y};
    return s;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    const PairKey key = KeyOf(ca, cb);
    // Starts as new, which keeps OnFixedStep from adding a stay in the same step as the enter.
    Pair pair{ca, cb, contact, TakeSnapshot(contact), true, false};
    // A pair broken outside the step (a body type change) and made again now never ended.
    if (auto it = endedOutsideStep_.find(key); it != endedOutsideStep_.end()) {
        // Dropping the held-back exit and clearing isNew makes the touch look unbroken: neither
        // exit nor enter is sent, and this step reports a stay.
        endedOutsideStep_.erase(it);
        pair.isNew = false;
        solidPairs_[key] = pair;
        return;
    }
    solidPairs_[key] = pair;
    // Only recorded here, since Box2D's world is locked during a step and game code might want to
    // create or destroy bodies.
    events_.push_back({EventKind::CollisionEnter, ca, cb, pair.last});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    auto it = solidPairs_.find(KeyOf(ca, cb));
    if (it == solidPairs_.end()) return;  // already ended by the collider leaving the world
    // Endings outside the step come from changes such as destroying a fixture or switching a
    // body's type; these may be undone by a new contact in the next step.
    if (stepping_) {
        // A pair that began and ended within this one step was never announced, so its waiting
        // enter is withdrawn and no exit is recorded. Any other pair gets an exit with its last
        // snapshot.
        if (!it->second.isNew)
            events_.push_back({EventKind::CollisionExit, it->second.a, it->second.b, it->second.last});
        else
            std::erase_if(events_, [&](const Event& e) {
                return e.kind == EventKind::CollisionEnter && e.a == it->second.a.Get() &&
                       e.b == it->second.b.Get();
            });
    } else {
        // Box2D destroys the contact after this callback, so the held copy must not keep the
        // pointer. The next step either revives the pair in BeginContact or sends its exit.
        Pair ended = it->second;
        ended.contact = nullptr;
        endedOutsideStep_[it->first] = ended;
    }
    solidPairs_.erase(it);
}

// ---- the step ----

void PhysicsWorld::OnFixedStep() {
    // Pushed before RecordStepStart, so that the bodies already have the poses set by game code
    // when it runs.
    PushTransforms();
    for (Rigidbody2D* b : bodies_)
        b->RecordStepStart();

    moved_.clear();
    for (Rigidbody2D* b : bodies_) {
        // A body that has no b2Body yet keeps its pending move for a later step.
        if (!b->movePending_ || !b->body_) continue;
        const b2Vec2 p = b->body_->GetPosition();
        // The velocity that covers the whole way in one step: from x = 2 to a target of 2.1 it is
        // 0.1 / 0.02 = 5 units/s. Going by velocity instead of SetTransform lets the body push and
        // be stopped by what lies between.
        b->body_->SetLinearVelocity(
            b2Vec2((b->moveTarget_.x - p.x) / kStepSeconds, (b->moveTarget_.y - p.y) / kStepSeconds));
        b->body_->SetAwake(true);
        moved_.push_back(b);
    }

    // Tells EndContact whether an ending belongs to the simulation or to a change made outside it.
    stepping_ = true;
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    stepping_ = false;

    // The velocity served this one step only; left in place, it would carry the body past its
    // target. The stay snapshots below are taken afterwards and so see zero for these bodies.
    for (Rigidbody2D* b : moved_) {
        b->movePending_ = false;
        if (b->body_) b->body_->SetLinearVelocity(b2Vec2(0, 0));
    }
    // Done before any delivery, so callbacks find the transforms at the poses this step produced.
    WriteBack();
    for (Rigidbody2D* b : bodies_)
        b->RecordStepEnd();

    // Collision events in the order they happened, then stays, then triggers.
    std::vector<Event>& events = stepEvents_;
    events.clear();
    // Whatever is still here was not taken up again by BeginContact during the step, so these
    // touches have really ended. Their exits go ahead of the step's own events.
    for (auto& [key, pair] : endedOutsideStep_)
        events.push_back({EventKind::CollisionExit, pair.a, pair.b, pair.last});
    endedOutsideStep_.clear();
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
    for (auto& [key, pair] : solidPairs_) {
        // Refreshed for new pairs as well, because a later exit is sent with this snapshot. A
        // touch that begins in step 10 gets its enter there and its first stay in step 11.
        pair.last = TakeSnapshot(pair.contact);
        if (pair.isNew) {
            pair.isNew = false;
            continue;
        }
        events.push_back({EventKind::CollisionStay, pair.a, pair.b, pair.last});
    }
    // events_ was emptied above, so it can collect the trigger events on their own before they are
    // appended.
    FindTriggerPairs();
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
    // Callbacks run only now, when no loop is going over bodies_, colliders_ or a pair map: one
    // that disables a collider may change all of them.
    Deliver(events, 0, events.size());
    events.clear();
}

void PhysicsWorld::OnBeforeRender() {
    Rigidbody2D::ShowDrawnPoses(bodies_, shownBodies_);
}

void PhysicsWorld::OnAfterRender() {
    Rigidbody2D::RestoreStepPoses(shownBodies_);
}

void PhysicsWorld::PushTransforms() {
    for (Collider2D* c : colliders_) {
        // Layers are polled once a step. Box2D keeps a contact until its fixture is refiltered, so
        // without Refilter a changed layer would leave old contacts standing.
        const int layer = c->gameObject()->layer();
        if (layer != c->cachedLayer_) {
            c->cachedLayer_ = layer;
            if (c->fixture_) c->fixture_->Refilter();
        }
    }
    // Only what game code moved (itself or through an ancestor) since the last sync: bodies first,
    // so that the colliders are re-shaped against their bodies' new poses.
    for (Rigidbody2D* b : bodies_) {
        const uint64_t stamp = b->transform()->WorldChangeStamp();
        if (stamp == b->syncedStamp_) continue;
        b->syncedStamp_ = stamp;
        if (b->body_) PushPose(b->body_, b->transform());
    }
    for (Collider2D* c : colliders_) {
        const uint64_t stamp = c->transform()->WorldChangeStamp();
        if (stamp == c->syncedStamp_) continue;
        c->syncedStamp_ = stamp;
        if (c->ownBody_) PushPose(c->ownBody_, c->transform());
        // Runs for every collider whose world transform changed, including those carried along by
        // a simulated body.
        c->RefreshShape();
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* b : bodies_) {
        b2Body* body = b->body_;
        // Static, disabled and sleeping bodies were not moved by the step, so their transforms are
        // left alone and their change stamps stay as they are.
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        Transform* t = b->transform();
        const b2Vec2 p = body->GetPosition();
        const Vec3 cur = t->position();
        if (std::fabs(cur.x - p.x) > kPoseTolerance || std::fabs(cur.y - p.y) > kPoseTolerance)
            t->SetPosition(Vec3(p.x, p.y, cur.z));
        // A body with fixed rotation never takes its angle from Box2D, so the transform's own
        // rotation stands. For the others only z is written; x and y keep their values.
        if (!b->fixedRotation_) {
            const Vec3 e = t->eulerAngles();
            if (std::fabs(AngleDelta(e.z * kDeg2Rad, body->GetAngle())) > kPoseTolerance)
                t->SetEulerAngles(Vec3(e.x, e.y, body->GetAngle() * kRad2Deg));
        }
        // The body's own pose is what the transform now holds. Its colliders and any body below
        // it moved in the world with it: they are looked at again at the next push.
        b->syncedStamp_ = t->WorldChangeStamp();
    }
}

bool PhysicsWorld::CanTouch(Collider2D* a, Collider2D* b) {
    if (a == b || !a->fixture_ || !b->fixture_) return false;
    // Colliders of one body never trigger each other, nor do two without a body on the same
    // object.
    if (a->body_ && a->body_ == b->body_) return false;
    if (!a->body_ && !b->body_ && a->gameObject() == b->gameObject()) return false;
    if (!a->fixture_->GetBody()->IsEnabled() || !b->fixture_->GetBody()->IsEnabled()) return false;
    // One direction is enough, because the layer matrix is symmetric.
    return (Physics2D::GetLayerCollisionMask(a->cachedLayer_) >> b->cachedLayer_ & 1) != 0;
}

bool PhysicsWorld::ShapesOverlap(const b2Shape& shape, const b2Transform& xf, const b2Fixture& fixture) {
    b2DistanceInput in;
    // Child 0 only, which is the whole of a circle or a polygon.
    in.proxyA.Set(&shape, 0);
    in.proxyB.Set(fixture.GetShape(), 0);
    in.transformA = xf;
    in.transformB = fixture.GetBody()->GetTransform();
    in.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; a count of zero makes it start afresh.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // Circles keep their radius; polygons lose Box2D's skin, so boxes meet exactly at their edges.
    float allowance = 1e-5f;
    // With radii off, a circle is measured as its centre point, so its radius is added back here.
    // Two circles of radius 0.5 with centres 0.9 apart overlap, since 0.9 < 1.00001; at 1.1 they
    // do not.
    if (shape.GetType() == b2Shape::e_circle) allowance += shape.m_radius;
    if (fixture.GetShape()->GetType() == b2Shape::e_circle) allowance += fixture.GetShape()->m_radius;
    return out.distance < allowance;
}

void PhysicsWorld::FindTriggerPairs() {
    // Mark and sweep: every known pair is unmarked, those found again are marked below, and those
    // still unmarked at the end have ended.
    for (auto& [key, pair] : triggerPairs_)
        pair.seen = false;

    struct Query final : b2QueryCallback {
        Collider2D* trigger = nullptr;
        std::vector<Collider2D*>* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* other = ColliderOf(f);
            // The world query compares only bounding boxes, which Box2D keeps slightly enlarged,
            // so each candidate still needs the exact shape test.
            if (other && CanTouch(trigger, other) &&
                ShapesOverlap(*trigger->fixture_->GetShape(), trigger->fixture_->GetBody()->GetTransform(),
                              *f))
                found->push_back(other);
            // Returning true keeps the query going; false would stop it at the first fixture.
            return true;
        }
    } query;
    query.found = &found_;

    for (Collider2D* c : colliders_) {
        if (!c->isTrigger_ || !c->fixture_ || !c->fixture_->GetBody()->IsEnabled()) continue;
        query.trigger = c;
        found_.clear();
        world_->QueryAABB(&query, c->fixture_->GetAABB(0));
        for (Collider2D* other : found_) {
            const PairKey key = KeyOf(c, other);
            auto [it, inserted] = triggerPairs_.try_emplace(key);
            Pair& pair = it->second;
            if (pair.seen) continue;  // two triggers find each other twice
            pair.seen = true;
            if (inserted) {
                // The trigger that found the pair first becomes a and stays so for the pair's
                // life, whichever side finds it later.
                pair.a = c;
                pair.b = other;
                events_.push_back({EventKind::TriggerEnter, c, other, {}});
            } else {
                events_.push_back({EventKind::TriggerStay, pair.a, pair.b, {}});
            }
        }
    }
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        events_.push_back({EventKind::TriggerExit, it->second.a, it->second.b, {}});
        it = triggerPairs_.erase(it);
    }
}

// ---- delivery ----

void PhysicsWorld::EndPairsOf(Collider2D* collider) {
    // This call's exits sit above those of any delivery it interrupts.
    const size_t begin = exitEvents_.size();
    auto take = [&](PairMap& map, EventKind kind) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.a.Get() == collider || it->second.b.Get() == collider) {
                // A solid pair still marked new has had no enter, so it goes without an exit.
                if (!it->second.isNew || kind == EventKind::TriggerExit)
                    exitEvents_.push_back({kind, it->second.a, it->second.b, it->second.last});
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    take(solidPairs_, EventKind::CollisionExit);
    take(endedOutsideStep_, EventKind::CollisionExit);
    take(triggerPairs_, EventKind::TriggerExit);
    // The pairs are already out of the maps, so a callback that ends the same collider's pairs
    // again finds none of these, and the EndContact that follows when the fixture is destroyed has
    // nothing left to report.
    Deliver(exitEvents_, begin, exitEvents_.size());
    // Pops just this call's exits: if an outer delivery holds two, begin is 2 and those two
    // remain.
    exitEvents_.resize(begin);
}

void PhysicsWorld::Deliver(std::vector<Event>& events, size_t begin, size_t end) {
    // end is fixed by the caller, so events that a nested call appends are left to that call.
    for (size_t i = begin; i < end; ++i) {
        const Event e = events[i];  // a callback may grow the list and move it
        DeliverOne(e);
    }
}

void PhysicsWorld::DeliverOne(const Event& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // Either collider may have been destroyed by a callback of an earlier event in the list.
    if (!a || !b) return;
    const bool exit = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
    // Enter and stay need both sides in the world; an exit goes to whichever side still listens.
    if (!exit && (!IsLive(a) || !IsLive(b))) return;
    // Game code runs in here, which is why both references and both live states are checked again
    // before the other side is told.
    SendTo(a, b, e.kind, e.snapshot, true);
    if (!e.a.Get() || !e.b.Get()) return;
    if (!exit && (!IsLive(a) || !IsLive(b))) return;
    SendTo(b, a, e.kind, e.snapshot, false);
}

void PhysicsWorld::SendTo(Collider2D* receiver, Collider2D* other, EventKind kind, const Snapshot& s,
                          bool receiverIsA) {
    GameObject* objects[2] = {receiver->gameObject(), nullptr};
    Rigidbody2D* ownBody = receiver->attachedRigidbody();
    // The object holding the body hears of touches on its child colliders too. The second slot
    // stays null when both are the same object, so nothing is called twice.
    if (ownBody && ownBody->gameObject() != objects[0]) objects[1] = ownBody->gameObject();

    Collision2D collision;
    const bool isCollision = kind == EventKind::CollisionEnter || kind == EventKind::CollisionStay ||
                             kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = receiver;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = ownBody;
        // The manifold normal points from A to B; the receiver wants it pointing at itself.
        const Vec2 n = receiverIsA ? -s.normal : s.normal;
        // Exits carry no contact points. For a box A resting on a floor B the stored normal is (0,
        // -1), so the box receives (0, 1) and the floor (0, -1).
        if (kind != EventKind::CollisionExit)
            for (int i = 0; i < s.pointCount; ++i)
                collision.contacts.push_back({s.points[i], n, s.separations[i]});
        // The other side's velocity as seen from the receiver: falling at (0, -5) onto a still
        // floor gives (0, 5).
        collision.relativeVelocity = receiverIsA ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
    }

    uint8_t hook = 0;
    switch (kind) {
        case EventKind::TriggerEnter:
            hook = Component::kTriggerEnterHook;
            break;
        case EventKind::TriggerStay:
            hook = Component::kTriggerStayHook;
            break;
        case EventKind::TriggerExit:
            hook = Component::kTriggerExitHook;
            break;
        case EventKind::CollisionEnter:
            hook = Component::kCollisionEnterHook;
            break;
        case EventKind::CollisionStay:
            hook = Component::kCollisionStayHook;
            break;
        case EventKind::CollisionExit:
            hook = Component::kCollisionExitHook;
            break;
    }

    const WeakRef<Collider2D> otherRef = other;
    for (GameObject* go : objects) {
        if (!go || !ObjectReceives(go)) continue;
        // The receivers are chosen before the first call (one may add components); this call's
        // list sits above that of any delivery it interrupts.
        const size_t begin = receivers_.size();
        // contactHooks_ has a bit for each kind of callback, so components that did not ask for
        // this kind are skipped without a call.
        for (const auto& c : go->components())
            if (!c->destroyed_ && (c->contactHooks_ & hook) && c->isAwake()) receivers_.emplace_back(c.get());
        const size_t end = receivers_.size();
        const WeakRef<GameObject> goRef = go;
        for (size_t i = begin; i < end; ++i) {
            // Looked up by index each time, because a nested delivery may grow receivers_ and move
            // its storage.
            Component* c = receivers_[i].Get();
            // A callback may deactivate or destroy this object: it then gets no further ones.
            if (!c || !goRef.Get() || !ObjectReceives(go) || !otherRef.Get()) break;
            switch (kind) {
                case EventKind::TriggerEnter:
                    c->OnTriggerEnter2D(other);
                    break;
                case EventKind::TriggerStay:
                    c->OnTriggerStay2D(other);
                    break;
                case EventKind::TriggerExit:
                    c->OnTriggerExit2D(other);
                    break;
                case EventKind::CollisionEnter:
                    c->OnCollisionEnter2D(collision);
                    break;
                case EventKind::CollisionStay:
                    c->OnCollisionStay2D(collision);
                    break;
                case EventKind::CollisionExit:
                    c->OnCollisionExit2D(collision);
                    break;
            }
        }
        // Reached after an early break as well, so the list is back at the height at which the
        // interrupted delivery left it.
        receivers_.resize(begin);
    }
}

}  // namespace engine
