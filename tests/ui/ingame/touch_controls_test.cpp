// The on-screen controls feed the named virtual axis and buttons.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "tests/support/test_world.h"
#include "ui/ingame/touch_controls.h"

namespace game {
namespace {

using engine::Input;

class TouchControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::BuildObjects(
            [this] { controls = engine::GameObject::Create("Touch")->AddComponent<TouchControls>(); });
        world.Step();
    }
    // Reference point (y down) to the screen (y up), as a finger would touch it.
    static engine::Vec2 Screen(engine::Vec2 ref) {
        return {ref.x * Input::ScreenWidth() / 1920.0f, (1080 - ref.y) * Input::ScreenHeight() / 1080.0f};
    }
    engine::Vec2 Centre(TouchControls::Control c) const { return controls->centres[static_cast<size_t>(c)]; }

    engine::TestWorld world;
    TouchControls* controls = nullptr;
};

TEST_F(TouchControlsTest, ButtonsHoldTheirNamesWhileTouchedAndAreaReachesBeyondTheDrawing) {
    struct Case {
        TouchControls::Control control;
        const char* button;
    };
    int finger = 0;
    for (const Case c :
         {Case{TouchControls::Control::Jump, "Jump"}, Case{TouchControls::Control::Attack, "Attack"},
          Case{TouchControls::Control::Dash, "Dash"}}) {
        SCOPED_TRACE(c.button);
        // Just outside the drawn circle, inside the touch area.
        const engine::Vec2 p =
            Centre(c.control) + engine::Vec2{0, controls->buttonRadius + controls->touchMargin * 0.8f};
        Input::QueuePointerDown(finger, Screen(p));
        world.Step();  // the controls see the finger and hold the button in the same frame
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        world.Step();
        EXPECT_TRUE(Input::GetButton(c.button));
        Input::QueuePointerUp(finger, Screen(p));
        world.Step(3);
        EXPECT_FALSE(Input::GetButton(c.button));
        ++finger;
    }
    // Far from every control: nothing.
    EXPECT_EQ(controls->HitControl({960, 300}), -1);
}

TEST_F(TouchControlsTest, LeftAndRightFeedTheAxisAtOnceAndTheTurnButtons) {
    Input::QueuePointerDown(0, Screen(Centre(TouchControls::Control::Left)));
    world.Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_TRUE(Input::GetButtonDown("MoveLeft"));
    Input::QueuePointerDown(1, Screen(Centre(TouchControls::Control::Right)));
    world.Step(2);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);  // both held cancel out
    Input::QueuePointerUp(0, Screen(Centre(TouchControls::Control::Left)));
    world.Step(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::QueuePointerUp(1, Screen(Centre(TouchControls::Control::Right)));
    world.Step(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// A tap and a key that land before the same frame are both seen in that frame, and so are
// their releases.
TEST_F(TouchControlsTest, ATapActsInTheSameFrameAsAKey) {
    Input::BindButtonKey("Jump", engine::KeyCode::Space);
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "tap" : "key");
        const engine::Vec2 p = Screen(Centre(TouchControls::Control::Jump));
        touch ? Input::QueuePointerDown(0, p) : Input::QueueKey(engine::KeyCode::Space, true);
        world.Step();
        EXPECT_TRUE(Input::GetButtonDown("Jump"));
        touch ? Input::QueuePointerUp(0, p) : Input::QueueKey(engine::KeyCode::Space, false);
        world.Step();
        EXPECT_TRUE(Input::GetButtonUp("Jump"));
        world.Step();
    }
}

TEST_F(TouchControlsTest, LeavesOtherSourcesAloneAndHidesWhileAGamepadIsUsed) {
    // A script's axis survives untouched controls.
    Input::SetVirtualAxis("Horizontal", 1);
    world.Step(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::SetVirtualAxis("Horizontal", 0);
    // A finger on Jump, then the gamepad takes over: the button is let go and the controls hide.
    Input::QueuePointerDown(0, Screen(Centre(TouchControls::Control::Jump)));
    world.Step(2);
    ASSERT_TRUE(Input::GetButton("Jump"));
    Input::SetGamepadConnected(true);
    Input::QueueGamepadButton(engine::GamepadButton::South, true);
    world.Step(3);
    EXPECT_FALSE(controls->IsShown());
    EXPECT_FALSE(controls->IsHeld(TouchControls::Control::Jump));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

}  // namespace
}  // namespace game
