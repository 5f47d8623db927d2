#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

// A small coin, on the trigger child of a pooled coin that has the rigid body. The hero (a Player
// on the touching collider's object or an ancestor) picks it up for 2 to 9 coins of the level's
// count, paid at the win; lava swallows it. Either way the pooled coin goes back to the pool.
class Coin final : public engine::Component {
  public:
    // The amount is drawn from minAmount to maxAmount, both included.
    int minAmount = 2;
    int maxAmount = 9;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    // Back to the pool, or hidden when it was placed by hand rather than spawned.
    void Vanish();

    // Set at the first pick-up or swallow; a recycled coin clears it when it comes back.
    bool taken = false;
};

}  // namespace game
