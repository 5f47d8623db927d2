#pragma once

#include <string>

#include "platform/input/gamepad_button.h"
#include "platform/input/key_code.h"

namespace game {

// What the controls screen edits: a table of actions (rows), each with key slots and pad-button
// slots. The game's content implements it over its bindings table; every change applies to the
// input layer and is stored at once.
class ControlsModel {
  public:
    virtual ~ControlsModel() = default;

    // Re-reads the table (the screen is shown again).
    virtual void Reload() = 0;
    virtual int RowCount() const = 0;
    // The action's caption ("JUMP").
    virtual std::string Caption(int row) const = 0;
    // The source in a slot; None / GamepadButton::Count when empty.
    virtual engine::KeyCode Key(int row, int slot) const = 0;
    virtual engine::GamepadButton Gamepad(int row, int slot) const = 0;
    // Binds, applies and stores; the note to show the player when another binding moved (a
    // swap), else empty.
    virtual std::string BindKey(int row, int slot, engine::KeyCode key) = 0;
    virtual std::string BindGamepad(int row, int slot, engine::GamepadButton button) = 0;
    // Back to the game's own controls, applied and stored.
    virtual void ResetToDefaults() = 0;
};

}  // namespace game
