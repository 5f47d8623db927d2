#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// A horizontal direction; the value is the sign of the x axis.
enum class DirHorizontal : int32_t { LEFT = -1, NONE = 0, RIGHT = 1 };

// "LEFT", "NONE" or "RIGHT".
inline std::string_view EnumName(DirHorizontal dir) {
    switch (dir) {
        case DirHorizontal::LEFT:
            return "LEFT";
        case DirHorizontal::RIGHT:
            return "RIGHT";
        case DirHorizontal::NONE:
            break;
    }
    return "NONE";
}

}  // namespace game
