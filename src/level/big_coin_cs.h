#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
class Template;
class Transform;
}  // namespace engine

namespace game {

// A big coin: the hero's touch pays minCoin to maxCoin - 1 coins straight into the saved
// inventory (kept even if the level is lost), then the coin is gone.
class BigCoinCS final : public engine::Component {
  public:
    int minCoin = 150;
    int maxCoin = 225;
    // The sparkle, spawned from the pool at `point` (may be null).
    const engine::Template* par = nullptr;
    // Where the sparkle plays; the coin itself when null.
    engine::Transform* point = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
