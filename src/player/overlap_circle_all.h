#pragma once

#include "platform/core/component.h"
#include "platform/physics/layer_mask.h"

namespace game {

// Describes a circular hit area centred on this object's world position; the attack code runs
// the query. Shared by the hero's four hit areas and every enemy's attack.
class OverlapCircleAll final : public engine::Component {
  public:
    OverlapCircleAll() { receivesUpdates_ = false; }

    // World units.
    float lookRadius = 10;
    int layerMask = engine::LayerMask::kEverything;
};

}  // namespace game
