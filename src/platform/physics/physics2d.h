#pragma once

#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit2d.h"

namespace engine {

class Collider2D;

// Settings and queries of the running engine's 2D physics world (1 unit = 1 tile = 1 m).
// The layer collision matrix is a process-wide setting filled by content; gravity belongs to
// the world of the running engine.
class Physics2D {
  public:
    // Gravity of the running engine's world, units/s^2; (0, -9.81) in a fresh engine.
    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    // Whether colliders on layers a and b collide and trigger each other (symmetric; all pairs
    // collide until content says otherwise).
    static void SetLayerCollision(int a, int b, bool collide);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetLayerCollision(a, b, !ignore); }
    static bool GetIgnoreLayerCollision(int a, int b);
    // Mask of the layers that layer `layer` collides with.
    static int GetLayerCollisionMask(int layer);
    // Every pair collides again (tests, content reload).
    static void ResetLayerCollisions();

    // Whether queries report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // First collider on `layerMask` overlapping the box (centre, full size, angle in degrees
    // counter-clockwise), by exact shape test; null when none.
    static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angle,
                                  int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angle,
                                                  int layerMask = LayerMask::kEverything);
    // First / every collider on `layerMask` overlapping the circle, by exact shape test.
    static Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                                     int layerMask = LayerMask::kEverything);
    // As above into `results` (emptied first), whose room is reused: the form for every frame.
    static void OverlapCircleAll(Vec2 centre, float radius, int layerMask, std::vector<Collider2D*>& results);
    // First collider on `layerMask` that contains the point.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kEverything);

    // Closest collider on `layerMask` along the ray. A ray that starts inside a collider hits it
    // at distance 0 (point = origin, normal = -direction). A zero direction hits only what holds
    // the origin; an infinite distance is cut at kMaxRayDistance.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::kEverything);

    static constexpr float kMaxRayDistance = 100000.0f;
};

}  // namespace engine
