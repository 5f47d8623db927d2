#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/physics/layer_mask.h"

namespace engine {
class Collider2D;
}

namespace game {

// A fan of parallel rays centred on this object, spaced along its up direction and cast along
// its right direction. Placed under an enemy's display, it turns with the enemy.
class BeamRayCast final : public engine::Component {
  public:
    BeamRayCast() { receivesUpdates_ = false; }

    int amountRaycast = 1;
    // World units between neighbouring rays.
    float space = 0;
    // Length of each ray, world units.
    float distance = 1;
    int layer = engine::LayerMask::kEverything;
    // Colour index of the debug drawing.
    int color = 0;

    // Casts every ray anew; element i is the first collider ray i hit, or null. The array is
    // reused: it holds amountRaycast elements and stays valid until the next call.
    const std::vector<engine::Collider2D*>& ArrayCollider2D();
    // True when any ray hits something.
    bool AnyHit();

    void Awake() override;

  private:
    std::vector<engine::Collider2D*> arrayCollider2D;
};

}  // namespace game
