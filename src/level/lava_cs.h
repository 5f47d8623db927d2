#pragma once

#include "platform/core/component.h"

namespace game {

// Lava: a body whose own object is the hero that touches it loses its whole heart (a plain
// hit, so the usual death: a life item or the revive screen).
class LavaCS final : public engine::Component {
  public:
    LavaCS() { receivesUpdates_ = false; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
