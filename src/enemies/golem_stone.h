#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace game {

class ObjectMakeDame;

// The marker a stone golem puts under the hero: its stone waits `hight` below it and, when
// raised, bursts up to the marker and knocks down the hero it touches.
class GolemStone final : public engine::Component {
  public:
    GolemStone() { receivesUpdates_ = false; }

    // Seconds the stone takes to rise.
    static constexpr float kRiseSeconds = 0.5f;

    // The part that rises and hurts (a child of this object).
    ObjectMakeDame* stone = nullptr;
    // How deep below the marker the stone waits, world units.
    float hight = 1.2f;

    // Raises the stone (exponential ease-out); it hurts by `dame` while it rises and stands.
    void Active(int32_t dame);

    // The stone goes back down and hides.
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenHandle tween;
};

}  // namespace game
