#pragma once

#include "platform/core/component.h"

namespace engine {
class Image;
}

namespace game {

// The launch screen's progress bar: half of it fills as the managers come up, the other half as
// the minimum time runs, so it is full exactly when "Home" is requested.
class LoadingBar final : public engine::Component {
  public:
    // A filled image (authored).
    engine::Image* fill = nullptr;

    // 0..1.
    static float Progress();

    void Start() override;
    void Update() override;
};

}  // namespace game
