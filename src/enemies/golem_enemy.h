#pragma once

#include "enemies/enemy_base.h"

namespace game {

// The stone golem: attacks from afar with a stone from the ground (GolemAttack) and, while
// striking, takes hits without staggering. Hits never push it.
class GolemEnemy final : public EnemyBase {
  public:
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    // The common death, then the stone marker hides.
    void Die(engine::Object* objMakeDame) override;
};

}  // namespace game
