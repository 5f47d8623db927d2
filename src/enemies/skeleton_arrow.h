#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

// A skeleton's arrow: falls under the world's gravity along its arc, points where it flies,
// hurts the hero it touches and goes back to the pool on touching anything, or 3 s after launch.
class SkeletonArrow final : public engine::Component {
  public:
    // Seconds of real time an arrow that touches nothing flies.
    static constexpr float kLifeSeconds = 3;

    engine::Rigidbody2D* rg2D = nullptr;
    // The drawn arrow, turned along the flight; the arrow's own transform when null (turning a
    // child leaves the body's pose to the physics).
    engine::Transform* display = nullptr;
    // The flame on the arrow; may be null.
    engine::ParticleSystem* fire = nullptr;
    int32_t dame = 0;

    // Launches with velocity `force` (units/s), hurting by `dame`.
    void MoveTarget(int32_t dameArrow, engine::Vec2 force);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;

  private:
    engine::TweenHandle tween;
};

}  // namespace game
