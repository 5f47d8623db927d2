/*
 * Exercises Input through its public calls: events are queued, BeginFrame takes them in, and the
 * getters then describe that frame. Nothing queued is visible before the frame begins. A table of
 * press sources runs the same edge checks on keys, buttons, mouse and fingers, and further tests
 * cover how several sources combine into one button or axis, which device was used last, touches
 * and pointers, and the reset. Input is static and shared, so the tests reset it, and those that
 * loop over cases do so per case and bind again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace engine::test {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    static void Frame() { Input::BeginFrame(); }
};

// One frame's view of a source: whether it is held, and whether it went down or up in this very
// frame.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};

// GoogleTest prints values with this when a comparison fails; otherwise it would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}

// One source of presses, fed and read through the public API.
struct Source {
    std::string label;
    std::function<void(bool down)> feed;
    std::function<Edges()> read;
};

// Each source is fed with plain presses and releases and read back as Edges, so one test body
// serves them all. To cover another kind of source, add a row here.
std::vector<Source> AllSources() {
    return {
        {"key", [](bool d) { Input::QueueKey(KeyCode::Space, d); },
         [] {
             return Edges{Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                          Input::GetKeyUp(KeyCode::Space)};
         }},
        {"virtual button", [](bool d) { Input::SetVirtualButton("Jump", d); },
         [] {
             return Edges{Input::GetButton("Jump"), Input::GetButtonDown("Jump"), Input::GetButtonUp("Jump")};
         }},
        {"button bound to a key",
         [](bool d) {
             // Bound on each feed because the tests reset Input before a row runs, which drops
             // bindings. Binding the same key repeatedly must therefore not change the result.
             Input::BindButtonKey("Attack", KeyCode::C);
             Input::QueueKey(KeyCode::C, d);
         },
         [] {
             return Edges{Input::GetButton("Attack"), Input::GetButtonDown("Attack"),
                          Input::GetButtonUp("Attack")};
         }},
        {"button bound to a gamepad button",
         [](bool d) {
             Input::BindButtonGamepad("Dash", GamepadButton::West);
             Input::QueueGamepadButton(GamepadButton::West, d);
         },
         [] {
             return Edges{Input::GetButton("Dash"), Input::GetButtonDown("Dash"), Input::GetButtonUp("Dash")};
         }},
        {"mouse",
         [](bool d) {
             // Pointer -1 is the mouse, and its press counts as mouse button 0.
             d ? Input::QueuePointerDown(-1, {5, 5}) : Input::QueuePointerUp(-1, {5, 5});
         },
         [] {
             return Edges{Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
         }},
        {"secondary mouse button", [](bool d) { Input::QueueMouseButton(1, d); },
         [] {
             return Edges{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
         }},
        {"finger",
         [](bool d) {
             d ? Input::QueuePointerDown(3, {5, 5}) : Input::QueuePointerUp(3, {5, 5});
         },
         [] {
             const Touch t = Input::GetTouch(0);
             // With no touch there, GetTouch(0) returns a finger id of -1, so count and id are
             // checked before the phase is trusted.
             const bool present = Input::TouchCount() == 1 && t.fingerId == 3;
             // A lifted finger stays listed for one frame as Ended; that frame counts as up and
             // not as held.
             return Edges{present && t.phase != TouchPhase::Ended, present && t.phase == TouchPhase::Began,
                          present && t.phase == TouchPhase::Ended};
         }},
    };
}

constexpr Edges kOff{false, false, false};
// The press frame is also held, while the release frame is not.
constexpr Edges kPressed{true, true, false};
constexpr Edges kHeld{true, false, false};
constexpr Edges kReleased{false, false, true};

TEST_F(InputTest, PressHoldReleaseOnEverySource) {
    for (const Source& s : AllSources()) {
        SCOPED_TRACE(s.label);
        // Leaves no key, binding or queued event from the source before.
        Input::Reset();
        s.feed(true);
        EXPECT_EQ(s.read(), kOff) << "nothing changes before the frame starts";
        Frame();
        EXPECT_EQ(s.read(), kPressed);
        Frame();
        EXPECT_EQ(s.read(), kHeld);
        s.feed(false);
        Frame();
        EXPECT_EQ(s.read(), kReleased);
        Frame();
        EXPECT_EQ(s.read(), kOff);
    }
}

TEST_F(InputTest, QuickChangesWithinOneFrameAreSpreadNeverLost) {
    for (const Source& s : AllSources()) {
        SCOPED_TRACE(s.label);
        Input::Reset();
        // Press and release before one frame: one frame down, the release the next.
        s.feed(true);
        s.feed(false);
        Frame();
        EXPECT_EQ(s.read(), kPressed);
        Frame();
        EXPECT_EQ(s.read(), kReleased);
        Frame();
        EXPECT_EQ(s.read(), kOff);

        // Two taps in one frame are two presses on successive frames.
        s.feed(true);
        s.feed(false);
        s.feed(true);
        s.feed(false);
        // Four queued changes are used up one per frame, and the fifth frame finds nothing left.
        const Edges expected[] = {kPressed, kReleased, kPressed, kReleased, kOff};
        for (const Edges& e : expected) {
            Frame();
            EXPECT_EQ(s.read(), e);
        }

        // A held source released and pressed again in one frame: up now, down next frame.
        s.feed(true);
        Frame();
        // After both changes the source is held as before, yet the game must see the release and
        // the new press as two separate edges.
        s.feed(false);
        s.feed(true);
        Frame();
        EXPECT_EQ(s.read(), kReleased);
        Frame();
        EXPECT_EQ(s.read(), kPressed);
    }
}

TEST_F(InputTest, HeldBackEventsDoNotDelayOtherSources) {
    // X needs two frames for its press and release. C is queued behind them but belongs to another
    // source, so its press still lands in the first frame and its release in the second, together
    // with the one held back for X.
    Input::QueueKey(KeyCode::X, true);
    Input::QueueKey(KeyCode::X, false);
    Input::QueueKey(KeyCode::C, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::X));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    Input::QueueKey(KeyCode::C, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
}

TEST_F(InputTest, AxisFromKeyPairs) {
    Input::BindAxisKeys("Horizontal", KeyCode::Left, KeyCode::Right);
    Input::BindAxisKeys("Horizontal", KeyCode::A, KeyCode::D);
    struct Case {
        std::vector<KeyCode> held;
        float expected;
    };
    // Each pair adds -1 for its first key and +1 for its second, so both keys of a pair held
    // together give 0.
    const Case cases[] = {
        {{}, 0},
        {{KeyCode::Left}, -1},
        {{KeyCode::Right}, 1},
        {{KeyCode::Left, KeyCode::Right}, 0},
        {{KeyCode::D}, 1},
        {{KeyCode::Left, KeyCode::Right, KeyCode::A}, -1},  // one pair cancels, the other still counts
    };
    for (const Case& c : cases) {
        Input::Reset();
        // The reset has just dropped the bindings, so both pairs are bound again for each case.
        Input::BindAxisKeys("Horizontal", KeyCode::Left, KeyCode::Right);
        Input::BindAxisKeys("Horizontal", KeyCode::A, KeyCode::D);
        for (KeyCode k : c.held)
            Input::QueueKey(k, true);
        Frame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.expected) << c.held.size() << " keys";
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.expected);
    }
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "an unknown axis reads 0";
}

// A button bound to an axis's direction is pressed whenever any source moves the axis out of its
// dead zone that way, and let go when it comes back.
TEST_F(InputTest, ButtonFollowsAnAxisDirectionFromEverySource) {
    // Unlike the sources above, these take a value from -1 to 1. Keys follow only its sign, so
    // -0.2 already moves their axis fully.
    struct Source {
        const char* label;
        std::function<void(float)> set;
    };
    const Source sources[] = {
        {"keys",
         [](float v) {
             // Both keys are fed on each call, so going from -1 to 1 releases A and presses D in
             // the same frame.
             Input::QueueKey(KeyCode::A, v < 0);
             Input::QueueKey(KeyCode::D, v > 0);
         }},
        {"stick", [](float v) { Input::QueueGamepadAxis(GamepadAxis::LeftX, v); }},
        {"virtual axis", [](float v) { Input::SetVirtualAxis("Horizontal", v); }},
    };
    for (const Source& src : sources) {
        SCOPED_TRACE(src.label);
        Input::Reset();
        Input::BindAxisKeys("Horizontal", KeyCode::A, KeyCode::D);
        Input::BindAxisGamepad("Horizontal", GamepadAxis::LeftX, 0.25f);
        Input::BindButtonAxis("MoveLeft", "Horizontal", -1);
        Input::BindButtonAxis("MoveRight", "Horizontal", 1);
        src.set(-0.2f);  // inside the stick's dead zone; keys and the virtual axis leave it
        Frame();
        // The stick's dead zone is 0.25, so -0.2 reads as 0 and MoveLeft goes down only at the
        // next step. The other sources press it at once.
        const bool deadZoned = std::string(src.label) == "stick";
        EXPECT_EQ(Input::GetButtonDown("MoveLeft"), !deadZoned);
        src.set(-1);
        Frame();
        // Keys and the virtual axis were past 0 already; a stronger push in the same direction is
        // no second press.
        EXPECT_EQ(Input::GetButtonDown("MoveLeft"), deadZoned);
        EXPECT_TRUE(Input::GetButton("MoveLeft"));
        src.set(1);  // straight across: one lets go, the other presses
        Frame();
        EXPECT_TRUE(Input::GetButtonUp("MoveLeft"));
        EXPECT_TRUE(Input::GetButtonDown("MoveRight"));
        src.set(0);
        Frame();
        EXPECT_TRUE(Input::GetButtonUp("MoveRight"));
        EXPECT_FALSE(Input::GetButton("MoveLeft"));
    }
}

// What a poll sets counts in the frame it runs, where a button fed from Update would only count
// in the next one; a removed poll no longer runs.
TEST_F(InputTest, PollsFeedVirtualInputIntoTheSameFrame) {
    int runs = 0;
    // The poll has to run after this frame's touches are known and before virtual buttons are
    // taken in. Run earlier, it would see the previous frame's touches; run later, Jump would go
    // down one frame late.
    const int poll = Input::AddPoll([&runs] {
        ++runs;
        Input::SetVirtualButton("Jump", Input::TouchCount() > 0);
    });
    Input::QueuePointerDown(3, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Input::QueuePointerUp(3, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump")) << "a finger lifted this frame is still a touch";
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    Input::RemovePoll(poll);
    // Removing an id that is already gone has no effect, so cleanup code may do it twice.
    Input::RemovePoll(poll);
    Frame();
    // Three frames ran with the poll in place; the fourth must not add to the count.
    EXPECT_EQ(runs, 3);
}

TEST_F(InputTest, AxisTakesTheSourceWithTheLargestMagnitude) {
    struct Case {
        const char* label;
        bool leftKey;
        float stick;
        bool dpadRight;
        float virtualValue;
        float expected;
    };
    // With a dead zone of 0.2 the rest of the stick's travel is stretched to 0..1: 0.6 gives (0.6
    // - 0.2) / 0.8 = 0.5, and -0.84 gives -0.8. The comparison uses the stretched value, so a
    // stick at 0.44 counts as 0.3 and loses to -0.7. Sources are not added up: a key at -1 and a
    // stick at 0.5 give -1.
    const Case cases[] = {
        {"stick inside the dead zone", false, 0.15f, false, 0, 0},
        {"stick rescaled beyond the dead zone", false, 0.6f, false, 0, 0.5f},
        {"stick full", false, -1, false, 0, -1},
        {"key beats a half stick", true, 0.6f, false, 0, -1},
        {"stick beats a smaller virtual value", false, -0.84f, false, 0.3f, -0.8f},
        {"virtual beats a smaller stick", false, 0.44f, false, -0.7f, -0.7f},
        {"d-pad", false, 0, true, 0, 1},
        {"virtual alone", false, 0, false, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        Input::Reset();
        Input::BindAxisKeys("Horizontal", KeyCode::Left, KeyCode::Right);
        Input::BindAxisGamepad("Horizontal", GamepadAxis::LeftX, 0.2f);
        Input::BindAxisGamepadButtons("Horizontal", GamepadButton::DpadLeft, GamepadButton::DpadRight);
        if (c.leftKey) Input::QueueKey(KeyCode::Left, true);
        if (c.dpadRight) Input::QueueGamepadButton(GamepadButton::DpadRight, true);
        // Fed in each case, even with 0, so a resting stick is also shown not to hide the other
        // sources.
        Input::QueueGamepadAxis(GamepadAxis::LeftX, c.stick);
        Input::SetVirtualAxis("Horizontal", c.virtualValue);
        Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected, 1e-5f) << c.label;
    }
}

TEST_F(InputTest, VirtualAxisStaysUntilChangedAndIsClamped) {
    Input::SetVirtualAxis("Horizontal", 0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "applied at the next frame";
    Frame();
    // A second frame without a new call shows that the value is kept and not used up like a press.
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    Input::SetVirtualAxis("Horizontal", 3);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    // NaN fails each comparison, so a plain clamp would let it through, and it would spread into
    // whatever the game computes from the axis. It has to read as 0.
    Input::SetVirtualAxis("Horizontal", std::nanf(""));
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, ButtonHeldWhileAnySourceIsHeld) {
    Input::BindButtonKey("Jump", KeyCode::Space);
    Input::BindButtonGamepad("Jump", GamepadButton::South);
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Input::QueueGamepadButton(GamepadButton::South, true);
    // Edges belong to the button as a whole: a second source joining while the first one holds it
    // changes nothing.
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump")) << "already held: no second press";
    Input::QueueKey(KeyCode::Space, false);
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
    // The virtual button takes over in the same frame in which the pad lets go. Only the combined
    // state after both changes counts, so no release shows.
    Input::SetVirtualButton("Jump", true);
    Input::QueueGamepadButton(GamepadButton::South, false);
    Frame();
    EXPECT_TRUE(Input::GetButton("Jump")) << "the virtual button holds it now";
    Input::SetVirtualButton("Jump", false);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Unbound"));

    Input::ClearBindings();
    // The key was released earlier, so this is a fresh press; it reaches GetKey but no longer
    // Jump.
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    EXPECT_FALSE(Input::GetButton("Jump")) << "bindings cleared";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, LastDeviceFollowsTheLatestInput) {
    EXPECT_FALSE(Input::LastDeviceWasGamepad());
    // Sticks seldom rest at exactly 0, so a small value must not switch the device, or prompts
    // would flicker while someone types. A value of -0.9 further down does switch it.
    Input::QueueGamepadAxis(GamepadAxis::LeftX, 0.1f);
    Frame();
    EXPECT_FALSE(Input::LastDeviceWasGamepad()) << "a resting stick is noise";
    Input::QueueGamepadButton(GamepadButton::South, true);
    Frame();
    EXPECT_TRUE(Input::LastDeviceWasGamepad());
    Input::QueuePointerDown(0, {10, 10});
    Frame();
    EXPECT_FALSE(Input::LastDeviceWasGamepad());
    Input::QueueGamepadAxis(GamepadAxis::LeftY, -0.9f);
    Frame();
    EXPECT_TRUE(Input::LastDeviceWasGamepad());
    Input::QueueKey(KeyCode::Left, true);
    Frame();
    EXPECT_FALSE(Input::LastDeviceWasGamepad());
}

TEST_F(InputTest, LastDeviceNamesTheKindOfTheLatestPress) {
    struct Step {
        const char* what;
        std::function<void()> feed;
        InputDevice expected;
    };
    // The steps run in order without a reset, so each expected device depends on the rows before
    // it. Rows that must not switch, such as the key release and the resting stick, expect the
    // device of the row above. Unplugging the pad goes back to the keyboard, not to the mouse used
    // before it.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, InputDevice::Keyboard},
        {"pad button", [] { Input::QueueGamepadButton(GamepadButton::South, true); }, InputDevice::Gamepad},
        {"a key release is no press", [] { Input::QueueKey(KeyCode::Z, false); }, InputDevice::Gamepad},
        {"finger",
         [] {
             Input::QueuePointerDown(0, {5, 5});
         },
         InputDevice::Touch},
        {"resting stick", [] { Input::QueueGamepadAxis(GamepadAxis::LeftX, 0.2f); }, InputDevice::Touch},
        {"mouse click",
         [] {
             Input::QueuePointerDown(-1, {5, 5});
         },
         InputDevice::Mouse},
        {"stick pushed", [] { Input::QueueGamepadAxis(GamepadAxis::LeftX, -0.8f); }, InputDevice::Gamepad},
        {"key", [] { Input::QueueKey(KeyCode::K, true); }, InputDevice::Keyboard},
        {"right mouse button", [] { Input::QueueMouseButton(1, true); }, InputDevice::Mouse},
        {"pad again", [] { Input::QueueGamepadButton(GamepadButton::North, true); }, InputDevice::Gamepad},
        {"pad unplugged", [] { Input::SetGamepadConnected(false); }, InputDevice::Keyboard},
    };
    for (const Step& step : steps) {
        step.feed();
        Frame();
        EXPECT_EQ(Input::LastDevice(), step.expected) << step.what;
        EXPECT_EQ(Input::LastDeviceWasGamepad(), step.expected == InputDevice::Gamepad) << step.what;
    }
}

TEST_F(InputTest, PromptsNameTheKeyOrThePadButtonOfTheDeviceUsedLast) {
    Input::BindButtonKey("Jump", KeyCode::Space);
    Input::BindButtonGamepad("Jump", GamepadButton::South);
    Input::BindButtonKey("Bow", KeyCode::Alpha2);
    // Before any input the keyboard counts as the device in use, so the key's name is shown.
    EXPECT_EQ(Input::ButtonPrompt("Jump"), "Space");
    // Takes key and pad button directly, so it works for actions without a binding.
    EXPECT_EQ(Input::Prompt(KeyCode::Return, GamepadButton::East), "Return");
    // West is not bound to Jump; a press of any pad button is enough to turn the prompts to the
    // pad.
    Input::QueueGamepadButton(GamepadButton::West, true);
    Frame();
    EXPECT_EQ(Input::ButtonPrompt("Jump"), "A");
    EXPECT_EQ(Input::ButtonPrompt("Bow"), "-") << "no pad button bound";
    EXPECT_EQ(Input::ButtonPrompt("Unknown"), "-");
    // The style is used at once, without a frame in between, and changes the names only: South is
    // A by default and Cross here.
    Input::SetGamepadStyle(GamepadStyle::PlayStation);
    EXPECT_EQ(Input::ButtonPrompt("Jump"), "Cross");
    EXPECT_EQ(Input::Prompt(KeyCode::Return, GamepadButton::East), "Circle");
    Input::QueuePointerDown(0, {1, 1});
    Frame();
    EXPECT_EQ(Input::ButtonPrompt("Jump"), "Space") << "a touch shows the key again";
}

TEST_F(InputTest, UnpluggedGamepadReleasesWhatItHeld) {
    Input::BindButtonGamepad("Jump", GamepadButton::South);
    Input::BindAxisGamepad("Horizontal", GamepadAxis::LeftX, 0.2f);
    Input::SetGamepadConnected(true);
    Input::QueueGamepadButton(GamepadButton::South, true);
    Input::QueueGamepadAxis(GamepadAxis::LeftX, 1);
    Frame();
    EXPECT_TRUE(Input::GamepadConnected());
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    // No release events follow from a pad that is gone, so Input has to let go of its buttons and
    // centre its axes itself. Otherwise Jump would stay held and the axis stuck at 1. The release
    // shows as a normal up edge on the next frame.
    Input::SetGamepadConnected(false);
    Frame();
    EXPECT_FALSE(Input::GamepadConnected());
    EXPECT_FALSE(Input::LastDeviceWasGamepad());
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, TouchPhasesAndPointers) {
    Input::QueuePointerDown(0, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));

    // Finger 0 moves while finger 7 lands in the same frame; each touch gets a phase of its own,
    // and the older one keeps index 0.
    Input::QueuePointerMove(0, {110, 200});
    Input::QueuePointerDown(7, {500, 50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{110, 200}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::QueuePointerMove(0, {110, 200});  // same place: no movement
    // The lift carries its own position, so the touch ends at (520,60) although no move to that
    // point was queued.
    Input::QueuePointerUp(7, {520, 60});
    // The mouse joins the pointers but not the touches: after this frame there are three pointers,
    // sorted by id with -1 first.
    Input::QueuePointerDown(-1, {30, 40});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{520, 60}));
    const auto& pointers = Input::Pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].id, -1);
    EXPECT_TRUE(pointers[0].pressedThisFrame);
    EXPECT_EQ(pointers[0].position, (Vec2{30, 40}));
    EXPECT_EQ(pointers[1].id, 0);
    EXPECT_FALSE(pointers[1].pressedThisFrame || pointers[1].releasedThisFrame);
    EXPECT_EQ(pointers[2].id, 7);
    EXPECT_TRUE(pointers[2].releasedThisFrame);

    // A mouse release moves the cursor too, to (35,45), without a separate move event.
    Input::QueuePointerUp(-1, {35, 45});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1) << "an ended touch is gone the frame after";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The mouse stays listed for its release frame, next to finger 0, which is still down.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_TRUE(Input::Pointers()[0].releasedThisFrame);
    EXPECT_EQ(Input::MousePosition(), (Vec2{35, 45}));

    Frame();
    EXPECT_EQ(Input::Pointers().size(), 1u) << "a released mouse is no pointer";
    // An index outside the list gives a touch with finger id -1 instead of failing, on both sides
    // of the range.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1) << "out of range";
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
}

TEST_F(InputTest, MouseHoverMovesTheCursorOnly) {
    Input::QueuePointerMove(-1, {640, 360});
    // Of the mouse buttons, the main one makes a pointer; pressing button 2 leaves the list empty,
    // so hovering or a middle click cannot press what lies under the cursor.
    Input::QueueMouseButton(2, true);
    Frame();
    EXPECT_EQ(Input::MousePosition(), (Vec2{640, 360}));
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::AnyKeyDown());
    // A button number that does not exist reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AnyKeyDownOnlyOnThePressFrame) {
    Frame();
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::QueueKey(KeyCode::F11, true);
    Frame();
    EXPECT_TRUE(Input::AnyKeyDown());
    // F11 is still held here, but holding is no new press.
    Frame();
    EXPECT_FALSE(Input::AnyKeyDown());
    // Pad buttons count as keys for this question, as do mouse buttons in the test above.
    Input::QueueGamepadButton(GamepadButton::Start, true);
    Frame();
    EXPECT_TRUE(Input::AnyKeyDown());
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::BindButtonKey("Jump", KeyCode::Space);
    // Differs from the default size, so the later check can tell that the reset restored
    // 1920x1080.
    Input::SetScreenSize(800, 600);
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    Input::QueueKey(KeyCode::X, true);  // still queued when the reset comes
    Input::Reset();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::X));
    EXPECT_EQ(Input::ScreenWidth(), 1920);
    EXPECT_EQ(Input::ScreenHeight(), 1080);
    // The key works again after the reset, so Jump staying up shows that the binding itself is
    // gone.
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
}

}  // namespace
}  // namespace engine::test

namespace engine {
namespace {

// Scroll amounts are summed, 1 + 2 = 3, and not spread over frames as presses are. The sum is used
// up by one frame, so an idle wheel reads 0 in the next. No fixture is used, hence the resets at
// both ends.
TEST(InputWheel, AddsUpBetweenFramesAndLastsOneFrame) {
    Input::Reset();
    Input::QueueMouseScroll({0, 1});
    Input::QueueMouseScroll({0, 2});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 0})) << "nothing before the frame begins";
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 3}));
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 0}));
    Input::Reset();
}

}  // namespace
}  // namespace engine
