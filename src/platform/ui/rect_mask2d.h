#pragma once

#include "platform/core/component.h"

namespace engine {

// Clips the drawing of this object's children to its rectangle (its screen bounding box), and
// stops pointers outside it from reaching them. A scrolling list's viewport carries one.
class RectMask2D final : public Component {
  public:
    RectMask2D();
};

}  // namespace engine
