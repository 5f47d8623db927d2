/*
 * Covers small helpers for time text, labels, panel edges, tweens and colours. The time and colour
 * helpers are plain conversions, checked against tables of values. The others work on live engine
 * objects, so those tests create a TestWorld first, call the helper, then read the object's fields
 * back. Refused input must leave the object as it was.
 */
#include "data/extentions.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

TEST(Extentions, GetHoursBySecondsPadsEachPart) {
    struct Case {
        int secs;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours do not wrap into days: 360000 / 3600 gives 100, and the
    // padding to two digits must not cut the third.
    for (const Case c :
         {Case{3725, "01 : 02 : 05"}, Case{0, "00 : 00 : 00"}, Case{360000, "100 : 00 : 00"},
          Case{10800, "03 : 00 : 00"}, Case{59, "00 : 00 : 59"}, Case{86399, "23 : 59 : 59"}}) {
        EXPECT_EQ(c.text, Extentions::GetHoursBySeconds(c.secs)) << c.secs;
    }
}

// The helpers are templates: each is tried on the engine's own widgets, which they must fit.
TEST(Extentions, CheckSetStringSetsTheEngineTextsAndRefusesMissingTextOrContent) {
    engine::TestWorld world;
    engine::LogCapture logs;
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* worldText = engine::GameObject::Create("Sign")->AddComponent<engine::TextMesh>();
    label->text = "before";
    worldText->text = "before";

    EXPECT_FALSE(Extentions::CheckSetString(label, ""));
    EXPECT_FALSE(Extentions::CheckSetString(worldText, ""));
    // A bare nullptr gives the template nothing to deduce the type from, so it is named here.
    EXPECT_FALSE(Extentions::CheckSetString<engine::Text>(nullptr, "x"));
    EXPECT_EQ("before", label->text);
    EXPECT_EQ("before", worldText->text);
    // One log line for each of the three refusals above.
    EXPECT_EQ(3, logs.Count("Fall: text or content == null"));

    EXPECT_TRUE(Extentions::CheckSetString(label, "LEVEL 3"));
    EXPECT_TRUE(Extentions::CheckSetString(worldText, std::string("3/7")));
    EXPECT_EQ("LEVEL 3", label->text);
    EXPECT_EQ("3/7", worldText->text);
}

TEST(Extentions, EdgeSettersChangeOneCoordinateOfARectTransform) {
    engine::TestWorld world;
    auto* rt = engine::GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
    // Different starting values in all four offsets make a setter that touches the wrong one show
    // up.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({1, 2});
    rt->SetOffsetMax({-3, -4});
    Extentions::SetLeft(rt, 10);
    EXPECT_EQ(engine::Vec2(10, 2), rt->offsetMin());
    Extentions::SetBottom(rt, 20);
    EXPECT_EQ(engine::Vec2(10, 20), rt->offsetMin());
    // Right and top are insets, stored with the sign turned: 30 from the right edge becomes an
    // offsetMax.x of -30, while left and bottom are stored as given.
    Extentions::SetRight(rt, 30);
    EXPECT_EQ(engine::Vec2(-30, -4), rt->offsetMax());
    Extentions::SetTop(rt, 40);
    EXPECT_EQ(engine::Vec2(-30, -40), rt->offsetMax());
    EXPECT_EQ(engine::Vec2(10, 20), rt->offsetMin());
}

TEST(Extentions, CheckKillTweenKillsARunningTweenAndOptionallyCompletesIt) {
    engine::TestWorld world;
    struct Case {
        bool complete;
        float value;  // where the tween leaves its property
        int completions;
    };
    // Without completing, the value stays at 0 and the callback is not run; with it, the value
    // jumps to 1 and the callback runs once.
    for (const Case c : {Case{false, 0.0f, 0}, Case{true, 1.0f, 1}}) {
        float value = 0;
        int completions = 0;
        // The callbacks hold references to this pass's locals, so the tween must not outlive the
        // loop body.
        engine::TweenHandle tween = engine::Tween::Float(0, 1, 1.0f, [&](float v) { value = v; });
        tween.OnComplete([&] { ++completions; });
        Extentions::CheckKillTween(tween, c.complete);
        EXPECT_FALSE(tween.IsActive()) << c.complete;
        // Two seconds outlast the one-second tween, so one that was still running would move the
        // value and complete.
        world.StepSeconds(2.0);
        EXPECT_FLOAT_EQ(c.value, value) << c.complete;
        EXPECT_EQ(c.completions, completions) << c.complete;
        Extentions::CheckKillTween(tween, true);  // an ended tween is ignored
        EXPECT_EQ(c.completions, completions) << c.complete;
    }
}

TEST(Extentions, ColorByInt) {
    EXPECT_EQ(engine::Color::Green(), Extentions::GetColorByInt(0));
    EXPECT_EQ(engine::Color::Red(), Extentions::GetColorByInt(1));
    EXPECT_EQ(engine::Color::Yellow(), Extentions::GetColorByInt(2));
    EXPECT_EQ(engine::Color::Blue(), Extentions::GetColorByInt(3));
    // Numbers just outside 0 to 3, on either side, fall back to white.
    EXPECT_EQ(engine::Color::White(), Extentions::GetColorByInt(-1));
    EXPECT_EQ(engine::Color::White(), Extentions::GetColorByInt(4));
}

}  // namespace
}  // namespace game
