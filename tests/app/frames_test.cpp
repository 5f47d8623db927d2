/*
 * Exercises the frame manager, the show and hide animations and the notice text in a test world
 * whose clock the tests move with Step and StepSeconds. The manager turns registered templates
 * into frames, keeps them in lstFrameReleases and finds them again by type on later pushes. The
 * frames here write their OnShow calls to one shared journal, from which the tests read the order
 * of calls. The animation tests do without the manager and compare scales and positions of a
 * hand-built frame with the time that has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_manager.h"
#include "app/text_notify.h"
#include "app/ui_anchor_position.h"
#include "app/ui_animation.h"
#include "app/ui_scale.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// The journal is one static for the whole process, so entries outlive a test. A test that reads it
// depends on the clearing in the FrameManagerTest constructor.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class PopupFrame : public FrameBase {
  public:
    // The entry is written before the base method runs, so anything the base calls back, such as
    // onCompleted, lands after it in the journal.
    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override {
        Journal().push_back("OnShow " + gameObject()->name());
        FrameBase::OnShow(std::move(onCompleted), instant);
    }
};
class ShopFrame final : public PopupFrame {};
class SkinFrame final : public PopupFrame {};
class WinFrame final : public PopupFrame {};  // has no template

// The frame's C++ type is what the manager looks for, and the name only tells instances apart.
// Instances made from the template carry "(Clone)" after this name.
engine::GameObject* BuildFrame(const char* name, bool isShop) {
    auto* rt = engine::RectTransform::Create(name);
    if (isShop) {
        rt->gameObject()->AddComponent<ShopFrame>();
    } else {
        rt->gameObject()->AddComponent<SkinFrame>();
    }
    return rt->gameObject();
}

class FrameManagerTest : public ::testing::Test {
  protected:
    // The templates come first because the manager's fields refer to them. The fields are filled
    // inside BuildObjects, and the first test finds the first frame already shown without a world
    // step, so they have to be set before the manager wakes.
    FrameManagerTest() {
        Journal().clear();
        const auto& shop =
            engine::Templates::Register("test/ShopFrame", [] { return BuildFrame("Shop", true); });
        const auto& skin =
            engine::Templates::Register("test/SkinFrame", [] { return BuildFrame("Skin", false); });
        const auto& first =
            engine::Templates::Register("test/FirstFrame", [] { return BuildFrame("First", false); });
        engine::BuildObjects([&] {
            auto* rt = engine::RectTransform::Create("Frames");
            manager = rt->gameObject()->AddComponent<FrameManager>();
            // The first frame is a SkinFrame from a template of its own, outside
            // lstFrameCollectes. A later request for a SkinFrame therefore finds this one, and
            // "Skin" is not built.
            manager->firstFrame = FrameTemplate::Of<SkinFrame>(first);
            manager->lstFrameCollectes = {FrameTemplate::Of<ShopFrame>(shop),
                                          FrameTemplate::Of<SkinFrame>(skin)};
        });
    }
    // Declared first so that the world exists before the constructor body creates objects in it.
    engine::TestWorld world;
    FrameManager* manager = nullptr;
};

TEST_F(FrameManagerTest, FirstFrameIsCreatedAndShownAtWakeUp) {
    ASSERT_EQ(manager->lstFrameReleases.size(), 1u);
    EXPECT_EQ(manager->lstFrameReleases[0]->gameObject()->name(), "First(Clone)");
    EXPECT_EQ(manager->lstFrameReleases[0]->uiManager, manager);
    EXPECT_EQ(Journal(), std::vector<std::string>{"OnShow First(Clone)"});
}

TEST_F(FrameManagerTest, PushCreatesAFrameOnceAndBringsItToTheFront) {
    ShopFrame* shop = manager->Push<ShopFrame>();
    ASSERT_NE(shop, nullptr);
    // The instant hide turns the object off with no step in between, yet the frame stays in
    // lstFrameReleases, ready for the next push.
    shop->Hide(nullptr, true);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    manager->GetFrame<FrameBase>();  // the first frame, already made: nothing new
    EXPECT_EQ(manager->lstFrameReleases.size(), 2u);

    // "First" is a SkinFrame too, so the skin push reuses it.
    EXPECT_EQ(manager->Push<SkinFrame>()->gameObject()->name(), "First(Clone)");
    EXPECT_EQ(manager->Push<ShopFrame>(), shop);
    EXPECT_EQ(manager->lstFrameReleases.size(), 2u);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // Later siblings are drawn in front, so the front place is the last index: 1 when the manager
    // has two children.
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), manager->transform()->childCount() - 1);
    EXPECT_EQ(manager->GetFrameTop(), shop);
}

TEST_F(FrameManagerTest, PushOptionRunsBeforeTheShowAndTheCallbackAfter) {
    // Drops the OnShow entry that the first frame left while the fixture was being built.
    Journal().clear();
    manager->Push<ShopFrame>([](ShopFrame* f) { Journal().push_back("option " + f->gameObject()->name()); },
                             [] { Journal().push_back("completed"); });
    EXPECT_EQ(Journal(), (std::vector<std::string>{"option Shop(Clone)", "OnShow Shop(Clone)", "completed"}));
}

TEST_F(FrameManagerTest, AFrameWithNoTemplateIsNeitherCreatedNorShown) {
    // WinFrame is in neither firstFrame nor the collection, so the push gives null and the list
    // still holds just the first frame.
    EXPECT_EQ(manager->Push<WinFrame>(), nullptr);
    EXPECT_EQ(manager->lstFrameReleases.size(), 1u);
}

// A frame whose show animation scales a panel from 0 to 1 over 1 s (real time) and whose hide
// animation slides another rectangle over 0.5 s (game time).
class AnimatedFrameTest : public ::testing::Test {
  protected:
    AnimatedFrameTest() {
        engine::BuildObjects([&] {
            auto* root = engine::RectTransform::Create("Frame");
            frame = root->gameObject()->AddComponent<PopupFrame>();
            panel = engine::RectTransform::Create("Panel", root);
            auto* grow = panel->gameObject()->AddComponent<UIScale>();
            grow->from = {0, 0, 1};
            grow->to = {1, 1, 1};
            grow->duration = 1.0f;
            frame->showAnimation = root->gameObject()->AddComponent<UIAnimation>();
            frame->showAnimation->transitions = {grow};
            slider = engine::RectTransform::Create("Slider", root);
            slide = slider->gameObject()->AddComponent<UIAnchorPosition>();
            slide->from = {0, 0};
            slide->to = {0, -800};
            slide->duration = 0.5f;
            frame->hideAnimation = root->gameObject()->AddComponent<UIAnimation>();
            frame->hideAnimation->transitions = {slide};
        });
    }
    engine::TestWorld world;
    PopupFrame* frame = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* slider = nullptr;
    UIAnchorPosition* slide = nullptr;
};

TEST_F(AnimatedFrameTest, ShowCallsBackAtOnceAndOnShowAtTheEndOfTheAnimation) {
    bool shown = false;
    // No step is taken before the check, so Show has to call back within the call itself, while
    // the callback given to OnShow below waits for the 1 s animation.
    frame->Show([&] { shown = true; });
    EXPECT_TRUE(shown);

    bool ended = false;
    frame->OnShow([&] { ended = true; });
    world.StepSeconds(0.5);
    EXPECT_FALSE(ended);
    EXPECT_GT(panel->localScale().x, 0.1f);
    // The two steps add up to 1.1 s, just past the 1 s of the scale. At 0.5 s the end callback
    // must still be outstanding.
    world.StepSeconds(0.6);
    EXPECT_TRUE(ended);
    EXPECT_EQ(panel->localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(AnimatedFrameTest, HideStopsTheShowAtItsStartThenSlidesAndDeactivates) {
    frame->Show();
    world.StepSeconds(0.4);
    bool hidden = false;
    frame->Hide([&] { hidden = true; });
    // After 0.4 s the panel had partly grown. Hide puts it back to its from value within the call
    // and does not leave it at the size it had reached.
    EXPECT_EQ(panel->localScale(), engine::Vec3(0, 0, 1));
    world.StepSeconds(0.3);
    EXPECT_EQ(panel->localScale(), engine::Vec3(0, 0, 1));  // the show no longer runs
    EXPECT_LT(slider->anchoredPosition().y, -10.0f);
    EXPECT_FALSE(hidden);
    // That makes 0.7 s since Hide, past the 0.5 s slide. The callback and the deactivation both
    // wait for the slide to end, as the check at 0.3 s shows.
    world.StepSeconds(0.4);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(AnimatedFrameTest, ScaleRunsOnRealTimeAndAnchorsOnGameTime) {
    // At time scale 0 game time stands still while real time goes on, so playing both animations
    // together shows which clock each one reads. The scale gets 0.3 s of its 1 s and the slide
    // gets nothing.
    engine::Time::SetTimeScale(0);
    frame->showAnimation->Play();
    frame->hideAnimation->Play();
    world.StepSeconds(0.3);
    engine::Time::SetTimeScale(1);
    EXPECT_GT(panel->localScale().x, 0.1f);
    EXPECT_EQ(slider->anchoredPosition(), engine::Vec2(0, 0));
}

TEST_F(AnimatedFrameTest, AnimationsThatCannotReportCompleteAtOnce) {
    struct Case {
        const char* what;
        std::vector<UITransition*> transitions;
    };
    // A transition without a target has nothing to move and cannot signal an end. Play must then
    // call back before it returns, or a caller waiting for the end would wait forever.
    slide->target = nullptr;
    auto* longest = panel->gameObject()->GetComponent<UIScale>();
    // In the second case the slide without a target stands ahead of a scale that would take 1 s,
    // and completion is still expected at once.
    for (const Case& c : {Case{"no transitions", {}}, Case{"first has no target", {slide, longest}}}) {
        UIAnimation* animation = frame->showAnimation;
        animation->transitions = c.transitions;
        bool completed = false;
        animation->Play([&] { completed = true; });
        EXPECT_TRUE(completed) << c.what;
    }
}

TEST(UIAnimationTest, InitializeSortsLongestTotalFirst) {
    engine::TestWorld world;
    auto* go = engine::RectTransform::Create("A")->gameObject();
    auto* a = go->AddComponent<UIScale>();
    auto* b = go->AddComponent<UIScale>();
    auto* c = go->AddComponent<UIScale>();
    a->duration = 0.2f;
    b->duration = 0.3f;
    b->delay = 0.5f;
    c->duration = 0.6f;
    auto* animation = go->AddComponent<UIAnimation>();
    animation->transitions = {a, b, c};
    animation->Initialize();
    // The totals are delay plus duration: 0.8 for b, 0.6 for c and 0.2 for a. Sorting by duration
    // alone would put c first.
    EXPECT_EQ(animation->transitions, (std::vector<UITransition*>{b, c, a}));
    EXPECT_EQ(UIAnimation::Comparer().Compare(a, a), 0);
}

TEST(TextNotifyTest, ASecondShowRestartsTheRiseWithTheNewText) {
    engine::TestWorld world;
    TextNotify* notify = nullptr;
    engine::Text* label = nullptr;
    engine::BuildObjects([&] {
        auto* rt = engine::RectTransform::Create("Notify");
        notify = rt->gameObject()->AddComponent<TextNotify>();
        label = engine::RectTransform::Create("Label", rt)->gameObject()->AddComponent<engine::Text>();
        notify->txt_Notify = label;
        notify->hightMore = 200;
        notify->timeDisapear = 1.0f;
    });
    world.Step();
    // The label is hidden once the component has started, before anything was shown.
    EXPECT_FALSE(label->gameObject()->activeSelf());

    notify->Show("first");
    world.StepSeconds(0.6);
    const float risen = label->transform()->localPosition().y;
    EXPECT_GT(risen, 50.0f);
    // This second show comes 0.6 s into a 1 s rise. The label has to drop back and count its full
    // second again from here.
    notify->ShowFailAds();
    // ShowFailAds puts up this text, which differs from the ADS_FAIL constant checked at the end.
    EXPECT_EQ(label->text, "Can't get the reward");
    world.Step(2);
    EXPECT_LT(label->transform()->localPosition().y, risen);
    // By now 1.3 s have passed since the first show but only about 0.7 s since the second, so a
    // visible label proves that the first rise was cancelled. The next 0.4 s take the second rise
    // past its end.
    world.StepSeconds(0.7);
    EXPECT_TRUE(label->gameObject()->activeSelf());  // the first rise would have ended by now
    world.StepSeconds(0.4);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_STREQ(TextNotify::ADS_FAIL, "Ads appear error");
}

}  // namespace
}  // namespace game
