#pragma once

namespace engine {

// Surface response of a collider. Box2D mixes two surfaces' friction by geometric mean and takes
// the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;    // Coulomb coefficient, usually 0..1
    float bounciness = 0.0f;  // restitution, 0 (no bounce) .. 1 (elastic)
};

}  // namespace engine
