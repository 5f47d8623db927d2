#pragma once

#include "enemies/enemy_attack.h"

namespace engine {
class Template;
}

namespace game {

// The spider boss's attack: the common attack and cool-down, but each hit event of the attack
// animation spits a bullet from the attack circle along the circle's right direction; the
// circle is only the muzzle.
class SpiderBossAttack final : public EnemyAttack {
  public:
    const engine::Template* bulletPref = nullptr;
    // Bullet speed, units/s.
    float speed = 5;

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;
};

}  // namespace game
