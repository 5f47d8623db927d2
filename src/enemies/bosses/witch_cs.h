#pragma once

#include "enemies/bosses/boss_base.h"

namespace engine {
class GameObject;
}

namespace game {

class WitchAttack;

// The witch boss: blinks between fixed points of her arena, sweeps the hero's floor with her
// beam and ends each series with a row of bullets from the centre. Only while exhausted (or not
// attacking) do hits stagger her. Her death shows a hidden piece of the arena's ground.
class WitchCS final : public BossBase {
  public:
    // Ground of the arena hidden until she dies; may be null. A sibling under the same level
    // map, so it lives as long as she does.
    engine::GameObject* land = nullptr;

    WitchAttack* Attack() const;

    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    // The boss's first frame, and `land` hidden.
    void Start() override;
};

}  // namespace game
