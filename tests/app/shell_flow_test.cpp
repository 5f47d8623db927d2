/*
 * Runs the game's own shell content from the launch scene to Home, into Game and back, pressing
 * the real buttons. Analytics go to a sink in memory and log lines are captured, so the effects of
 * the launch can be read afterwards. The steps follow the loader's timing: Home is requested at
 * seven seconds, and each scene change needs its half-second fade.
 */
#include <gtest/gtest.h>

#include "app/frame_manager.h"
#include "app/game_manager.h"
#include "app/level_start_frame.h"
#include "app/return_home_frame.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "content/scenes.h"
#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/services/memory_analytics.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/game_firebase.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene()->name();
}

class ShellFlowTest : public ::testing::Test {
  protected:
    ShellFlowTest() {
        auto sink = std::make_unique<engine::MemoryAnalytics>();
        // The plain pointer is taken before the sink is moved, as the services own it from then
        // on. The sink is in place before the launch scene loads, so that it receives what the
        // launch reports.
        analytics = sink.get();
        engine::Services::SetAnalytics(std::move(sink));
        content::RegisterShellContent();
        // A constructor cannot use ASSERT_TRUE, which returns from the function on failure.
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(content::kLaunchScene));
    }

    engine::TestWorld world;
    engine::LogCapture log;
    engine::MemoryAnalytics* analytics = nullptr;
};

TEST_F(ShellFlowTest, LaunchReachesHomeThenPlayAndBackHome) {
    // Just short of seven seconds the managers have long started, yet the launch scene must still
    // be the active one.
    world.StepSeconds(6.9);
    EXPECT_EQ(ActiveScene(), "Logo");
    EXPECT_EQ(GameManager::Instance()->State(), GameManager::States::Started);
    EXPECT_TRUE(SoundManager::HasInstance());
    EXPECT_TRUE(GameFirebase::Instance()->IsInitialized());
    EXPECT_EQ(analytics->PropertyValue("days_playing"), "1");
    // At 7.7 s both the request and the half-second fade are over.
    world.StepSeconds(0.8);
    ASSERT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(log.Contains("Load too long"));

    auto* home = engine::FindObjectOfType<LevelStartFrame>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->txt_Level->text, "LEVEL 1");
    EXPECT_EQ(FrameManager::Instance()->GetFrameTop(), home);

    home->btn_Play->onClick.Invoke();
    home->btn_Play->onClick.Invoke();  // a second press while loading
    // Long enough for one scene change. The second press is refused and does not start the load
    // again.
    world.StepSeconds(0.7);
    ASSERT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(log.Count("[SceneLoader] More than one scene loader was started"), 1);

    auto* back = engine::FindObjectOfType<ReturnHomeFrame>();
    ASSERT_NE(back, nullptr);
    back->btn_Home->onClick.Invoke();
    world.StepSeconds(0.7);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(ShellFlowTest, APauseSavesTheRecordAndTheSettings) {
    // Gives the launch time to create the managers that do the saving.
    world.StepSeconds(1.0);
    world.engine().SendApplicationPause(true);
    EXPECT_TRUE(engine::Storage::Exists(DataManager::SavePath()));
    // Reads the preferences back from storage, so the key counts only if the pause really wrote
    // it.
    engine::Prefs::Reload();
    EXPECT_TRUE(engine::Prefs::HasKey("SETTING"));
}

}  // namespace
}  // namespace game
