#pragma once

#include "enemies/enemy_base.h"

namespace game {

// The creeper walks up to the hero and explodes: its attack swells it up, the blast lands on
// the attack's hit event, and when the attack animation ends it vanishes (three coins, a
// counted kill). A hit that does not kill it lights the fuse at once.
class EnemyCreeper final : public EnemyBase {
  public:
    // Hits show no damage text and never push; a surviving creeper starts its swell.
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    // Every state but the attack walks; the attack ends in the explosion.
    bool SetStatus(EnemyStatus status) override;

  private:
    // The end of the swell: gone at once, three coins, a counted kill. Nothing once dead.
    void DieByExploed();
};

}  // namespace game
