// Keyboard and gamepad focus, back presses and the mouse hover of the interface.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/navigation_scope.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

class NavigationTest : public UiFixture {
  protected:
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Frame();
        Input::QueueKey(key, false);
        Frame();
    }
    void Pad(GamepadButton button) {
        Input::QueueGamepadButton(button, true);
        Frame();
        Input::QueueGamepadButton(button, false);
        Frame();
    }
    // A scope covering the canvas with a 2x2 grid of buttons (0 top-left, 1 top-right,
    // 2 bottom-left, 3 bottom-right).
    NavigationScope* Grid(bool modal, Button* (&buttons)[4], int* clicks) {
        RectTransform* root = Box(canvasRect, {0, 0, 1920, 1080}, "scope");
        auto* scope = root->gameObject()->AddComponent<NavigationScope>();
        scope->modal = modal;
        const Rect places[4] = {
            {600, 600, 200, 150}, {1100, 600, 200, 150}, {600, 300, 200, 150}, {1100, 300, 200, 150}};
        for (int i = 0; i < 4; ++i) {
            buttons[i] = MakeButton(root, places[i], &clicks[i]);
            RectTransform* focus = Box(buttons[i]->transform(), {0, 0, 10, 10}, "focus");
            Image* frame = focus->gameObject()->AddComponent<Image>();
            frame->SetEnabled(false);
            buttons[i]->focusGraphic = frame;
        }
        Frame();
        return scope;
    }
    EventSystem& events() { return EventSystem::Current(); }
};

TEST_F(NavigationTest, ArrowsMoveTheFocusAndEnterPressesIt) {
    Button* b[4];
    int clicks[4] = {};
    Grid(true, b, clicks);
    Key(KeyCode::Down);  // nothing focused: the top-left one takes it
    EXPECT_EQ(events().selected(), b[0]);
    EXPECT_TRUE(b[0]->focusGraphic.Get()->enabled());
    Key(KeyCode::Down);
    EXPECT_EQ(events().selected(), b[2]);
    Pad(GamepadButton::DpadRight);
    EXPECT_EQ(events().selected(), b[3]);
    EXPECT_FALSE(b[0]->focusGraphic.Get()->enabled());
    EXPECT_TRUE(b[3]->focusGraphic.Get()->enabled());
    Key(KeyCode::Right);  // nothing further right: the focus stays
    EXPECT_EQ(events().selected(), b[3]);
    Key(KeyCode::Return);
    Pad(GamepadButton::South);
    EXPECT_EQ(clicks[3], 2);
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 0);
}

TEST_F(NavigationTest, TheTopScopeOwnsFocusAndBackPresses) {
    Button* under[4];
    int underClicks[4] = {};
    NavigationScope* play = Grid(false, under, underClicks);
    int playBacks = 0;
    play->onCancel.AddListener([&playBacks] { ++playBacks; });

    // The play screen leaves arrows, Enter and the pad's east button to the game.
    Key(KeyCode::Down);
    Key(KeyCode::Return);
    Pad(GamepadButton::East);
    EXPECT_EQ(events().selected(), nullptr);
    EXPECT_EQ(underClicks[0], 0);
    EXPECT_EQ(playBacks, 0);
    Key(KeyCode::Escape);
    Pad(GamepadButton::Start);
    EXPECT_EQ(playBacks, 2);

    // A popup above takes the focus and every back press.
    Button* top[4];
    int topClicks[4] = {};
    NavigationScope* popup = Grid(true, top, topClicks);
    int popupBacks = 0;
    popup->onCancel.AddListener([&popupBacks] { ++popupBacks; });
    Key(KeyCode::Up);
    EXPECT_EQ(events().selected(), top[0]);
    Key(KeyCode::Escape);
    Pad(GamepadButton::East);
    EXPECT_EQ(popupBacks, 2);
    EXPECT_EQ(playBacks, 2);

    // Closing it gives the play screen back; the focus goes with the popup.
    popup->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(events().selected(), nullptr);
    EXPECT_EQ(events().TopScope(), play);
}

TEST_F(NavigationTest, TheButtonUnderTheCursorIsHighlighted) {
    Button* b[4];
    int clicks[4] = {};
    Grid(true, b, clicks);
    Input::QueuePointerMove(-1, {700, 375});
    Frame();
    EXPECT_TRUE(b[2]->IsHovered());
    EXPECT_EQ(b[2]->currentState(), Selectable::State::Highlighted);
    Input::QueuePointerMove(-1, {50, 50});
    Frame();
    EXPECT_FALSE(b[2]->IsHovered());
    EXPECT_EQ(b[2]->currentState(), Selectable::State::Normal);
}

}  // namespace
}  // namespace engine
