#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The hero's status; exactly one at a time. DIE and WIN freeze the movers and the attack.
enum class EnumPlayerStatus : int32_t {
    NONE = 0,
    IDLE = 1,
    RUN = 2,
    JUMP = 3,
    JUMPFALL = 4,
    DASH = 5,
    ATTACK1 = 6,
    ATTACK2 = 7,
    ATTACK3 = 8,
    CLIMB = 9,
    DIE = 10,
    GETDAME = 11,
    WIN = 12,
    STUN = 13,
    JUMPBEFOR = 14,
};

// The enumerator's own name ("RUN"); "NONE" for a value outside the enumeration.
std::string_view EnumName(EnumPlayerStatus status);

}  // namespace game
