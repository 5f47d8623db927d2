#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// Where a particle met something.
struct ParticleHit {
    Vec2 point;                    // world
    Vec2 normal;                   // world, unit length, away from the surface
    GameObject* object = nullptr;  // the object of the collider that was met (may be null)
};

// Asks the world whether a particle moving from `from` to `to` (world units) meets a body on one
// of the layers of `layerMask`; fills `hit` with the first contact and returns true if so.
using ParticleCollisionQuery = std::function<bool(Vec2 from, Vec2 to, uint32_t layerMask, ParticleHit& hit)>;

}  // namespace engine
