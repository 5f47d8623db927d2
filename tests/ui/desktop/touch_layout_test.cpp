// The touch layout: stored, loaded, kept on any screen, edited by dragging, followed by the play
// screen's buttons, which hide while keys are in use.
#include <gtest/gtest.h>

#include "app/frame_manager.h"
#include "content/content.h"
#include "content/run_options.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/test_world.h"
#include "ui/desktop/touch_layout.h"
#include "ui/desktop/touch_layout_frame.h"
#include "ui/ingame/game_frame.h"
#include "ui/ingame/touch_controls.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;

TEST(TouchLayout, IsKeptWhollyOnAnyScreenAndMeasuredFromTheNearerSide) {
    TouchLayout made;                         // as arranged on a 16:9 screen, 1920 wide
    made.places = {{{0, {150, 150}, 1},       // left thumb
                    {1, {-150, 150}, 1.6f},   // right thumb, large
                    {0, {5000, 3000}, 1},     // far off the screen
                    {1, {-1700, 500}, 0.2f},  // right side, dragged across to the left
                    {0, {1800, 90}, 3}}};     // left side, out at the right edge, too large
    struct Case {
        float width;
        int button;
        float side;
        Vec2 centre;  // from the lower-left corner
        float scale;
    };
    const Case cases[] = {
        {1440, 0, 0, {150, 150}, 1},  // 4:3: a thumb's place from its own side stays
        {1440, 1, 1, {1290, 150}, 1.6f}, {2520, 1, 1, {2370, 150}, 1.6f},  // 21:9 too
        {1440, 2, 1, {1350, 990}, 1},                                      // pulled into the top-right corner
        {1920, 3, 0, {220, 500}, 0.6f},   // now nearer the left: measured from it
        {1440, 4, 1, {1296, 144}, 1.6f},  // clamped, then measured from the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " button " << c.button);
        const TouchLayout fit = made.Clamped(c.width, 1080);
        const TouchLayout::Place& p = fit.places[static_cast<size_t>(c.button)];
        EXPECT_EQ(p.side, c.side);
        EXPECT_NEAR(fit.Centre(c.button, c.width).x, c.centre.x, 1e-3f);
        EXPECT_NEAR(fit.Centre(c.button, c.width).y, c.centre.y, 1e-3f);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        const float half = TouchLayout::kButtonSide * p.scale / 2;
        EXPECT_GE(fit.Centre(c.button, c.width).x - half, -1e-3f);
        EXPECT_LE(fit.Centre(c.button, c.width).x + half, c.width + 1e-3f);
    }
}

TEST(TouchLayout, RoundTripsThroughThePreferenceStoreAndIgnoresDamagedEntries) {
    engine::TestWorld world;
    TouchLayout defaults;
    defaults.places[2] = {1, {-170, 220}, 1};
    TouchLayout::SetDefaults(defaults);
    TouchLayout saved = defaults;
    saved.places[0] = {0, {300, 400}, 1.3f};
    saved.places[2] = {0, {600, 200}, 0.8f};
    const int version = TouchLayout::Version();
    saved.Save();
    EXPECT_NE(TouchLayout::Version(), version);
    engine::Prefs::Save();
    engine::Prefs::Reload();
    TouchLayout back = TouchLayout::Load();
    EXPECT_EQ(back.places[0].centre, (Vec2{300, 400}));
    EXPECT_FLOAT_EQ(back.places[0].scale, 1.3f);
    EXPECT_EQ(back.places[2].side, 0);
    // A damaged entry gives that button its default place; the others keep theirs.
    engine::Prefs::SetString("TOUCH_LAYOUT_Jump_X", "far");
    back = TouchLayout::Load();
    EXPECT_EQ(back.places[2].side, 1);
    EXPECT_EQ(back.places[2].centre, (Vec2{-170, 220}));
    EXPECT_FLOAT_EQ(back.places[0].scale, 1.3f);
    TouchLayout::Reset();
    EXPECT_EQ(TouchLayout::Load().places[0].centre, defaults.places[0].centre);
}

