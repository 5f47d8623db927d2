// The one table of controls: every action's keys and pad buttons reach its named button, and a
// remapped table replaces the old sources.
#include <gtest/gtest.h>

#include <functional>

#include "content/input_bindings.h"
#include "platform/input/input.h"

namespace game::content {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using Action = InputBindings::Action;

class InputBindingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // Presses and releases one source; true when the action's button went down.
    static bool Presses(Action a, const std::function<void(bool)>& source) {
        source(true);
        Input::BeginFrame();
        const bool down = Input::GetButtonDown(InputBindings::ButtonName(a));
        source(false);
        Input::BeginFrame();
        Input::BeginFrame();
        return down;
    }
    static bool Key(Action a, KeyCode k) {
        return Presses(a, [k](bool d) { Input::QueueKey(k, d); });
    }
    static bool Pad(Action a, GamepadButton b) {
        return Presses(a, [b](bool d) { Input::QueueGamepadButton(b, d); });
    }
};

TEST_F(InputBindingsTest, EveryDefaultSourceReachesItsAction) {
    const InputBindings table = InputBindings::Defaults();
    table.Apply();
    for (int i = 0; i < InputBindings::kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        SCOPED_TRACE(InputBindings::ButtonName(a));
        ASSERT_FALSE(table.Get(a).keys.empty());
        for (KeyCode k : table.Get(a).keys)
            EXPECT_TRUE(Key(a, k)) << engine::KeyName(k);
        for (GamepadButton b : table.Get(a).gamepadButtons)
            EXPECT_TRUE(Pad(a, b)) << static_cast<int>(b);
    }
    // Left and right steer too.
    Input::QueueKey(KeyCode::A, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis(InputBindings::kHorizontal), -1);
}

TEST_F(InputBindingsTest, ARemappedTableReplacesTheOldSources) {
    InputBindings table = InputBindings::Defaults();
    table.Get(Action::Jump).keys = {KeyCode::W};
    table.Get(Action::Left).keys = {KeyCode::J};
    table.Get(Action::Right).keys = {KeyCode::L, KeyCode::Right};  // one without a partner
    table.Apply();
    EXPECT_TRUE(Key(Action::Jump, KeyCode::W));
    EXPECT_FALSE(Key(Action::Jump, KeyCode::Space));
    EXPECT_TRUE(Key(Action::Left, KeyCode::J));
    EXPECT_FALSE(Key(Action::Left, KeyCode::A));
    EXPECT_FALSE(Key(Action::Left, KeyCode::Left));
    EXPECT_TRUE(Key(Action::Right, KeyCode::Right));
    EXPECT_TRUE(Pad(Action::Jump, GamepadButton::South));  // untouched entries stay
}

}  // namespace
}  // namespace game::content
