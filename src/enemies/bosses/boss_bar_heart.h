#pragma once

#include "framework/event_key.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BossBase;

// The boss's heart on the in-game screen: slides in when a boss area opens, follows the boss's
// heart, and is put away at a new level or when the area ends.
class BossBarHeart final : public engine::Component {
  public:
    // The bar's rectangle on the screen (authored).
    engine::RectTransform* rect = nullptr;
    // Anchored position of the bar when shown; off screen it sits at the opposite y.
    engine::Vec2 targetPosition{0, -90};
    // The fill (a horizontally filled image) and the seconds a whole-length change takes.
    engine::Image* curBar = nullptr;
    float timeBar = 0.5f;
    // Seconds of the slide in (out-back ease).
    float timeMove = 2;

    // The boss shown; null outside a boss area.
    BossBase* Boss() const;

    void OnEnable() override;
    void OnDisable() override;

    // Slides the bar in on the boss of the current map (true) or puts it away at once (false).
    void StartActive(bool active);

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    void HalderBossArea(const EventKey::BossArea& e);
    void HalderBossGetDame(const EventKey::BossGetDame& e);
    void Show(float percent);

    engine::TweenHandle tweenMove;
    engine::TweenHandle tweenFill;
    engine::WeakRef<BossBase> boss;
};

}  // namespace game
