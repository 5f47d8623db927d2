#pragma once

#include <cstdint>

namespace game {

// Kind of the last jump started; it decides whether one more jump is allowed in the air.
enum class EnumJumpType : int32_t {
    NONE = 0,     // no jump since the record was made
    JUMP_I = 1,   // from the ground or a wall, or the first jump in the air
    JUMP_II = 2,  // the second jump
};

}  // namespace game
