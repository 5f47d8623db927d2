#pragma once

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
}

namespace game {

// An interface bar whose fill moves at one speed to the share it is shown: a full-length change
// takes timeBar seconds, a shorter one its share of that.
class BarpercentUI final : public engine::Component {
  public:
    // The filled image (authored).
    engine::Image* curBar = nullptr;
    // Seconds for a change of the whole length (authored).
    float timeBar = 0.5f;

    // Moves the fill to `percent` (0..1; below 0 shows as empty, above 1 as full).
    void Show(float percent);
    void OnDisable() override;

  private:
    engine::TweenHandle tween;
};

}  // namespace game
