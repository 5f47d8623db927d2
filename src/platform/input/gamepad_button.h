#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// Whose labels a pad's buttons carry, for prompts.
enum class GamepadStyle : int32_t { Xbox, PlayStation, Nintendo };

// Canonical name of a button ("South", "DpadLeft"); "None" for Count or a value out of range.
std::string_view GamepadButtonName(GamepadButton button);
// Button for a canonical name (case-insensitive); nothing for an unknown name.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
// What the button is printed as on a pad of that style ("A", "Cross", "RB"); "-" for none.
std::string_view GamepadButtonLabel(GamepadButton button, GamepadStyle style = GamepadStyle::Xbox);

}  // namespace engine
