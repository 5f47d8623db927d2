#pragma once

#include <array>
#include <cstdint>
#include <string>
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
    // The defaults with the player's own keys and buttons from the preference store over them;
    // an action whose stored entry is damaged keeps its defaults (logged).
    static InputBindings Stored();
    // Writes the keys and the pad buttons to the preference store (and saves it).
    void Store() const;
    // Preference keys of the player's keys and pad buttons (BindingText form, sources by name).
    static constexpr const char* kKeysPref = "BINDINGS_KEYS";
    static constexpr const char* kGamepadPref = "BINDINGS_PAD";

    // Keys and pad buttons the controls screen offers per action; a slot may be empty (None,
    // GamepadButton::Count).
    static constexpr size_t kSlots = 2;
    // What a rebinding did: the source moved from `other` (its slot `otherSlot` now holds what
    // the rebound slot held before, or nothing) when `swapped`.
    struct Rebound {
        bool swapped = false;
        Action other = Action::Left;
        size_t otherSlot = 0;
        // True when the swap left `other` with no key (or no pad button) at all.
        bool otherEmpty = false;
    };
    // Puts `key` in the action's slot (below kSlots). A key another action (or another slot of
    // this one) holds moves: the two swap.
    Rebound BindKey(Action action, size_t slot, engine::KeyCode key);
    // The same for a pad button.
    Rebound BindGamepad(Action action, size_t slot, engine::GamepadButton button);
    // The source in a slot; None or GamepadButton::Count when the slot is empty.
    engine::KeyCode KeyAt(Action action, size_t slot) const;
    engine::GamepadButton GamepadAt(Action action, size_t slot) const;

    // The tables as text and back; Read* return false (and keep the action as it was) for an
    // entry naming an unknown source, and false for malformed text.
    std::string KeysText() const;
    std::string GamepadText() const;
    bool ReadKeys(std::string_view text);
    bool ReadGamepad(std::string_view text);

    // The caption the controls screen shows for the action ("JUMP").
    static std::string_view Caption(Action action);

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

// Applies the stored bindings (the defaults on a fresh data folder). Bindings live until
// Input::Reset, so call this once per run, after the data folder is set (and again after a reset).
void RegisterInputBindings();

}  // namespace game::content
