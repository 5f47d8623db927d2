#pragma once

#include <cstdint>

namespace game {

// SORT is melee (a sword), LONG is ranged (a bow).
enum class TypeWeapon : int32_t { NONE = 0, SORT = 1, LONG = 2 };

}  // namespace game
