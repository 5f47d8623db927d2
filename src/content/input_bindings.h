#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/key_code.h"

namespace game::content {

// The one table of the game's controls: for each action its keys and gamepad buttons, plus the
// stick that steers. Behaviour classes read only the named buttons and the axis "Horizontal";
// a settings screen remaps an action by editing a copy of the table and applying it.
//
// Left and right feed the axis "Horizontal" (keys and d-pad as -1/0/1, the stick past its dead
// zone as analogue), and the buttons "MoveLeft" and "MoveRight" follow the axis: every source
// gives the turn press when it leaves its dead zone, so A, D, the arrows, the stick, the d-pad
// and the on-screen buttons all turn the hero in the air alike.
class InputBindings final {
  public:
    enum class Action : int32_t { Left, Right, Jump, Attack, Dash, Pause, NextSkin, UseSword, UseBow };
    static constexpr int kActionCount = 9;

    struct Sources {
        std::vector<engine::KeyCode> keys;
        std::vector<engine::GamepadButton> gamepadButtons;
    };

    // The named button the action holds: "MoveLeft", "MoveRight", "Jump", "Attack", "Dash",
    // "Pause", "NextSkin" (only in the hero's test room), "UseSword", "UseBow" (spend a weapon box
    // from the play screen's drawer).
    static std::string_view ButtonName(Action action);
    // The name of the steering axis, "Horizontal".
    static constexpr std::string_view kHorizontal = "Horizontal";

    // The game's own controls (the README's table).
    static InputBindings Defaults();

    Sources& Get(Action action) { return sources[Index(action)]; }
    const Sources& Get(Action action) const { return sources[Index(action)]; }

    // The stick that steers, and the share of its travel that reads as centred.
    engine::GamepadAxis stick = engine::GamepadAxis::LeftX;
    float stickDeadZone = 0.25f;

    // Replaces every binding of the input layer with this table (virtual input stays).
    void Apply() const;

  private:
    static size_t Index(Action action) { return static_cast<size_t>(action); }

    std::array<Sources, kActionCount> sources;
};

// Applies the defaults. Bindings live until Input::Reset, so call this once per run (and again
// after a reset).
void RegisterInputBindings();

}  // namespace game::content
