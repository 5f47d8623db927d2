#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

// The colliders of `go` and its active descendants, depth first (what
// GetComponentsInChildren<Collider2D>() lists), appended to `out`.
void CollectActiveColliders(const GameObject* go, std::vector<Collider2D*>& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) out.push_back(collider);
    for (const auto& child : go->children())
        CollectActiveColliders(child.get(), out);
}

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// A transform this close to the recorded pose (units, radians) was not moved by game code.
constexpr float kStepPoseTolerance = 1e-4f;

// Share of a physics step the game clock has run past the last step, in [0, 1).
float StepFraction() {
    return Engine::Exists() ? static_cast<float>(Engine::Current().fixedStepFraction()) : 0.0f;
}

float WrappedRadians(float a) {
    a = std::fmod(a, 2 * kPi);
    if (a > kPi) a -= 2 * kPi;
    if (a < -kPi) a += 2 * kPi;
    return a;
}

}  // namespace

Rigidbody2D::Rigidbody2D() {
    receivesUpdates_ = false;
}

Rigidbody2D::~Rigidbody2D() {
    if (body_) DestroyBody();
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

void Rigidbody2D::OnEnable() {
    retired_ = false;
    PhysicsWorld::Get().AddBody(this);
    CreateBody();
    // Colliders below that now belong to this body: the pending ones and those on a farther body
    // or on a static body of their own.
    std::vector<Collider2D*> found = std::move(scratch_);
    found.clear();
    CollectActiveColliders(gameObject(), found);
    // A destroyed collider is listed until the end of the frame, but it left the world.
    for (Collider2D* c : found) {
        if (!c->inWorld_ || Collider2D::FindBody(c->gameObject()) != this) continue;
        if (c->body_ == this && !c->fixture_) {
            c->Attach();
        } else if (c->body_ != this) {
            c->Detach(true);
            c->Attach();
        }
    }
    found.clear();
    if (found.capacity() > scratch_.capacity()) scratch_ = std::move(found);
}

void Rigidbody2D::OnDisable() {
    retired_ = true;
    std::vector<Collider2D*> attached = std::move(scratch_);
    attached.assign(colliders_.begin(), colliders_.end());
    for (Collider2D* c : attached)
        c->Detach(true);
    DestroyBody();
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
    // Colliders that stay in the world (only this component went) move to the next body up.
    for (Collider2D* c : attached) {
        GameObject* go = c->gameObject();
        if (c->inWorld_ && go->activeInHierarchy() && !go->IsDestroying()) c->Attach();
    }
    attached.clear();
    if (attached.capacity() > scratch_.capacity()) scratch_ = std::move(attached);
}

void Rigidbody2D::CreateBody() {
    if (body_) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const Vec3 p = transform()->position();
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position.Set(p.x, p.y);
    def.angle = transform()->eulerAngles().z * kDeg2Rad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    def.bullet = bullet_;
    def.enabled = simulated_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.world().CreateBody(&def);
    stepRecorded_ = false;
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    for (Collider2D* c : colliders_)
        c->fixture_ = nullptr;  // Box2D frees them with the body
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    // Box2D derives mass from density and area; the game expects a set mass whatever the
    // collider sizes, so the derived mass is rescaled (the centre of mass stays).
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass <= 0) return;
    const float scale = mass_ / md.mass;
    md.mass = mass_;
    md.I *= scale;
    body_->SetMassData(&md);
}

