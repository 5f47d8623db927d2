#include "content/input_bindings.h"

#include "platform/input/input.h"

namespace game::content {

namespace {
// Share of the stick's travel that reads as centred (worn sticks rest a little off).
constexpr float kStickDeadZone = 0.25f;
}  // namespace

void RegisterInputBindings() {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::Input;
    using engine::KeyCode;

    // Keys give exactly -1, 0 or 1, with no smoothing.
    Input::BindAxisKeys("Horizontal", KeyCode::Left, KeyCode::Right);
    Input::BindAxisKeys("Horizontal", KeyCode::A, KeyCode::D);
    Input::BindAxisGamepad("Horizontal", GamepadAxis::LeftX, kStickDeadZone);
    Input::BindAxisGamepadButtons("Horizontal", GamepadButton::DpadLeft, GamepadButton::DpadRight);

    Input::BindButtonGamepad("MoveLeft", GamepadButton::DpadLeft);
    Input::BindButtonGamepad("MoveRight", GamepadButton::DpadRight);
    Input::BindButtonGamepad("Jump", GamepadButton::South);
    Input::BindButtonGamepad("Attack", GamepadButton::West);
    Input::BindButtonGamepad("Dash", GamepadButton::East);
    Input::BindButtonGamepad("Dash", GamepadButton::RightShoulder);
}

}  // namespace game::content
