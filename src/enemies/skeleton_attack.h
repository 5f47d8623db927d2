#pragma once

#include "enemies/enemy_attack.h"
#include "platform/core/math.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

// The skeleton's bow: on every event of its animations, an arrow from the pool leaves the
// muzzle on the ballistic arc that reaches where the hero stands. Attack start and cool-down
// are the common ones.
class SkeletonAttack final : public EnemyAttack {
  public:
    // The arrow (a SkeletonArrow template); none flies without one.
    const engine::Template* skeletonArrow = nullptr;
    // Where arrows leave; the attack component's own position without one.
    engine::Transform* point = nullptr;
    // Launch angle facing right, degrees above the horizontal.
    float angleStart = 45;
    // Strength of the gravity arrows fall under (units/s², positive); set at creation.
    float gravityScaleArrow = 9.81f;

    // The base set-up; gravityScaleArrow from the world's gravity.
    void Awake() override;

    // Launch velocity at angle `angleDegrees` (0 right, counter-clockwise) from `from` that
    // passes through `to` under `gravity` (positive). Zero when no arc at that angle reaches it
    // (the target on or above the line of the launch).
    static engine::Vec2 LaunchVelocity(float angleDegrees, engine::Vec2 from, engine::Vec2 to, float gravity);

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;
};

}  // namespace game
