#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

// Death spikes: touching them takes the hero's whole heart as a stunning hit, so the death
// opens the revive screen whatever life items are held. The hit lands even during the
// protection a recent stun gives, which would otherwise let the hero walk through them.
class SpikeDieCS final : public engine::Component {
  public:
    SpikeDieCS() { receivesUpdates_ = false; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
