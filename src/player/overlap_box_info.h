#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"

namespace engine {
class Collider2D;
}

namespace game {

// A box sensor centred on this object's world position, asked on demand (no body, no contacts).
class OverlapBoxInfo final : public engine::Component {
  public:
    engine::Vec2 size{1, 1};  // world units
    float angle = 0;          // degrees, counter-clockwise
    int layerMask = engine::LayerMask::kEverything;

    // The first collider on `layerMask` overlapping the box now, or null.
    engine::Collider2D* Overlap() const;
};

}  // namespace game
