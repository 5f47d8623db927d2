#pragma once

#include "enemies/bosses/boss_base.h"

namespace game {

class WarriorAttack;

// The warrior boss: leaps at the hero and fires bullet pairs along the ground when it lands. A
// warrior in mid-leap or firing takes hits without staggering.
class Warrior final : public BossBase {
  public:
    WarriorAttack* Attack() const;

    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    void Die(engine::Object* objMakeDame) override;
};

}  // namespace game