// On a 4:3 screen: the play screen's buttons follow the stored layout (kept on the screen), the
// editor moves one by a drag and stores it, and the buttons hide while keys are in use.
class TouchLayoutGame : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::SetScreenSize(1440, 1080);
        content::RegisterContent();
        content::Options().level = 0;
        // Made on a wide screen: the jump button far to the right, the attack button off the top.
        TouchLayout made = TouchLayout::Defaults();
        made.places[2] = {0, {2300, 300}, 1.2f};
        made.places[3] = {1, {-400, 1500}, 1};
        made.Save();
        engine::Prefs::Save();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        world.Step(5);
        frame = engine::FindObjectOfType<GameFrame>();
        ASSERT_NE(frame, nullptr);
        controls = frame->touchControls;
        ASSERT_NE(controls, nullptr);
    }
    engine::Rect View(int i) const {
        return controls->views[static_cast<size_t>(i)]->rectTransform()->GetWorldRect();
    }
    // The play screen's canvas, canvas units, and screen pixels per canvas unit.
    Vec2 Canvas() const {
        const engine::Rect r = controls->GetComponent<engine::RectTransform>()->rect();
        return {r.width, r.height};
    }
    float PixelsPerUnit() const { return 1080 / Canvas().y; }

    engine::TestWorld world;
    GameFrame* frame = nullptr;
    TouchControls* controls = nullptr;
};

TEST_F(TouchLayoutGame, ButtonsFollowTheStoredLayoutAndTheEditor) {
    Input::QueuePointerDown(5, {10, 10});  // a touch shows the buttons
    world.Step();
    Input::QueuePointerUp(5, {10, 10});
    world.Step();
    ASSERT_TRUE(controls->IsShown());
    for (int i = 0; i < TouchControls::kControlCount; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect r = View(i);
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.x + r.width, 1440.5f);
        EXPECT_LE(r.y + r.height, 1080.5f);
    }
    EXPECT_NEAR(View(2).x + View(2).width, 1440, 0.5f);  // pulled back to the right edge
    EXPECT_NEAR(View(2).width, 180 * 1.2f * PixelsPerUnit(), 0.5f);

    // The editor: drag the jump button to the middle of the screen, then done.
    FrameBase* editor = frame->uiManager->PushByName("TouchLayoutFrame");
    ASSERT_NE(editor, nullptr);
    world.Step(20);
    auto* layoutFrame = dynamic_cast<TouchLayoutFrame*>(editor);
    ASSERT_NE(layoutFrame, nullptr);
    const engine::Rect jump = layoutFrame->buttons[2]->GetWorldRect();
    const Vec2 from = jump.center();
    Input::QueuePointerDown(1, from);
    world.Step();
    EXPECT_EQ(layoutFrame->selected(), 2);
    Input::QueuePointerMove(1, {720, 400});
    world.Step();
    Input::QueuePointerUp(1, {720, 400});
    world.Step();
    layoutFrame->Resize(-0.5f);
    layoutFrame->Done();
    world.Step(20);
    EXPECT_FALSE(editor->gameObject()->activeSelf());
    engine::Prefs::Reload();  // Done wrote the file
    const TouchLayout stored = TouchLayout::Load();
    EXPECT_NEAR(stored.Centre(2, Canvas().x).x * PixelsPerUnit(), 720, 1);
    EXPECT_NEAR(stored.Centre(2, Canvas().x).y * PixelsPerUnit(), 400, 1);
    EXPECT_NEAR(stored.places[2].scale, 0.7f, 1e-4f);
    EXPECT_NEAR(View(2).center().x, 720, 1);
    EXPECT_NEAR(View(2).center().y, 400, 1);

    // A key hides the buttons; the next touch brings them back.
    Input::QueueKey(engine::KeyCode::Right, true);
    world.Step();
    Input::QueueKey(engine::KeyCode::Right, false);
    world.Step();
    EXPECT_FALSE(controls->IsShown());
    EXPECT_FALSE(controls->views[0]->gameObject()->activeSelf());
    Input::QueuePointerDown(2, {10, 1000});
    world.Step();
    EXPECT_TRUE(controls->IsShown());
    EXPECT_TRUE(controls->views[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
