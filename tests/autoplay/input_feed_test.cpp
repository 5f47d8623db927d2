#include "autoplay/input_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// What the hero's controls read on one frame.
struct Seen {
    float axis;
    bool jump, dash, left, right;
    bool operator==(const Seen&) const = default;
};

// The turn buttons follow the steering axis, as the game's bindings make them.
void Bind() {
    engine::Input::BindButtonAxis("MoveLeft", "Horizontal", -1);
    engine::Input::BindButtonAxis("MoveRight", "Horizontal", 1);
}

Seen Read() {
    using engine::Input;
    return {Input::GetAxis("Horizontal"), Input::GetButtonDown("Jump"), Input::GetButtonDown("Dash"),
            Input::GetButtonDown("MoveLeft"), Input::GetButtonDown("MoveRight")};
}

// The feed on a frame-by-frame plan (presses on consecutive frames, axis flips), read back
// through the input layer; then the recorded lines, replayed as a script, must read the same.
TEST(InputFeedTest, RecordedLinesReplayToTheSameControls) {
    const int kFrames = 12;
    std::vector<Seen> live;
    std::string record;
    {
        engine::TestWorld world;
        Bind();
        InputFeed feed;
        feed.SetRecording(true);
        for (int f = 0; f < kFrames; ++f) {
            feed.Begin(f);
            feed.SetAxis("Horizontal", f < 4 ? 1.f : f < 6 ? 0.f : -1.f);
            if (f % 2 == 0) feed.Press("Jump");
            if (f == 7 || f == 8) feed.Press("Dash");
            engine::Input::BeginFrame();
            live.push_back(Read());
        }
        feed.TakeRecord(record);
    }
    ASSERT_EQ(live[0], (Seen{1, true, false, false, true}));
    EXPECT_EQ(live[6].left, true);
    EXPECT_EQ(live[6].axis, -1);

    engine::TestWorld world;
    Bind();
    auto parsed = engine::InputScript::Parse(record);
    ASSERT_TRUE(std::holds_alternative<engine::InputScript>(parsed)) << std::get<std::string>(parsed);
    const auto& script = std::get<engine::InputScript>(parsed);
    for (int f = 0; f < kFrames; ++f) {
        script.ApplyFrame(f);
        engine::Input::BeginFrame();
        EXPECT_EQ(Read(), live[static_cast<size_t>(f)]) << "frame " << f;
    }
}

TEST(InputFeedTest, KeepsNoLinesUnlessRecordingAndFeedsAnAxisOnlyOnChange) {
    engine::TestWorld world;
    InputFeed feed;
    feed.SetAxis("Horizontal", 1);
    feed.Press("Jump");
    std::string out;
    feed.TakeRecord(out);
    EXPECT_TRUE(out.empty());
    feed.SetRecording(true);
    feed.Begin(5);
    feed.SetAxis("Horizontal", 1);
    feed.SetAxis("Horizontal", 0.2f);
    feed.Tap(960, 540);
    feed.TakeRecord(out);
    EXPECT_EQ(out, "5 axis Horizontal 0\n5 tap 960 540\n");
}

}  // namespace
}  // namespace game
