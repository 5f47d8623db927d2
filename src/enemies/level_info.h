#pragma once

#include <cstdint>

namespace game {

// Heart, damage and upgrade price that a rule gives one fighter; a plain value.
struct LevelInfo {
    int32_t Heart = 0;   // full heart (hit points)
    int32_t Damage = 0;  // damage dealt by one hit
    int32_t Coin = 0;    // price of the next player upgrade; 0 for enemies and bosses

    constexpr bool operator==(const LevelInfo&) const = default;
};

}  // namespace game
