/*
 * Checks the text format that plays back input by frame number. A script is parsed into timed
 * actions or into an error text, and each frame its actions are applied to Input just before
 * Input's own poll, so the effect is visible in that same frame. The tests cover when each verb
 * starts and ends, how taps are placed on the screen, the exact error messages, and loading from
 * disk. Input is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace engine::test {
namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Parse returns either a script or an error text. An error is reported as a test failure, and
    // an empty script is handed back so that the test can run on; the ASSERT macros cannot be used
    // in a function that returns a value.
    static InputScript Parsed(std::string_view text) {
        auto result = InputScript::Parse(text);
        if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
        return std::holds_alternative<InputScript>(result) ? std::get<InputScript>(std::move(result))
                                                           : InputScript{};
    }

    // Runs frame `frame` as the engine does: the script's actions, then the input poll.
    static void RunFrame(const InputScript& script, int frame) {
        // The order matters: actions only queue input and BeginFrame takes the queue in. Swapped,
        // each action would show one frame late.
        script.ApplyFrame(frame);
        Input::BeginFrame();
    }
};

TEST_F(InputScriptTest, EveryVerbActsOnItsFrame) {
    const InputScript script = Parsed(R"(# a scripted run
2 press Jump
3 hold Attack   # held for two frames
5 release Attack

6 axis Horizontal -0.5
7 key Space
8 keydown X
9 keyup X
10 tap 960 270
12 quit
)");
    EXPECT_EQ(script.LastFrame(), 12);
    // Frames run one by one from 0, and each check is made on each of them, so an effect that
    // comes early, late or too often fails too.
    for (int frame = 0; frame <= 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        RunFrame(script, frame);
        EXPECT_EQ(Input::GetButtonDown("Jump"), frame == 2);
        // A press needs no release line: it is down on frame 2 and lets go by itself on frame 3.
        EXPECT_EQ(Input::GetButtonUp("Jump"), frame == 3);
        // A hold lasts until its release line, so Attack is held on frames 3 and 4 and is up on 5.
        EXPECT_EQ(Input::GetButton("Attack"), frame >= 3 && frame < 5);
        EXPECT_EQ(Input::GetButtonDown("Attack"), frame == 3);
        // An axis value stays until another line changes it. -0.5 has an exact float form, so
        // plain equality is enough.
        EXPECT_EQ(Input::GetAxis("Horizontal"), frame >= 6 ? -0.5f : 0.0f);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), frame == 7);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), frame == 8);
        EXPECT_EQ(Input::GetKey(KeyCode::X), frame == 8);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::X), frame == 9);
        // A tap spans two frames: the finger lands on 10 and lifts on 11, still counted as a touch
        // while it ends.
        EXPECT_EQ(Input::TouchCount(), (frame == 10 || frame == 11) ? 1 : 0);
        if (frame == 10) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
            // Top-left reference point (960, 270) on a 1920x1080 screen with y up.
            EXPECT_EQ(Input::GetTouch(0).position, (Vec2{960, 810}));
        }
        if (frame == 11) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        }
        // Quit stays requested from its frame onward, so a check made after frame 12 still sees
        // it.
        EXPECT_EQ(script.QuitRequested(frame), frame >= 12);
    }
}

TEST_F(InputScriptTest, SameFrameKeepsFileOrderAndFramesMayComeInAnyOrder) {
    // Lines end in CR LF here; a carriage return kept by the parser would become part of the
    // button name.
    const InputScript script = Parsed("4 hold Jump\r\n1 hold Dash\r\n4 release Jump\r\n");
    EXPECT_EQ(script.LastFrame(), 4);
    // Without a quit line a script never asks to stop, however far past its last frame the run
    // goes.
    EXPECT_FALSE(script.QuitRequested(1000));
    for (int frame = 0; frame <= 5; ++frame) {
        RunFrame(script, frame);
        EXPECT_EQ(Input::GetButton("Dash"), frame >= 1) << frame;
        // Held then released on frame 4: one frame held, never lost.
        EXPECT_EQ(Input::GetButtonDown("Jump"), frame == 4) << frame;
        EXPECT_EQ(Input::GetButtonUp("Jump"), frame == 5) << frame;
    }
}

TEST_F(InputScriptTest, TapsFollowTheScreenSizeOrTheAppsMapping) {
    InputScript script = Parsed("0 tap 0 0\n2 tap 1920 1080\n");
    Input::SetScreenSize(960, 540);
    RunFrame(script, 0);
    // Script points have y down from the top-left on 1920x1080. On a 960x540 screen with y up,
    // (0,0) becomes (0,540).
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{0, 540}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, InputScript::kTapFingerId);

    // The mapping gets the raw reference point and replaces both scaling and flipping: (1920,1080)
    // becomes (1921,1082), although the screen is 960x540.
    script.SetTapMapping([](Vec2 p) { return Vec2{p.x + 1, p.y + 2}; });
    // Lets the first tap end, so that touch 0 on frame 2 is the second tap.
    RunFrame(script, 1);
    RunFrame(script, 2);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{1921, 1082}));
}

TEST_F(InputScriptTest, EmptyAndCommentOnlyScripts) {
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing\n\t\n"}) {
        const InputScript script = Parsed(text);
        // -1 means no actions at all, which keeps an empty script apart from one whose last action
        // is on frame 0.
        EXPECT_EQ(script.LastFrame(), -1);
        EXPECT_FALSE(script.QuitRequested(0));
    }
}

TEST_F(InputScriptTest, MalformedLinesNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 press Jump\n\n# ok\n4 key Spc\n", "input script line 4: unknown key 'Spc'"},
        {"press Jump", "input script line 1: expected a frame number, got 'press'"},
        {"1.5 press Jump", "input script line 1: expected a frame number, got '1.5'"},
        {"99999999999 quit", "input script line 1: expected a frame number, got '99999999999'"},
        {"\n-2 quit", "input script line 2: frame -2 is negative"},
        {"3", "input script line 1: missing action after the frame number"},
        {"3 # comment hides the action", "input script line 1: missing action after the frame number"},
        {"1 quit\n2 jmp", "input script line 2: unknown action 'jmp'"},
        {"1 Press Jump", "input script line 1: unknown action 'Press'"},
        {"1 press",
         "input script line 1: wrong number of arguments for 'press' (expected <frame> press <button>)"},
        {"1 hold A B",
         "input script line 1: wrong number of arguments for 'hold' (expected <frame> hold <button>)"},
        {"1 quit now", "input script line 1: wrong number of arguments for 'quit' (expected <frame> quit)"},
        {"1 axis Horizontal",
         "input script line 1: wrong number of arguments for 'axis' (expected <frame> axis <name> <value>)"},
        {"1 axis Horizontal left", "input script line 1: bad axis value 'left'"},
        {"1 axis Horizontal nan", "input script line 1: bad axis value 'nan'"},
        {"1 axis Horizontal 1.5", "input script line 1: axis value '1.5' is outside -1..1"},
        {"1 tap 10",
         "input script line 1: wrong number of arguments for 'tap' (expected <frame> tap <x> <y>)"},
        {"1 tap 10 ten", "input script line 1: bad tap coordinate 'ten'"},
        {"1 tap inf 3", "input script line 1: bad tap coordinate 'inf'"},
        {"1 keydown",
         "input script line 1: wrong number of arguments for 'keydown' (expected <frame> keydown <key>)"},
        {"1 keyup Shift", "input script line 1: unknown key 'Shift'"},
        // Names come from the game's bindings, case and all; taps stay on the reference screen.
        {"1 hold Jump\n10 press Nope", "input script line 2: unknown button 'Nope'"},
        {"10 press jump", "input script line 1: unknown button 'jump'"},
        {"2 release Horizontal", "input script line 1: unknown button 'Horizontal'"},
        {"2 axis Jump 1", "input script line 1: unknown axis 'Jump'"},
        {"1 tap 1921 5", "input script line 1: tap 1921 5 is off the 1920x1080 reference screen"},
        {"1 tap 5 -1", "input script line 1: tap 5 -1 is off the 1920x1080 reference screen"},
    };
    // Buttons come first, then axes, and the two are kept apart: Horizontal is no button and Jump
    // no axis. Parsed passes no names, and its scripts may then use Attack without declaring it.
    const InputScript::Names names{{"Jump", "Dash"}, {"Horizontal"}};
    for (const Case& c : cases) {
        const auto result = InputScript::Parse(c.text, names);
        // Stops here on a script that parsed, since std::get would throw on the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
        EXPECT_EQ(std::get<std::string>(result), c.error);
    }
}

TEST_F(InputScriptTest, LoadFileReadsTheFileOrSaysWhyNot) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("input-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "run.txt").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream(path) << "0 press Jump\n5 quit\n";

    auto loaded = InputScript::LoadFile(path);
    ASSERT_TRUE(std::holds_alternative<InputScript>(loaded));
    EXPECT_EQ(std::get<InputScript>(loaded).LastFrame(), 5);

    std::ofstream(path, std::ios::trunc).flush();
    auto empty = InputScript::LoadFile(path);
    ASSERT_TRUE(std::holds_alternative<InputScript>(empty)) << "an empty file is an empty script";

    // The directory is the harder case: on Linux it can be opened like a file and fails only when
    // read, so checking the open alone would take it for an empty script.
    for (const std::string& bad : {(dir / "missing.txt").string(), dir.string()}) {
        auto failed = InputScript::LoadFile(bad);
        ASSERT_TRUE(std::holds_alternative<std::string>(failed)) << bad;
        EXPECT_EQ(std::get<std::string>(failed), "input script '" + bad + "': the file cannot be read");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
