#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A sword hanging over the path. It falls once the hero is seen straight below it; a fighter
// (hero or enemy) it then touches takes `dame` and the sword vanishes, while one that lands
// lies on the ground for a second, fades out and is gone. A landed sword still hurts.
class SwordDownCS final : public engine::Component {
  public:
    // Layers the sensing ray sees (the hero's, and the ground that hides the hero).
    int layerMask = 0;
    // Layers that count as ground for the landing, besides objects tagged "Ground".
    int groundMask = 0;
    engine::Rigidbody2D* rg2D = nullptr;
    int32_t dame = 0;
    engine::SpriteRenderer* render = nullptr;
    // Played when it lands; may be null.
    std::shared_ptr<engine::AudioClip> soundLand;

    // Units the ray reaches below the sword.
    static constexpr float kSight = 10;
    // Seconds of real time a landed sword lies still, then seconds its fade lasts.
    static constexpr float kLieSeconds = 1;
    static constexpr float kFadeSeconds = 0.5f;

    // True once the sword was released.
    bool IsActive() const { return active; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Fade();

    bool active = false;
    engine::TweenHandle tween;
};

}  // namespace game
