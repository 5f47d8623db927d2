/*
 * Numbers the weapons explicitly, swords from 1 to 4 and bows from 11 to 14.
 */
#pragma once

#include <cstdint>

namespace game {

enum class WeaponID : int32_t {
    NONE = 0,
    SWORD_NORMAL = 1,
    SWORD_GOOD = 2,
    SWORD_VIP = 3,
    SWORD_LEGAND = 4,
    BOW_NORMAL = 11,
    BOW_GOOD = 12,
    BOW_VIP = 13,
    BOW_LEGAND = 14,
};

}  // namespace game
