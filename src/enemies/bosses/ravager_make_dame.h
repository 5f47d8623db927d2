#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

class RavagerAttack;
class RavagerBoss;

// The ravager's body as a weapon: a trigger over it knocks the hero down on every physics step
// the hero stays inside while the ravager charges or strikes. A dying ravager hurts no one.
class RavagerMakeDame final : public engine::Component {
  public:
    RavagerAttack* ravagerAttack = nullptr;
    RavagerBoss* ranvagerBoss = nullptr;

    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace game
