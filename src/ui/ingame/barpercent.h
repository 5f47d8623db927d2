#pragma once

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Transform;
}

namespace game {

// A bar in the world drawn by scaling its transform along x: a change of the whole length takes
// timeBar seconds, a shorter one its share of that.
class Barpercent final : public engine::Component {
  public:
    // The transform scaled along x (authored).
    engine::Transform* curBar = nullptr;
    // Seconds for a change of the whole length (authored).
    float timeBar = 0.5f;

    // The bar at full scale.
    void Init();
    // Scales the bar's x to `percent` (0..1).
    void UpdateHeart(float percent);
    void OnDisable() override;

  private:
    engine::TweenHandle tween;
};

}  // namespace game
