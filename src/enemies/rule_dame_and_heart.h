#pragma once

#include <cstdint>

#include "enemies/level_info.h"

namespace game {

// The heart, damage and price rules of every fighter: pure functions of one level number, so
// the hero, enemies, bosses and the upgrade screen agree. Header-only so that the player
// library can use it without linking the enemies library (which itself builds on the player).
class RuleDameAndHeart final {
  public:
    RuleDameAndHeart() = delete;

    static constexpr int32_t Heart_Base_Player = 150;
    static constexpr int32_t Dame_Base_Player = 20;
    // Price of the first upgrade; `Coin_Up_Level` below is the step.
    static constexpr int32_t Coin_UP_Level = 300;
    static constexpr int32_t Heart_Up_Level = 15;
    static constexpr int32_t Dame_Up_Level = 2;
    static constexpr int32_t Coin_Up_Level = 20;

    // The hero at upgrade level `level` (the saved LevelPlayer, counted from 0).
    static constexpr LevelInfo GetTotalDameHeartCoinByLevel(int32_t level) {
        return {Heart_Base_Player + Heart_Up_Level * level, Dame_Base_Player + Dame_Up_Level * level,
                Coin_UP_Level + Coin_Up_Level * level};
    }

    // An ordinary enemy in the map of level number `levelMap`; stronger every five maps.
    static constexpr LevelInfo GetHeartDameNormalEnemy(int32_t levelMap) {
        const int32_t tier = Tier(levelMap);
        return {(Heart_Base_Player + 2 * Heart_Up_Level * tier) / 3,
                (Dame_Base_Player + 2 * Dame_Up_Level * tier) / 2, 0};
    }

    // A boss in that map: three times an enemy's heart, twice its damage.
    static constexpr LevelInfo GetHeartDameBoss(int32_t levelMap) {
        const int32_t tier = Tier(levelMap);
        return {((Heart_Base_Player + 2 * Heart_Up_Level * tier) / 3) * 3,
                Dame_Base_Player + 2 * Dame_Up_Level * tier, 0};
    }

  private:
    // Maps 0 to 4 are tier 0, 5 to 9 tier 1, and so on (integer division).
    static constexpr int32_t Tier(int32_t levelMap) { return levelMap / 5; }
};

}  // namespace game
