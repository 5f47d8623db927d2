#pragma once

#include "platform/core/component.h"

namespace game {

// On an effect that shakes the hand: the device vibrates once each time the effect shows,
// while vibration is on in the settings.
class ShackParticle final : public engine::Component {
  public:
    ShackParticle() { receivesUpdates_ = false; }

    void OnEnable() override;
};

}  // namespace game
