#pragma once

#include "enemies/enemy_base.h"

namespace engine {
class Template;
}

namespace game {

// The big land spider: an ordinary enemy that bursts into `amount` small spiders when it dies.
class SpiderLand final : public EnemyBase {
  public:
    // The small spider (a SpiderLandSp template); none spawn without one.
    const engine::Template* smallSpiderPref = nullptr;
    // Half-width of the spread of the small spiders, world units.
    float x = 1.5f;
    // Kept with the authored data; not read.
    float y = 0;
    // Small spiders at death.
    int amount = 3;

    // Dies as if killed by nothing.
    void TestDie() { Die(nullptr); }

  protected:
    // Death animation, three coins and a counted kill, then the small spiders 2 units up and
    // within ±x. No push: the body stays where it fell.
    void Die(engine::Object* objMakeDame) override;
};

}  // namespace game
