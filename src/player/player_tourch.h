#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What the hero's contact boxes touch; the ground box wins over the wall box.
enum class PlayerTourch : int32_t { AIR = 0, WALL = 1, GROUND = 2 };

// "AIR", "WALL" or "GROUND".
inline std::string_view EnumName(PlayerTourch touch) {
    switch (touch) {
        case PlayerTourch::WALL:
            return "WALL";
        case PlayerTourch::GROUND:
            return "GROUND";
        case PlayerTourch::AIR:
            break;
    }
    return "AIR";
}

}  // namespace game
