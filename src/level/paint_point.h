#pragma once

#include "platform/core/component.h"

namespace game {

// A marker point of a map (the far end of a track, a spot a designer wants to see): previews
// draw it as a circle of `radios` units in the colour numbered `index`. It does nothing in play.
class PaintPoint final : public engine::Component {
  public:
    PaintPoint() { receivesUpdates_ = false; }

    int index = 0;
    float radios = 0.5f;
};

}  // namespace game
