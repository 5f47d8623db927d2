#pragma once

#include <cstdint>

namespace engine {

// Analog inputs of a standard gamepad. Sticks give -1..1 with right and up positive; triggers 0..1.
enum class GamepadAxis : int32_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count  // number of axes, not an axis
};

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

}  // namespace engine
