#pragma once

#include <cstdint>

namespace engine {

// Buttons of a standard gamepad, by position (South is A on an Xbox pad, Cross on a PlayStation one).
enum class GamepadButton : int32_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    Guide,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count  // number of buttons, not a button
};

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

}  // namespace engine
