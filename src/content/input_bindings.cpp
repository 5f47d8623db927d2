#include "content/input_bindings.h"

#include <algorithm>

#include "platform/input/input.h"

namespace game::content {

namespace {
constexpr std::array<std::string_view, InputBindings::kActionCount> kButtonNames{
    "MoveLeft", "MoveRight", "Jump", "Attack", "Dash", "Pause", "NextSkin", "UseSword", "UseBow"};

template <class T>
T At(const std::vector<T>& list, size_t i, T none) {
    return i < list.size() ? list[i] : none;
}
}  // namespace

std::string_view InputBindings::ButtonName(Action action) {
    const auto i = static_cast<size_t>(action);
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

InputBindings InputBindings::Defaults() {
    using engine::GamepadButton;
    using engine::KeyCode;
    InputBindings b;
    b.Get(Action::Left) = {{KeyCode::Left, KeyCode::A}, {GamepadButton::DpadLeft}};
    b.Get(Action::Right) = {{KeyCode::Right, KeyCode::D}, {GamepadButton::DpadRight}};
    b.Get(Action::Jump) = {{KeyCode::Space}, {GamepadButton::South}};
    b.Get(Action::Attack) = {{KeyCode::C}, {GamepadButton::West}};
    b.Get(Action::Dash) = {{KeyCode::X}, {GamepadButton::East, GamepadButton::RightShoulder}};
    b.Get(Action::Pause) = {{KeyCode::Escape}, {GamepadButton::Start}};
    b.Get(Action::NextSkin) = {{KeyCode::Tab}, {}};
    b.Get(Action::UseSword) = {{KeyCode::Alpha1}, {GamepadButton::LeftShoulder}};
    b.Get(Action::UseBow) = {{KeyCode::Alpha2}, {GamepadButton::North}};
    return b;
}

void InputBindings::Apply() const {
    using engine::Input;
    Input::ClearBindings();

    // Steering: the i-th left source pairs with the i-th right one (both held read 0); a source
    // without a partner pairs with nothing.
    const Sources& left = Get(Action::Left);
    const Sources& right = Get(Action::Right);
    for (size_t i = 0; i < std::max(left.keys.size(), right.keys.size()); ++i) {
        Input::BindAxisKeys(kHorizontal, At(left.keys, i, engine::KeyCode::None),
                            At(right.keys, i, engine::KeyCode::None));
    }
    for (size_t i = 0; i < std::max(left.gamepadButtons.size(), right.gamepadButtons.size()); ++i) {
        Input::BindAxisGamepadButtons(kHorizontal, At(left.gamepadButtons, i, engine::GamepadButton::Count),
                                      At(right.gamepadButtons, i, engine::GamepadButton::Count));
    }
    Input::BindAxisGamepad(kHorizontal, stick, stickDeadZone);
    Input::BindButtonAxis(ButtonName(Action::Left), kHorizontal, -1);
    Input::BindButtonAxis(ButtonName(Action::Right), kHorizontal, 1);

    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        if (action == Action::Left || action == Action::Right) continue;
        for (engine::KeyCode k : Get(action).keys)
            Input::BindButtonKey(ButtonName(action), k);
        for (engine::GamepadButton g : Get(action).gamepadButtons)
            Input::BindButtonGamepad(ButtonName(action), g);
    }
}

void RegisterInputBindings() {
    InputBindings::Defaults().Apply();
}

}  // namespace game::content
