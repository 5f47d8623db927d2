#pragma once

#include "enemies/bosses/boss_base.h"

namespace game {

class DragonAttack;

// The dragon boss: once it first attacks it never stops charging from wall to wall, breathing
// fire, dazed at each wall. A charging dragon takes hits without staggering.
class Dragon final : public BossBase {
  public:
    DragonAttack* Attack() const;

    void GetDame(int32_t dame, engine::Object* objMakeDame) override;
};

}  // namespace game
