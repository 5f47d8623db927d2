#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

// The bosses' bullet: flies straight along its right direction until its trigger meets anything
// but a boss or another bullet; a hit on the hero takes a share of the hero's full heart.
class BulletCS final : public engine::Component {
  public:
    // Share of the hero's full heart one bullet takes, whoever fired it.
    static constexpr float kShareOfHeart = 0.15f;

    engine::Rigidbody2D* rg2D = nullptr;
    // Burst left where the bullet ends; may be null.
    const engine::Template* explosion = nullptr;

    engine::Vec2 Direction() const { return direction; }
    float Speed() const { return speed; }

    // Launches a bullet already placed by its shooter: turned to `direction_`, at `speed_`
    // units/s; `dame_` is kept but a hit on the hero always deals the share above.
    void Fire(engine::Vec2 direction_, float speed_, int32_t dame_);

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::Vec2 direction{1, 0};
    float speed = 0;
    int32_t dame = 0;
};

}  // namespace game
