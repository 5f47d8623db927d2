/*
 * Checks how skeleton JSON becomes SkeletonData, both through the cached lookup by name and
 * through the parser directly. Good input is compared field by field with what the JSON says,
 * while each malformed text must give no data and a message naming the file and the fault. The
 * lookup keeps its results, failures included, between calls, so tests that count log lines start
 * by clearing that cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_json.h"
#include "tests/platform/skeleton/test_skeleton_data.h"

namespace engine {
namespace {

TEST(SkeletonData, ExampleSkeletonsLoadCleanWithEveryPartAndSprite) {
    LogCapture log;
    // Without an empty cache, a skeleton loaded by an earlier test would be returned without being
    // read again, and the log count below would prove nothing.
    SkeletonData::ClearCache();
    auto figure = SkeletonData::Get("testfigure");
    auto chest = SkeletonData::Get("chest");
    ASSERT_TRUE(figure);
    ASSERT_TRUE(chest);
    EXPECT_EQ(log.CountContaining("[Skeleton]"), 0);  // no malformed part, no missing sprite
    for (const char* name : {"idle", "walk", "attack"})
        EXPECT_TRUE(figure->FindAnimation(name)) << name;
    for (const char* name : {"blue", "red", "sword"})
        EXPECT_TRUE(figure->FindSkin(name)) << name;
    const Animation* attack = figure->FindAnimation("attack");
    // This stops the test on a wrong count, since the next line indexes the first event.
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].name, "hit");
    EXPECT_TRUE(chest->FindSkin("wood") && chest->FindSkin("gold"));
    // Loaded once and shared.
    EXPECT_EQ(SkeletonData::Get("testfigure"), figure);
}

TEST(SkeletonData, ParsesSetupPoseCurvesAndKeys) {
    auto data = TestSkeletonData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are stored as indices into the bone list: hand is bone 2 and its parent arm is bone
    // 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    // The slot's colour is written #ff000080, so the optional last pair is alpha: hex 80 is 128.
    EXPECT_EQ(data->slots[2].color, Color::FromRGBA8(255, 0, 0, 128));
    EXPECT_EQ(data->slots[2].attachment, "glove");
    const Animation* pose = data->FindAnimation("pose");
    ASSERT_TRUE(pose);
    // This index counts the bones the animation moves, not those of the skeleton. The pose
    // animates arm and then hand, so entry 1 is hand, although bone 1 of the skeleton is arm.
    EXPECT_EQ(pose->bones[1].translate[0].curve.kind, Curve::Kind::Stepped);
    EXPECT_EQ(pose->bones[1].scale[0].curve.ease, Ease::OutQuad);
    EXPECT_EQ(data->FindAnimation("loop")->events[0].intValue, 7);
    EXPECT_FALSE(data->FindSkin("nope"));
    // The default skin is a member of the data, so looking it up by name must give that very
    // object and not a copy.
    EXPECT_EQ(data->FindSkin("default"), &data->defaultSkin);
}

// Each fault is reported with the file's name and a phrase that says what is wrong.
TEST(SkeletonData, MalformedFilesNameTheFileAndTheFault) {
    AddTestSprite();
    // Many cases need one valid bone first, because a file without bones is already rejected and
    // the fault under test would not be the one reported.
    const std::string bone = R"({"name": "root"})";
    struct Case {
        std::string json, fault;
    };
    // Each text carries a single fault, so the expected phrase is unambiguous. Misspelled fields
    // such as 'roation' are errors rather than being ignored. Of the numbers, 1e300 fits a double
    // but not a float, while 1e10 and 3e9 are whole but exceed the 32-bit limit of 2147483647.
    const Case cases[] = {
        {"{ bones: ", "not valid JSON"},
        {R"({"slots": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent 'b' is not a bone listed before it"},
        {R"({"bones": [{"name": "a", "roation": 3}]})", "unknown field 'roation'"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "'x' must be a number"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "name used twice"},
        {R"({"bones": [)" + bone + R"(], "slots": [{"name": "s", "bone": "nope"}]})", "unknown bone 'nope'"},
        {R"({"bones": [)" + bone + R"(], "slots": [{"name": "s", "bone": "root", "color": "#12345"}]})",
         "not #rrggbb"},
        {R"({"bones": [)" + bone + R"(], "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})",
         "attachment 'x' is in no skin"},
        {R"({"bones": [)" + bone + R"(], "skins": {"k": {"nope": {}}}})", "slot 'nope': unknown slot"},
        {R"({"bones": [)" + bone + R"(], "animations": {"a": {}}})", "missing field 'duration'"},
        {R"({"bones": [)" + bone + R"(], "animations": {"a": {"duration": 1, "bones": {"root": {"rotate": [
            {"time": 0.5, "angle": 1}, {"time": 0.2, "angle": 2}]}}}}})",
         "not in time order"},
        {R"({"bones": [)" + bone +
             R"(], "animations": {"a": {"duration": 1, "events": [{"time": 2, "name": "e"}]}}})",
         "past the duration"},
        {R"({"bones": [)" + bone + R"(], "animations": {"a": {"duration": 1, "bones": {"root": {"rotate": [
            {"time": 0, "angle": 1, "curve": "Wobbly"}]}}}}})",
         "unknown curve 'Wobbly'"},
        // Numbers that pass as doubles but not after narrowing, and one beyond double range.
        {R"({"bones": [{"name": "a", "x": 1e300}]})", "'x' must be finite"},
        {R"({"bones": [{"name": "a", "x": 1e400}]})", "out_of_range"},
        {R"({"bones": [)" + bone + R"(], "slots": [{"name": "s", "bone": "root"}],
            "skins": {"k": {"s": {"p": {"sprite": "x", "frame": 1e10}}}}})",
         "'frame' must be a whole number"},
        {R"({"bones": [)" + bone + R"(], "animations": {"a": {"duration": 1, "events": [
            {"time": 0, "name": "e", "int": 3e9}]}}})",
         "'int' must be a whole number"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the checks below.
        std::string error;
        EXPECT_FALSE(SkeletonJson::Parse(c.json, "bad.json", error)) << c.fault;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(SkeletonData, LoadLogsTheFaultAndGivesNothing) {
    LogCapture log;
    // A failure remembered from an earlier run of this lookup would be answered silently, giving a
    // count of 0 instead of 1.
    SkeletonData::ClearCache();
    EXPECT_FALSE(SkeletonData::Get("no_such_skeleton"));
    EXPECT_FALSE(SkeletonData::Get("no_such_skeleton"));  // remembered: logged once
    EXPECT_EQ(log.CountContaining("no_such_skeleton.json"), 1);
}

}  // namespace
}  // namespace engine
