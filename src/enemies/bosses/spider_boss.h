#pragma once

#include <vector>

#include "enemies/bosses/boss_base.h"
#include "platform/core/weak_ref.h"

namespace engine {
class Template;
}

namespace game {

class SpiderLandSp;

// The spider boss: spits bullets at the hero and, every few hits it takes, calls a small spider
// to one side of it. Its death kills every small spider it called that still lives.
class SpiderBoss final : public BossBase {
  public:
    // Distance from the boss at which a called spider appears, units.
    static constexpr float kSpawnDistance = 7;

    // The small spider (a SpiderLandSp template); none come without one.
    const engine::Template* smallSpiderPref = nullptr;
    // Hits per small spider.
    int timeForSpawner = 2;

    int TimeGetAttack() const { return timeGetAttack; }
    // Every small spider it called, in order; entries go null once a spider is destroyed.
    const std::vector<engine::WeakRef<SpiderLandSp>>& LstSmallSpider() const { return lstSmallSpider; }

    void Awake() override;
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    void Die(engine::Object* objMakeDame) override;

  private:
    void CallSmallSpider();

    int timeGetAttack = 0;
    std::vector<engine::WeakRef<SpiderLandSp>> lstSmallSpider;
};

}  // namespace game
