#pragma once

#include "enemies/enemy_attack.h"

namespace game {

class GolemStone;

// The stone golem's strike from afar: when it starts, the stone marker goes under the hero's
// feet (level with the golem); on the hit event the stone bursts up there. No melee hit.
class GolemAttack final : public EnemyAttack {
  public:
    GolemStone* golemStone = nullptr;

    void Attack(Callback callback) override;
    // Hides the stone marker (the golem died).
    void GolemDie();

    void Start() override;

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;
};

}  // namespace game
