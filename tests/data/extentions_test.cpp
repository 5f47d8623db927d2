#include "data/extentions.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace game {
namespace {

TEST(Extentions, GetHoursBySecondsPadsEachPart) {
    struct Case {
        int secs;
        const char* text;
    };
    for (const Case c :
         {Case{3725, "01 : 02 : 05"}, Case{0, "00 : 00 : 00"}, Case{360000, "100 : 00 : 00"},
          Case{10800, "03 : 00 : 00"}, Case{59, "00 : 00 : 59"}, Case{86399, "23 : 59 : 59"}}) {
        EXPECT_EQ(c.text, Extentions::GetHoursBySeconds(c.secs)) << c.secs;
    }
}

struct FakeText {
    std::string text = "before";
    void SetText(std::string t) { text = std::move(t); }
};

TEST(Extentions, CheckSetStringRefusesMissingTextOrContent) {
    engine::LogCapture logs;
    FakeText label;
    EXPECT_FALSE(Extentions::CheckSetString(&label, ""));
    EXPECT_EQ("before", label.text);
    EXPECT_FALSE(Extentions::CheckSetString<FakeText>(nullptr, "x"));
    EXPECT_EQ(2, logs.Count("Fall: text or content == null"));
    EXPECT_TRUE(Extentions::CheckSetString(&label, "LEVEL 3"));
    EXPECT_EQ("LEVEL 3", label.text);
}

struct FakeRect {
    engine::Vec2 min{1, 2}, max{-3, -4};
    engine::Vec2 offsetMin() const { return min; }
    engine::Vec2 offsetMax() const { return max; }
    void SetOffsetMin(engine::Vec2 v) { min = v; }
    void SetOffsetMax(engine::Vec2 v) { max = v; }
};

TEST(Extentions, EdgeSettersChangeOneCoordinate) {
    FakeRect rt;
    Extentions::SetLeft(&rt, 10);
    Extentions::SetBottom(&rt, 20);
    Extentions::SetRight(&rt, 30);
    Extentions::SetTop(&rt, 40);
    EXPECT_EQ(engine::Vec2(10, 20), rt.min);
    EXPECT_EQ(engine::Vec2(-30, -40), rt.max);
}

TEST(Extentions, ColorByInt) {
    EXPECT_EQ(engine::Color::Green(), Extentions::GetColorByInt(0));
    EXPECT_EQ(engine::Color::Red(), Extentions::GetColorByInt(1));
    EXPECT_EQ(engine::Color::Yellow(), Extentions::GetColorByInt(2));
    EXPECT_EQ(engine::Color::Blue(), Extentions::GetColorByInt(3));
    EXPECT_EQ(engine::Color::White(), Extentions::GetColorByInt(-1));
    EXPECT_EQ(engine::Color::White(), Extentions::GetColorByInt(4));
}

}  // namespace
}  // namespace game
