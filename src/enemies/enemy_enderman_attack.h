#pragma once

#include "enemies/enemy_attack.h"
#include "platform/core/math.h"

namespace game {

class LaserBase;

// The enderman's attack: aims level with itself at where the hero stands when the attack
// starts, and on the hit event fires its beam there until the attack animation ends. The beam
// also goes off the moment the attack is cut short (a hit, death) or this component is disabled.
class EnemyEndermanAttack final : public EnemyAttack {
  public:
    LaserBase* laser = nullptr;
    // World point the beam aims at.
    engine::Vec3 pointTarget;

    // The base set-up, then the beam off.
    void Awake() override;
    void Attack(Callback callback) override;
    void OnDisable() override;

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;

  private:
    // The attack this beam belongs to still plays: the enemy is attacking, alive, and its
    // track 0 holds the entry the attack started.
    bool StillAttacking() const;

    const engine::TrackEntry* attackEntry = nullptr;
};

}  // namespace game
