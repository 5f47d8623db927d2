#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

// On an object that travels a track: knocks the hero down with a fifth of the full heart.
// The hero is found from the touching collider's parent upwards.
class MoveObjDame final : public engine::Component {
  public:
    MoveObjDame() { receivesUpdates_ = false; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
