#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace engine {
class Collider2D;
class Template;
}  // namespace engine

namespace game {

// A ray of fire: the hero it touches takes a plain hit of `dame`, and an explosion bursts
// where the hero stands. Anything else passes through untouched and shows nothing.
class FireRayCS final : public engine::Component {
  public:
    FireRayCS() { receivesUpdates_ = false; }

    // Pooled explosion effect; may be null.
    const engine::Template* explosion = nullptr;
    int32_t dame = 0;

    void Fire(int32_t value) { dame = value; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
