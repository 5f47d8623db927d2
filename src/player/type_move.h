#pragma once

#include <cstdint>

namespace game {

// Kind of the hero's timed horizontal move.
enum class TypeMove : int32_t {
    NONE = 0,    // no timed move
    NORMAL = 1,  // a plain move or turn; its timer has no further effect
    DASH = 2,    // a dash is running
};

}  // namespace game
