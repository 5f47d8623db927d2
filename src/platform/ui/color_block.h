#pragma once

#include "platform/core/math.h"

namespace engine {

// Tints a widget's target graphic takes in each state (multiplied into its colour).
struct ColorBlock {
    Color normalColor = Color::White();
    // Under the mouse cursor, not pressed.
    Color highlightedColor = Color::FromRGBA8(255, 244, 214);
    Color pressedColor = Color::FromRGBA8(200, 200, 200);
    // Holding the keyboard and gamepad focus.
    Color selectedColor = Color::FromRGBA8(255, 236, 190);
    Color disabledColor = Color::FromRGBA8(200, 200, 200, 128);
    // Multiplies the state colour (brightens above 1).
    float colorMultiplier = 1;
};

}  // namespace engine
