#pragma once

#include "enemies/bosses/boss_base.h"

namespace game {

class GhastAttack;

// The ghast: a flying boss that glides over its arena dropping bullets and spits volleys at the
// hero from the walls. It decides as soon as it sees the hero, presentation or not, and a hit
// staggers it only while it is neither gliding nor spitting.
class GhastBoss final : public BossBase {
  public:
    GhastAttack* Attack() const;

    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    void Update() override;
};

}  // namespace game
