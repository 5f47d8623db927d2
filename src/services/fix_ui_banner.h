#pragma once

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace game {

// Keeps its full-screen interface rectangle clear of the banner: the rectangle's lower anchor
// rises by the banner's height and the screen scaler's reference height grows by as much, so
// the interface keeps its size in the space left. Checked at once and every 3 seconds.
class FixUIBanner final : public engine::Component {
  public:
    engine::CanvasScaler* canvasScaler = nullptr;  // may be null
    engine::RectTransform* rectTransform = nullptr;
    float bannerHeightOnTop = 0;     // pixels, as last applied
    float bannerHeightOnBottom = 0;  // pixels, as last applied
    engine::Vec2 defaultReferenceResolution{1920, 1080};
    // Seconds of game time between checks.
    float interval = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One check: applies the banner's current height when it changed.
    void Fix();

  private:
    engine::Coroutine FixLoop();

    engine::CoroutineHandle loop;
};

}  // namespace game
