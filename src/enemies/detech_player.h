#pragma once

#include <functional>

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

class Player;

// Runs one action when the hero enters a trigger on this object. The hero's colliders sit on
// children of the object that carries Player, so a collider counts as the hero when its
// object's parent (or the object itself) has the Player.
class DetechPlayer final : public engine::Component {
  public:
    using Callback = std::function<void()>;

    DetechPlayer() { receivesUpdates_ = false; }

    // Replaces the action (null: none).
    void Init(Callback callback) { action = std::move(callback); }

    // The Player a collider belongs to, or null: the Player on the collider's parent object, or
    // on its own object for a collider placed on the root.
    static Player* PlayerOf(const engine::Collider2D* collider);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    Callback action;
};

}  // namespace game
