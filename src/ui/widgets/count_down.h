#pragma once

#include <chrono>
#include <functional>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Text;
}

namespace game {

// A clock counting a span of time down to zero as "HH : MM : SS", then calling back.
class CountDown final : public engine::Component {
  public:
    engine::Text* txt_Text = nullptr;

    // Counts `time` (whole seconds of it) down over as many seconds of game time; `callBack`
    // (may be null) runs at zero.
    void Show(std::chrono::seconds time, std::function<void()> callBack);
    void OnDisable() override;

  private:
    void ShowSeconds(int seconds);

    std::function<void()> callBack;
    engine::TweenHandle tween;
};

}  // namespace game
