#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;
class Transform;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// How a body's figure is drawn between physics steps. Interpolate draws it between the poses of
// the last two steps, so motion is smooth at any frame rate; None draws the stepped pose.
enum class RigidbodyInterpolation2D { None, Interpolate };

// A Box2D body that drives its object's transform: colliders on this object and on children
// without a nearer body attach to it. Moving the transform teleports the body at the next
// physics step; after each step the body's pose is written back (dynamic and kinematic bodies).
// Every setting may be made before the body exists (in a template) and is applied when it wakes.
// Bodies interpolate by default: while a frame is drawn the transform holds the blended pose, and
// the stepped pose is back before any game code runs again.
class Rigidbody2D final : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // Changes the type at run time (a static body made dynamic starts falling at once).
    void SetBodyType(RigidbodyType2D type);

    // Linear velocity, units/s.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Angular velocity, degrees/s counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Multiplies the world's gravity for this body (0: floats).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Mass in kg, independent of collider sizes (1 by default).
    float mass() const { return mass_; }
    void SetMass(float kg);
    // Linear and angular damping, 1/s.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool value);
    // A body that is not simulated keeps its pose, touches nothing and is skipped by queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);
    // Continuous collision against other dynamic bodies (fast projectiles).
    bool isBullet() const { return bullet_; }
    void SetBullet(bool value);

    // A force (N, applied over the next step) or an impulse (N·s, changes velocity at once) at the
    // centre of mass. Ignored by static bodies.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // World position of the body's origin, and rotation in degrees.
    Vec2 position() const;
    float rotation() const;
    // Teleports body and transform now.
    void SetPosition(Vec2 p);
    // Moves a kinematic body to `p` during the next step (gives it the velocity to get there,
    // so touching bodies are pushed and carried).
    void MovePosition(Vec2 p);

    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }
    // Where the body's origin is drawn this frame: the pose of the step before the last one
    // blended towards the last one by the share of a step the game clock has run past it. The
    // transform's own position when not interpolating, before two steps were seen, or when game
    // code moved the transform since the last step (a teleport is drawn where it lands).
    Vec2 drawnPosition() const;
    // Rotation (degrees) drawn this frame, on the same rule.
    float drawnRotation() const;
    // The drawn world position of `t`: offset by the blend of the nearest body on it or above.
    static Vec3 DrawnPositionOf(const Transform* t);

    // Called by the world around each step: the pose it starts from (after teleports are pushed)
    // and the pose it ends at.
    void RecordStepStart();
    void RecordStepEnd();
    // Moves the transforms of `bodies` that interpolate to their drawn poses, listing them in
    // `shown`; RestoreStepPoses puts back exactly the poses they had. Nothing may run between
    // the two calls but drawing.
    static void ShowDrawnPoses(const std::vector<Rigidbody2D*>& bodies, std::vector<Rigidbody2D*>& shown);
    static void RestoreStepPoses(std::vector<Rigidbody2D*>& shown);

    bool IsAwake() const;
    void WakeUp();
    // Colliders attached to this body right now.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Collider2D;
    friend class PhysicsWorld;
    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    // Whether the transform still holds the pose of the last step (no teleport since).
    bool AtStepPose() const;
    // Whether this frame draws a blend (interpolating, stepped at least once, not teleported).
    bool Blends() const;
    int HierarchyDepth() const;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    // Room reused by OnEnable and OnDisable for the colliders they go through (pooled objects
    // switch on and off often); each call holds it while colliders run their own code.
    std::vector<Collider2D*> scratch_;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_;  // kept while there is no body
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    bool bullet_ = false;
    bool retired_ = false;  // between OnDisable and the next OnEnable: colliders look past it
    bool movePending_ = false;
    Vec2 moveTarget_;
    int registryIndex_ = -1;        // slot in the world's list
    uint64_t syncedStamp_ = ~0ull;  // transform's world change stamp when last pushed or written back
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::Interpolate;
    // World poses around the last step (angles in radians, unwrapped as Box2D keeps them).
    Vec2 stepFrom_, stepTo_;
    float stepFromAngle_ = 0, stepToAngle_ = 0;
    bool stepRecorded_ = false;  // a whole step was recorded since the body was made
    // While the drawn pose is shown: that pose, and the local pose to put back.
    Vec2 drawnPosition_;
    float drawnRotation_ = 0;
    int drawDepth_ = 0;
    Vec3 savedLocalPosition_, savedLocalEuler_;
};

}  // namespace engine
