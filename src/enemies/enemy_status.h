#pragma once

#include <cstdint>

namespace game {

// State of an enemy's state machine. WIN is defined for bosses; the common machine never enters it.
enum class EnemyStatus : int32_t {
    NONE = 0,
    IDLE = 1,
    MOVE = 2,
    DETECH = 3,
    ATTACK = 4,
    GET_DAME = 5,
    DIE = 6,
    WIN = 7
};

}  // namespace game
