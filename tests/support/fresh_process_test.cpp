/*
 * Proves that process-wide state set up in one TestWorld is gone in the next. LeaveStateBehind
 * fills registries, listeners, bindings and service hooks; the test then ends that world, opens
 * another and tries each of them again. The hooks all lead to one counter, so a single survivor
 * shows up as a count above 0. A second test covers the opposite rule: a reset during an engine's
 * life changes nothing.
 */
#include <gtest/gtest.h>

#include "app/application_notices.h"
#include "framework/event_dispatcher.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/services/services.h"
#include "player/player_death_route.h"
#include "tests/support/test_world.h"

namespace {

// Counts the pause notices and ignores the resume ones, so one minimise must add exactly 1.
class PauseCounter final : public engine::Component {
  public:
    int pauses = 0;
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
};

// Shared by the listener, the vibration hook, the effect parent and the advert backend. It tells
// that something survived, not which of them did.
int leftoverCalls = 0;
void Leftover() {
    ++leftoverCalls;
}

// Every kind of process-wide state a test may leave behind, set the way content and tests set it.
void LeaveStateBehind() {
    engine::SceneManager::RegisterScene("Leftover", [] {});
    engine::Templates::Register("Leftover", [] { return engine::GameObject::Create("Leftover"); });
    game::EventDispatcher::AddListener(7, &Leftover);
    engine::Physics2D::SetLayerCollision(3, 4, false);
    engine::Physics2D::SetQueriesHitTriggers(false);
    engine::LayerMask::SetLayerName(3, "Leftover");
    engine::Input::BindButtonKey("Leftover", engine::KeyCode::Space);
    engine::Services::SetVibrate(&Leftover);
    game::PlayerDeathRoute::SetEffectParent([] {
        Leftover();
        return static_cast<engine::Transform*>(nullptr);
    });
    game::LevelAdverts::SetBackend([](std::string_view) { Leftover(); }, {});
    game::ApplicationNotices::OnWindowFocus(false);
}

TEST(FreshProcess, NoTestSeesWhatAnEarlierTestLeftInTheProcess) {
    {
        // The inner block ends this world before the next begins. Its destructor has to run first,
        // because a reset is refused while an engine is alive.
        engine::TestWorld earlier;
        LeaveStateBehind();
        earlier.Step(3);
    }
    // A test without a world of its own after this one sees time as before any frame.
    EXPECT_EQ(-1, engine::Time::frameCount());
    engine::TestWorld world;
    // Cleared here because the hooks may have run during the earlier world's frames; from now on a
    // call means a leak.
    leftoverCalls = 0;

    EXPECT_FALSE(engine::SceneManager::HasScene("Leftover"));
    EXPECT_EQ(0, engine::SceneManager::sceneCountInBuildSettings());
    EXPECT_EQ(nullptr, engine::Templates::Find("Leftover"));
    EXPECT_EQ(0u, game::EventDispatcher::ListenerCount(7));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(engine::Physics2D::queriesHitTriggers());
    EXPECT_EQ(-1, engine::LayerMask::NameToLayer("Leftover"));

    // The key press itself is real and goes through a frame, so the button stays up only because
    // its binding to Space is gone.
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    world.Step();
    EXPECT_FALSE(engine::Input::GetButton("Leftover"));

    // These calls fire each hook that was left behind. With the hooks gone they must do nothing,
    // and EffectParent falls back to null.
    game::EventDispatcher::Dispatch(7);
    engine::Services::Vibrate();
    EXPECT_EQ(nullptr, game::PlayerDeathRoute::EffectParent());
    game::LevelAdverts::ShowInterstitial("StartGame");
    EXPECT_EQ(0, leftoverCalls);

    // The window state starts focused and shown again, so minimising pauses.
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<PauseCounter>();
    game::ApplicationNotices::OnWindowMinimised(true);
    EXPECT_EQ(1, counter->pauses);
}

// The refusal is all or nothing: the scene stays registered and one log line says so. Code that
// needs a clean process must destroy its engine before calling ResetAll.
TEST(FreshProcess, ResetIsRefusedWhileAnEngineRuns) {
    engine::TestWorld world;
    engine::SceneManager::RegisterScene("Kept", [] {});
    engine::LogCapture logs;
    engine::ProcessState::ResetAll();
    EXPECT_TRUE(engine::SceneManager::HasScene("Kept"));
    EXPECT_EQ(1, logs.Count("[Engine] process state reset while an engine runs; nothing was reset"));
}

}  // namespace
