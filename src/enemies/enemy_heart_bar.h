#pragma once

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace game {

// The small heart bar over an enemy: hidden until a hit, then the fill slides to the new share
// of heart and the bar hides again.
class EnemyHeartBar : public engine::Component {
  public:
    EnemyHeartBar() { receivesUpdates_ = false; }

    // Seconds the fill takes to cross the whole bar.
    static constexpr float TIME_BAR = 0.5f;

    // The bar object, shown while the fill moves; may be null.
    engine::GameObject* display = nullptr;
    // The fill's pivot: its x scale is the share of heart (1 = full); may be null.
    engine::Transform* curHeart = nullptr;

    // Hides the bar and fills it.
    virtual void Init();
    // Shows the bar and slides the fill from where it is to `percent` (0..1) over
    // |change| x TIME_BAR seconds of real time, then hides the bar.
    virtual void UpdateHeart(float percent);

    void OnDisable() override;

  protected:
    engine::TweenHandle tween;
};

}  // namespace game
