#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class Player;

// An apple that heals `percent` of the hero's full heart (never above it). A free apple heals at
// the touch; the others first ask for a rewarded advert and stay when none is watched.
class AppleCS final : public engine::Component {
  public:
    // Share of the full heart healed, 0..1.
    float percent = 0.25f;
    // Hidden with the apple (its glow; may be null).
    engine::GameObject* itemBoost = nullptr;
    // The advert badge, shown unless the apple is free (may be null).
    engine::GameObject* icon = nullptr;
    bool noAds = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void Eat();

    // The hero that touched last, healed when its advert answers.
    engine::WeakRef<Player> heroTouching;
};

}  // namespace game
