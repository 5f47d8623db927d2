#pragma once

#include "framework/event_key.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

// The zoom slider panel of the game frame: sets the camera's zoom, and slides out of view while
// the hero is in a boss area.
class RoomSetting final : public engine::Component {
  public:
    // Authored: the slider (range 0..1) and the panel.
    engine::Slider* slider = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    // Slide speed, anchored units per second.
    float speed = 200;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Slides the panel to its place (true) or as far below (false).
    void StartActive(bool active);

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    void HalderBossArea(const EventKey::BossArea& e);

    engine::TweenHandle tweenMove;
    engine::Vec2 orginPosition;
    int sliderListener = -1;
};

}  // namespace game
