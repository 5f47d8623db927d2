#pragma once

#include "enemies/enemy_attack.h"

namespace engine {
class Template;
}

namespace game {

// The creeper's blast: on the hit event of its swell, an explosion effect and a stunning,
// knock-down hit on the hero inside the attack circle. A dead creeper does not blow up.
class EnemyCreeperAttack final : public EnemyAttack {
  public:
    // The explosion (a pooled particle effect); may be null.
    const engine::Template* effectPref = nullptr;

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;
};

}  // namespace game
