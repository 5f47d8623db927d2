#pragma once

#include "enemies/enemy_base.h"

namespace game {

// The small spider: a weak ordinary enemy (half an enemy's heart and damage) that a land
// spider bursts into. It drops one coin and is never counted as a kill, so it never keeps the
// door shut. Taken from the pool outside any map, it keeps the values of its template.
class SpiderLandSp final : public EnemyBase {
  public:
    // Seconds of real time MakeEnemyDelay holds the spider still.
    float timeDelay = 2;

    // Half the heart and damage of an ordinary enemy when built inside a level map.
    void Awake() override;
    // Switches this behaviour off for timeDelay seconds of real time; a new call restarts it.
    void MakeEnemyDelay();

  protected:
    // A spider reused from a pool comes back whole, and its behaviour back on.
    void OnEnable() override;
    // The common death without the kill count or the death sound, and one coin.
    void Die(engine::Object* objMakeDame) override;
    void OnDisable() override;

  private:
    engine::TweenHandle tweenDisable;
};

}  // namespace game