void Rigidbody2D::AddCollider(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Rigidbody2D::RemoveCollider(Collider2D* c) {
    std::erase(colliders_, c);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    ApplyMass();
    body_->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) {
        body_->SetLinearVelocity(b2Vec2(v.x, v.y));
        if (v.x != 0 || v.y != 0) body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still integrate a spin on a fixed-rotation body.
    angularVelocity_ = fixedRotation_ ? 0.0f : degreesPerSecond;
    if (body_ && !fixedRotation_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float kg) {
    mass_ = std::max(kg, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float value) {
    drag_ = std::max(value, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFixedRotation(bool value) {
    fixedRotation_ = value;
    if (value) angularVelocity_ = 0;
    if (body_) {
        body_->SetFixedRotation(value);
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    // Box2D ends the body's contacts here; their exits go out after the next step.
    if (body_) body_->SetEnabled(value);
}

void Rigidbody2D::SetBullet(bool value) {
    bullet_ = value;
    if (body_) body_->SetBullet(value);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform()->position().xy();
    return {body_->GetPosition().x, body_->GetPosition().y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::SetPosition(Vec2 p) {
    const Vec3 cur = transform()->position();
    transform()->SetPosition(Vec3(p.x, p.y, cur.z));
    if (body_) {
        body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
        body_->SetAwake(true);
    }
}

void Rigidbody2D::MovePosition(Vec2 p) {
    movePending_ = true;
    moveTarget_ = p;
}

// ---- drawn pose ----

void Rigidbody2D::RecordStepStart() {
    if (!body_) return;
    stepFrom_ = {body_->GetPosition().x, body_->GetPosition().y};
    stepFromAngle_ = body_->GetAngle();
}

void Rigidbody2D::RecordStepEnd() {
    if (!body_) return;
    stepTo_ = {body_->GetPosition().x, body_->GetPosition().y};
    stepToAngle_ = body_->GetAngle();
    stepRecorded_ = true;
}

bool Rigidbody2D::AtStepPose() const {
    const Vec3 p = transform()->position();
    if (std::fabs(p.x - stepTo_.x) > kStepPoseTolerance || std::fabs(p.y - stepTo_.y) > kStepPoseTolerance)
        return false;
    if (fixedRotation_) return true;
    const float a = transform()->eulerAngles().z * kDeg2Rad;
    return std::fabs(WrappedRadians(a - stepToAngle_)) <= kStepPoseTolerance;
}

bool Rigidbody2D::Blends() const {
    return interpolation_ == RigidbodyInterpolation2D::Interpolate && body_ && stepRecorded_ &&
           bodyType_ != RigidbodyType2D::Static && body_->IsEnabled() && AtStepPose();
}

Vec2 Rigidbody2D::drawnPosition() const {
    if (!Blends()) return transform()->position().xy();
    return stepFrom_ + (stepTo_ - stepFrom_) * StepFraction();
}

float Rigidbody2D::drawnRotation() const {
    if (fixedRotation_ || !Blends()) return transform()->eulerAngles().z;
    return (stepFromAngle_ + (stepToAngle_ - stepFromAngle_) * StepFraction()) * kRad2Deg;
}

Vec3 Rigidbody2D::DrawnPositionOf(const Transform* t) {
    if (!t) return {};
    const Vec3 p = t->position();
    for (const Transform* up = t; up; up = up->parent()) {
        const Rigidbody2D* rb = up->gameObject()->GetComponent<Rigidbody2D>();
        if (!rb || !rb->isActiveAndEnabled()) continue;
        if (!rb->Blends()) return p;
        // The point moves with its body: rigidly, by the body's drawn shift and turn.
        const Vec2 from = rb->stepTo_;
        const Vec2 to = rb->drawnPosition();
        const float turn = rb->fixedRotation_ ? 0.0f : (rb->drawnRotation() * kDeg2Rad - rb->stepToAngle_);
        const float c = std::cos(turn), s = std::sin(turn);
        const Vec2 r{p.x - from.x, p.y - from.y};
        return {to.x + c * r.x - s * r.y, to.y + s * r.x + c * r.y, p.z};
    }
    return p;
}

int Rigidbody2D::HierarchyDepth() const {
    int depth = 0;
    for (const Transform* up = transform()->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

void Rigidbody2D::ShowDrawnPoses(const std::vector<Rigidbody2D*>& bodies, std::vector<Rigidbody2D*>& shown) {
    shown.clear();
    // Every drawn pose is read before any transform moves (a moved parent would shift its
    // children's readings).
    for (Rigidbody2D* b : bodies) {
        if (!b->Blends()) continue;
        b->drawnPosition_ = b->drawnPosition();
        b->drawnRotation_ = b->drawnRotation();
        b->drawDepth_ = b->HierarchyDepth();
        b->savedLocalPosition_ = b->transform()->localPosition();
        b->savedLocalEuler_ = b->transform()->localEulerAngles();
        shown.push_back(b);
    }
    // Parents first, so that each body lands on its own drawn pose whatever is above it.
    std::sort(shown.begin(), shown.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->drawDepth_ < b->drawDepth_; });
    for (Rigidbody2D* b : shown) {
        Transform* t = b->transform();
        t->SetPosition(Vec3(b->drawnPosition_.x, b->drawnPosition_.y, t->position().z));
        if (!b->fixedRotation_) {
            const Vec3 e = t->eulerAngles();
            t->SetEulerAngles(Vec3(e.x, e.y, b->drawnRotation_));
        }
    }
}

void Rigidbody2D::RestoreStepPoses(std::vector<Rigidbody2D*>& shown) {
    // Local values put back exactly, deepest first: no rounding reaches the physics.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        Transform* t = (*it)->transform();
        t->SetLocalPosition((*it)->savedLocalPosition_);
        t->SetLocalEulerAngles((*it)->savedLocalEuler_);
    }
    shown.clear();
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
