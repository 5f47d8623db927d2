#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

// A thing that knocks the hero down with `damage` on touch: a laser's beam, a golem's stone.
class ObjectMakeDame final : public engine::Component {
  public:
    ObjectMakeDame() { receivesUpdates_ = false; }

    int32_t damage = 0;

    void SetDame(int32_t dame);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
