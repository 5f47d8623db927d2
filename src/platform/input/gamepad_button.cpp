#include "platform/input/gamepad_button.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Canonical names by position, one per button in enum order.
constexpr std::array<std::string_view, kGamepadButtonCount> kNames = {
    "South", "East",      "West",       "North",  "LeftShoulder", "RightShoulder", "Back",     "Start",
    "Guide", "LeftStick", "RightStick", "DpadUp", "DpadDown",     "DpadLeft",      "DpadRight"};

// What the button is printed as on an Xbox-style pad, the layout SDL's mappings follow.
constexpr std::array<std::string_view, kGamepadButtonCount> kXboxLabels = {
    "A",     "B",  "X",  "Y",    "LB",     "RB",     "View",   "Menu",
    "Guide", "LS", "RS", "D-Up", "D-Down", "D-Left", "D-Right"};

// The same on a PlayStation pad.
constexpr std::array<std::string_view, kGamepadButtonCount> kPlayStationLabels = {
    "Cross", "Circle", "Square", "Triangle", "L1",     "R1",     "Share",  "Options",
    "PS",    "L3",     "R3",     "D-Up",     "D-Down", "D-Left", "D-Right"};

// The same on a Nintendo pad (SDL reports its buttons by position, so south is B).
constexpr std::array<std::string_view, kGamepadButtonCount> kNintendoLabels = {
    "B", "A", "Y", "X", "L", "R", "-", "+", "Home", "LS", "RS", "D-Up", "D-Down", "D-Left", "D-Right"};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
    const auto i = static_cast<size_t>(button);
    return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (SameName(kNames[i], name)) return static_cast<GamepadButton>(i);
    }
    return std::nullopt;
}

std::string_view GamepadButtonLabel(GamepadButton button, GamepadStyle style) {
    const auto i = static_cast<size_t>(button);
    if (i >= kNames.size()) return "-";
    switch (style) {
        case GamepadStyle::PlayStation:
            return kPlayStationLabels[i];
        case GamepadStyle::Nintendo:
            return kNintendoLabels[i];
        default:
            return kXboxLabels[i];
    }
}

}  // namespace engine
