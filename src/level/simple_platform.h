#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace game {

class Player;

// A platform that carries the hero: while the hero's body touches it, the hero moves by the
// platform's own displacement of each frame (all three axes), after every per-frame step.
// The platform sits on the ground layer, so the hero stands, runs and jumps on it as on ground.
class SimplePlatform final : public engine::Component {
  public:
    // The hero riding it; null when none.
    Player* GetRider() const { return player.Get(); }
    // Its movement in the last frame.
    engine::Vec3 distance{0, 0, 0};

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

  private:
    engine::WeakRef<Player> player;
    // Its position at the end of the last frame.
    engine::Vec3 startP{0, 0, 0};
};

}  // namespace game
