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
    // Upgrades have no upper limit: each value stops at the 32-bit bound instead of wrapping.
    static constexpr LevelInfo GetTotalDameHeartCoinByLevel(int32_t level) {
        return {Linear(Heart_Base_Player, Heart_Up_Level, level),
                Linear(Dame_Base_Player, Dame_Up_Level, level), Linear(Coin_UP_Level, Coin_Up_Level, level)};
    }

    // An ordinary enemy in the map of level number `levelMap`; stronger every five maps.
    static constexpr LevelInfo GetHeartDameNormalEnemy(int32_t levelMap) {
        const int32_t tier = Tier(levelMap);
        return {Linear(Heart_Base_Player, 2 * Heart_Up_Level, tier) / 3,
                Linear(Dame_Base_Player, 2 * Dame_Up_Level, tier) / 2, 0};
    }

    // A boss in that map: three times an enemy's heart, twice its damage.
    static constexpr LevelInfo GetHeartDameBoss(int32_t levelMap) {
        const int32_t tier = Tier(levelMap);
        return {(Linear(Heart_Base_Player, 2 * Heart_Up_Level, tier) / 3) * 3,
                Linear(Dame_Base_Player, 2 * Dame_Up_Level, tier), 0};
    }

  private:
    // base + step * n in 64 bits, clamped to the 32-bit range.
    static constexpr int32_t Linear(int32_t base, int32_t step, int32_t n) {
        const int64_t v = int64_t{base} + int64_t{step} * int64_t{n};
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    }

    // Maps 0 to 4 are tier 0, 5 to 9 tier 1, and so on (integer division).
    static constexpr int32_t Tier(int32_t levelMap) { return levelMap / 5; }
};

}  // namespace game
