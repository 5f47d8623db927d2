#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class AudioClip;
class Collider2D;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

namespace EventKey {
struct EventSetupNewGame;
}

// The bow's pooled arrow: flies along its own right axis, pierces every fighter it touches
// (one strike each) and goes back to the pool at the first other thing it touches, once it
// leaves the level's extent, or when a new game is set up.
class WeaponArrow final : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Rigidbody2D* rg2D = nullptr;
    engine::Vec2 direction{1, 0};
    // Units per second.
    float speed = 0;
    int32_t dame = 0;
    // Spawned from the pool where the arrow touches something; may be null.
    const engine::Template* particlePref = nullptr;
    // Played where the arrow ends against something that is not a fighter; may be null.
    Clip soundHit;
    // Farthest flight, in units, when no level extent is known (a level gives its own bounds).
    float maxDistance = 60;
    // How far past the level's extent an arrow may fly before it is recycled (off screen), units.
    float boundsMargin = 2;

    // Stores the flight and turns the arrow so that its right axis is (direction.x, direction.y).
    void Action(engine::Vec2 direction, float speed, int32_t dame);
    // The world extent the arrow may fly in; an arrow without one ends after maxDistance.
    void SetBounds(const engine::Rect& worldBounds);
    // True while the arrow is out of the pool and flying.
    bool Flying() const { return flying; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    // Spawns the touch effect at the arrow's position, under the arrow's parent.
    void SpawnParticle();
    void End();

    engine::Vec2 start;
    engine::Rect bounds;
    bool hasBounds = false;
    bool flying = false;
};

}  // namespace game
