/*
 * Maps each status to the text of its enumerator, as the hero trace writes it. The views point at
 * string literals, so they stay valid for the whole run and callers need not copy them.
 */
#include "player/enum_player_status.h"

namespace game {

std::string_view EnumName(EnumPlayerStatus status) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added status that has no name here.
    switch (status) {
        case EnumPlayerStatus::NONE:
            return "NONE";
        case EnumPlayerStatus::IDLE:
            return "IDLE";
        case EnumPlayerStatus::RUN:
            return "RUN";
        case EnumPlayerStatus::JUMP:
            return "JUMP";
        case EnumPlayerStatus::JUMPFALL:
            return "JUMPFALL";
        case EnumPlayerStatus::DASH:
            return "DASH";
        case EnumPlayerStatus::ATTACK1:
            return "ATTACK1";
        case EnumPlayerStatus::ATTACK2:
            return "ATTACK2";
        case EnumPlayerStatus::ATTACK3:
            return "ATTACK3";
        case EnumPlayerStatus::CLIMB:
            return "CLIMB";
        case EnumPlayerStatus::DIE:
            return "DIE";
        case EnumPlayerStatus::GETDAME:
            return "GETDAME";
        case EnumPlayerStatus::WIN:
            return "WIN";
        case EnumPlayerStatus::STUN:
            return "STUN";
        case EnumPlayerStatus::JUMPBEFOR:
            return "JUMPBEFOR";
    }
    return "NONE";
}

}  // namespace game
