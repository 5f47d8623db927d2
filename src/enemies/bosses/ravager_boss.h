#pragma once

#include "enemies/bosses/boss_base.h"

namespace game {

class RavagerAttack;

// The ravager: a heavy boss that charges wall to wall. Hits never stagger it: they only bleed.
class RavagerBoss final : public BossBase {
  public:
    RavagerAttack* Attack() const;

    void GetDame(int32_t dame, engine::Object* objMakeDame) override;
};

}  // namespace game
