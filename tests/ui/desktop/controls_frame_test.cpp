/*
 * Drives the controls screen as a player would, by choosing cells, pressing keys and pad buttons
 * and letting time pass, then reads its labels, focus and stored bindings. Choosing a cell starts
 * a capture; the next new press is bound to it, while Escape, Back, a click or the timeout ends
 * the capture without binding. Input is queued and takes effect on a world step, so the helpers
 * step after each event. The fixture builds the screen from its template and shows it by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/controls_templates.h"
#include "content/input_bindings.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/test_world.h"
#include "ui/desktop/controls_frame.h"
#include "ui/widgets/ui_kit.h"

namespace game {
namespace {

using content::InputBindings;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using Action = InputBindings::Action;

// Rows of the screen, top to bottom, and its columns.
constexpr int kJump = 2, kAttack = 3;
// Columns 0 and 1 are an action's two keys, 2 and 3 its two pad buttons, so column 2 shows pad
// slot 0.
constexpr int kKey1 = 0, kPad1 = 2;

// The authored screen on a canvas, shown, over the game's stored bindings.
class ControlsFrameFixture : public ::testing::Test {
  protected:
    // Bindings and templates have to be registered before the screen is looked up and built from
    // them.
    void SetUp() override {
        content::RegisterInputBindings();
        content::RegisterControlsTemplates();
        engine::BuildObjects([&] {
            engine::RectTransform* canvas = UiKit::Canvas("Interface", 0);
            const engine::Template* t = engine::Templates::Find(std::string(ControlsFrame::kFrameName));
            ASSERT_NE(t, nullptr);
            frame = engine::Instantiate(*t, canvas->transform())->GetComponent<ControlsFrame>();
        });
        // The ASSERT inside the lambda leaves only the lambda, so a missing template is stopped
        // here, before frame is used.
        ASSERT_NE(frame, nullptr);
        frame->OnShow(nullptr, true);
        world.Step();
    }

    std::string Label(int row, int column) const {
        return frame->rows[static_cast<size_t>(row)].labels[static_cast<size_t>(column)]->text;
    }
    // Fires the cell's click directly, so no key, pad or pointer press is queued that the capture
    // could take as its answer.
    void Choose(int row, int column) {
        frame->rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)]->onClick.Invoke();
        world.Step();
    }
    // A full tap: one frame with the key down, one with it up.
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        world.Step();
        Input::QueueKey(key, false);
        world.Step();
    }
    // Sends only one edge, so a test can hold a button across several frames.
    void Pad(GamepadButton button, bool down) {
        Input::QueueGamepadButton(button, down);
        world.Step();
    }
    bool Open() const { return frame->gameObject()->activeSelf(); }

    engine::TestWorld world;
    ControlsFrame* frame = nullptr;
};

TEST_F(ControlsFrameFixture, APressedKeyIsBoundSwappedAndStoredWhileEscapeOnlyCancels) {
    ASSERT_EQ(Label(kJump, kKey1), "Space");
    Choose(kJump, kKey1);
    EXPECT_TRUE(frame->IsCapturing());
    EXPECT_EQ(Label(kJump, kKey1), "...");
    EXPECT_TRUE(frame->captureOverlay->activeSelf());

    Key(KeyCode::C);  // attack's key
    EXPECT_FALSE(frame->IsCapturing());
    EXPECT_EQ(Label(kJump, kKey1), "C");
    EXPECT_EQ(Label(kAttack, kKey1), "Space");
    EXPECT_NE(frame->Note().find("ATTACK"), std::string::npos) << frame->Note();
    EXPECT_EQ(InputBindings::Stored().KeyAt(Action::Jump, 0), KeyCode::C) << "stored at once";
    // Queued by hand instead of through Key, which would have released C before the checks could
    // see it held.
    Input::QueueKey(KeyCode::C, true);
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump")) << "applied at once";
    EXPECT_FALSE(Input::GetButton("Attack"));
    Input::QueueKey(KeyCode::C, false);
    world.Step();

    // Escape gives up the capture and leaves the screen open; a second Escape goes back.
    Choose(kJump, kKey1);
    Key(KeyCode::Escape);
    EXPECT_FALSE(frame->IsCapturing());
    EXPECT_EQ(Label(kJump, kKey1), "C");
    // Extra frames show that the Escape that ended the capture does not close the screen a little
    // later.
    world.Step(3);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(frame->captureOverlay->activeSelf());
    Key(KeyCode::Escape);
    EXPECT_FALSE(Open());

    // A click anywhere gives up a capture too, binding nothing.
    frame->OnShow(nullptr, true);
    Choose(kJump, kKey1);
    Input::QueuePointerDown(-1, {10, 10});
    world.Step();
    Input::QueuePointerUp(-1, {10, 10});
    world.Step();
    EXPECT_FALSE(frame->IsCapturing());
    EXPECT_EQ(Label(kJump, kKey1), "C");
}

TEST_F(ControlsFrameFixture, TheKeysWalkTheTableToTheButtons) {
    // Asks again on each call, because the focus moves with every key.
    const auto focused = [] { return engine::EventSystem::Current().selected(); };
    Key(KeyCode::Down);  // the first key press focuses JUMP's first key
    EXPECT_EQ(focused(), frame->rows[kJump].cells[kKey1]);
    Key(KeyCode::Down);
    EXPECT_EQ(focused(), frame->rows[kAttack].cells[kKey1]);
    // Three steps right go from column 0 to column 3, the row's last cell; one more leaves the
    // table for the reset button.
    for (int i = 0; i < 3; ++i)
        Key(KeyCode::Right);
    EXPECT_EQ(focused(), frame->rows[kAttack].cells[3]);
    Key(KeyCode::Right);
    EXPECT_EQ(focused(), frame->btn_Reset);
    Key(KeyCode::Down);
    EXPECT_EQ(focused(), frame->btn_Close);
    Key(KeyCode::Return);
    EXPECT_FALSE(Open());
}

TEST_F(ControlsFrameFixture, PadCaptureWaitsForANewPressAndBackOrTheTimeoutCancels) {
    // The south button that chose the slot is still down: it is not taken as the answer.
    Pad(GamepadButton::South, true);
    Choose(kJump, kPad1);
    // South stays down for three more frames and the capture keeps waiting; only after its release
    // does the new West press count.
    world.Step(3);
    EXPECT_TRUE(frame->IsCapturing());
    Pad(GamepadButton::South, false);
    Pad(GamepadButton::West, true);  // attack's button
    Pad(GamepadButton::West, false);
    EXPECT_FALSE(frame->IsCapturing());
    // West reads as X and South as A in the pad style in use here; the swap gives Attack the South
    // button that Jump held.
    EXPECT_EQ(Label(kJump, kPad1), "X");
    EXPECT_EQ(Label(kAttack, kPad1), "A");
    EXPECT_EQ(InputBindings::Stored().GamepadAt(Action::Jump, 0), GamepadButton::West);

    Choose(kJump, kPad1);
    // Back cancels and is not bound itself, so the slot keeps X.
    Pad(GamepadButton::Back, true);
    Pad(GamepadButton::Back, false);
    EXPECT_FALSE(frame->IsCapturing());
    EXPECT_EQ(Label(kJump, kPad1), "X");

    Choose(kJump, kPad1);
    // Runs just past the limit, taken from the frame itself so the test follows a changed timeout.
    world.StepSeconds(frame->captureSeconds + 0.1);
    EXPECT_FALSE(frame->IsCapturing()) << "timed out";
    EXPECT_EQ(Label(kJump, kPad1), "X");
    EXPECT_TRUE(Open());
}

TEST_F(ControlsFrameFixture, ResetRestoresTheDefaultsAndTheHintFollowsTheDevice) {
    Choose(kJump, kKey1);
    Key(KeyCode::K);
    ASSERT_EQ(Label(kJump, kKey1), "K");
    EXPECT_NE(frame->txt_Hint->text.find("[Return]"), std::string::npos) << frame->txt_Hint->text;

    // No capture is open, so this press binds nothing; it only makes the pad the device in use,
    // and the hint turns from [Return] to [A].
    Pad(GamepadButton::DpadDown, true);
    Pad(GamepadButton::DpadDown, false);
    EXPECT_NE(frame->txt_Hint->text.find("[A]"), std::string::npos) << frame->txt_Hint->text;
    // Under this style the same South button is called Cross, which the label check below relies
    // on.
    Input::SetGamepadStyle(engine::GamepadStyle::PlayStation);
    Pad(GamepadButton::DpadDown, true);
    frame->Refresh();
    frame->ResetToDefaults();
    EXPECT_EQ(Label(kJump, kKey1), "Space");
    EXPECT_EQ(Label(kJump, kPad1), "Cross") << "pad labels follow the pad in use";
    // The reset must reach the store as well as the labels, or K would be back at the next start.
    EXPECT_EQ(InputBindings::Stored().KeysText(), InputBindings::Defaults().KeysText());
    EXPECT_FALSE(frame->Note().empty());
}

}  // namespace
}  // namespace game
