// A restart from the settings popup in the middle of a boss fight, on the boss arena of level 5.
#include <gtest/gtest.h>

#include "app/frame_manager.h"
#include "app/pause_stack.h"
#include "content/content.h"
#include "content/run_options.h"
#include "enemies/bosses/boss_bar_heart.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/bosses/trigger_boss.h"
#include "level/in_game_manager.h"
#include "level/procamera_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "player/player.h"
#include "tests/support/test_world.h"
#include "ui/ingame/game_frame.h"
#include "ui/ingame/setting_frame.h"

namespace game {
namespace {

// Loads the real "Game" scene on the boss level for each test and gives helpers that walk the hero
// into the fight and read the bar and the camera. The test goes on using manager and frame after
// the replay press, so it relies on the restart keeping those two objects.
class BossRestartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        content::RegisterContent();
        // The level option counts from zero, so 4 is level 5. It has to be set before the scene
        // loads.
        content::Options().level = 4;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        world.Step(5);
        manager = InGameManager::Instance();
        frame = engine::FindObjectOfType<GameFrame>();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(engine::FindObjectOfType<BossBase>(), nullptr) << "level 5 has no boss";
    }
    // Puts the hero just before the arena's entrance and walks it in until the fight starts.
    bool WalkIntoTheFight() {
        // Returns false when a needed object is absent, so the caller's assertion fails instead of
        // the walk crashing.
        auto* trigger = engine::FindObjectOfType<TriggerBoss>();
        Player* hero = manager->GetPlayer();
        if (!trigger || !hero || !hero->RG2D()) return false;
        const engine::Vec3 entrance = trigger->col2D->transform()->position();
        // Starts 1.5 units to the left of the trigger's collider and keeps the hero's own height,
        // so the walk goes right along the ground it already stands on.
        hero->RG2D()->SetPosition({entrance.x - 1.5f, hero->transform()->position().y});
        hero->RG2D()->WakeUp();
        engine::Input::SetVirtualAxis("Horizontal", 1);
        // Gives up after 600 frames, so a fight that never starts ends in false and not in a hang.
        // The boss is looked up again each frame and must exist throughout.
        for (int i = 0; i < 600 && !engine::FindObjectOfType<BossBase>()->BossActive(); ++i)
            world.Step();
        // A virtual axis keeps its value until it is set again; without this the hero would go on
        // walking through the rest of the test.
        engine::Input::SetVirtualAxis("Horizontal", 0);
        return engine::FindObjectOfType<BossBase>()->BossActive();
    }
    // The boss bar hangs above the screen, holding no boss, when no fight is on.
    bool BarAway() const {
        const auto* bar = frame->BossBarHeart()->GetComponent<game::BossBarHeart>();
        // The height is compared exactly, so this turns true only once the bar has finished moving
        // out: with a target y of -80 it must rest at 80.
        return bar && !bar->Boss() && bar->rect->anchoredPosition().y == -bar->targetPosition.y;
    }
    bool BarShown() const {
        const auto* bar = frame->BossBarHeart()->GetComponent<game::BossBarHeart>();
        return bar && bar->Boss() && frame->BossBarHeart()->activeInHierarchy();
    }
    bool HeroFollowed() const {
        const auto targets = ProcameraController::Instance()->Targets();
        return targets.size() == 1 && targets[0] == manager->GetPlayer()->transform();
    }

    engine::TestWorld world;
    InGameManager* manager = nullptr;
    GameFrame* frame = nullptr;
};

TEST_F(BossRestartTest, RestartMidFightBringsBackAWaitingBossAndTheHerosView) {
    ASSERT_TRUE(HeroFollowed());
    // Size and centre are taken before the walk, as the reference for the view after the restart.
    const float normalSize = ProcameraController::Instance()->ViewSize();
    const engine::Vec2 startCentre = ProcameraController::Instance()->ViewCentre();
    ASSERT_TRUE(WalkIntoTheFight());
    BossBase* boss = engine::FindObjectOfType<BossBase>();
    boss->GetDame(1, nullptr);
    world.Step(10);
    ASSERT_LT(boss->PercentHeart(), 1.0f);
    ASSERT_TRUE(BarShown());

    ASSERT_TRUE(frame->OpenSettings());
    frame->uiManager->GetFrame<SettingFrame>()->btn_Replay->Press();
    // Long enough for the bar and the camera to settle; BarAway accepts no position on the way.
    world.Step(120);

    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PauseStack::Count(), 0);
    // Looked up anew, since the restart may replace the boss; the earlier pointer is not used
    // after the replay press.
    BossBase* fresh = engine::FindObjectOfType<BossBase>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->BossActive());
    EXPECT_FLOAT_EQ(fresh->PercentHeart(), 1.0f);
    EXPECT_TRUE(BarAway());
    EXPECT_EQ(manager->EnemyKilled, 0);
    EXPECT_TRUE(HeroFollowed());
    EXPECT_NEAR(ProcameraController::Instance()->ViewSize(), normalSize, 0.05f);
    // The view is back where the level starts, not locked to the arena.
    const engine::Vec2 centre = ProcameraController::Instance()->ViewCentre();
    EXPECT_NEAR(centre.x, startCentre.x, 0.5f);
    EXPECT_NEAR(centre.y, startCentre.y, 0.5f);

    // The second fight shows the new boss on the bar.
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_TRUE(BarShown());
    // Compares with the boss found after the restart, so a bar still tied to the first one would
    // fail here.
    EXPECT_EQ(frame->BossBarHeart()->GetComponent<game::BossBarHeart>()->Boss(), fresh);
}

}  // namespace
}  // namespace game
