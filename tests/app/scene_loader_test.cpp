/*
 * Drives the scene loader through requests by name and by index and watches its black overlay. A
 * request darkens the screen, loads the scene, sends SceneChange while the overlay is still dark
 * and then clears it. One load runs at a time, and IsLoading tells when the next request will be
 * accepted. A probe on the loader's own object records the state of the screen at the moment of
 * the event.
 */
#include <gtest/gtest.h>

#include "app/fade_image.h"
#include "app/scene_manager_load.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Records what the screen looked like when SceneChange arrived.
class SceneChangeProbe final : public engine::Component {
  public:
    FadeImage* fade = nullptr;
    int count = 0;
    std::string name;
    std::string activeScene;
    bool overlayShown = false;
    float overlayAlpha = 0;
    void OnEnable() override { EventDispatcher::AddListener(this, &SceneChangeProbe::On); }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &SceneChangeProbe::On); }
    // The screen has to be read inside the handler: by the time the test has control again the
    // overlay is hidden and its alpha is back at 0.
    void On(const EventKey::SceneChange& e) {
        ++count;
        name = e.nameScene;
        activeScene = engine::SceneManager::GetActiveScene()->name();
        overlayShown = fade->IsShown();
        overlayAlpha = fade->color().a;
    }
};

class SceneLoaderTest : public ::testing::Test {
  protected:
    SceneLoaderTest() {
        engine::SceneManager::RegisterScene("Home", [this] {
            ++builds;
            engine::GameObject::Create("HomeRoot");
        });
        auto* go = engine::GameObject::Create("SceneManagerLoad");
        // Keeps the loader, its overlay and the probe alive through the scene change. Without it
        // the probe could be destroyed before it heard the event.
        engine::DontDestroyOnLoad(go);
        loader = go->AddComponent<SceneManagerLoad>();
        loader->fade = engine::GameObject::Create("Fade", go->transform())->AddComponent<FadeImage>();
        probe = go->AddComponent<SceneChangeProbe>();
        probe->fade = loader->fade;
        // One step lets the new components start, so each test begins with the overlay hidden and
        // clear.
        world.Step();
    }

    engine::TestWorld world;
    engine::LogCapture log;
    SceneManagerLoad* loader = nullptr;
    SceneChangeProbe* probe = nullptr;
    int builds = 0;
};

TEST_F(SceneLoaderTest, OverlayStartsHiddenAndClear) {
    EXPECT_FALSE(loader->fade->IsShown());
    EXPECT_EQ(loader->fade->color(), engine::Color(0, 0, 0, 0));
}

TEST_F(SceneLoaderTest, DarkensForHalfASecondThenAnnouncesTheSceneBeforeClearingTheOverlay) {
    loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(loader->fade->IsShown());
    // Halfway through the half-second fade the alpha should be near 0.5. The wide limits allow for
    // frame rounding, and the scene must not be built before the screen is dark.
    world.StepSeconds(0.25);
    EXPECT_GT(loader->fade->color().a, 0.3f);
    EXPECT_LT(loader->fade->color().a, 0.7f);
    EXPECT_EQ(builds, 0);
    // At 0.75 s in total the fade and the load are both over, so the checks below cover the
    // announcement and the cleared screen together.
    world.StepSeconds(0.5);

    EXPECT_EQ(builds, 1);
    EXPECT_EQ(probe->count, 1);
    EXPECT_EQ(probe->name, "Home");
    EXPECT_EQ(probe->activeScene, "Home");
    EXPECT_TRUE(probe->overlayShown);
    EXPECT_EQ(probe->overlayAlpha, 1.0f);
    EXPECT_FALSE(loader->fade->IsShown());
    EXPECT_EQ(loader->fade->color().a, 0.0f);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, ASecondRequestIsDroppedWithTheErrorLine) {
    loader->LoadSceneAsyn("Home");
    world.Step();
    // The first load is one frame old, so this request is refused with one log line and is not
    // queued: a single build and a single event follow.
    loader->LoadSceneAsyn("Home");
    world.StepSeconds(1.0);
    EXPECT_EQ(log.Count("[SceneLoader] More than one scene loader was started"), 1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(probe->count, 1);
    loader->LoadSceneAsyn("Home");  // idle again: accepted
    world.StepSeconds(1.0);
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoaderTest, RunsWhileTheGameIsPaused) {
    // The pause stops game time. If the fade ran on that clock it would not finish, and the player
    // would be left with a darkening screen.
    engine::Time::SetTimeScale(0);
    loader->LoadSceneAsyn("Home");
    world.StepSeconds(1.0);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, AnUnknownSceneGivesTheScreenBack) {
    loader->LoadSceneAsyn("Nowhere");
    // A failed load must still end the request. Otherwise the overlay would cover the game for
    // good and later requests would be refused. No SceneChange is sent, as no scene came up.
    world.StepSeconds(1.0);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->fade->IsShown());
    EXPECT_EQ(probe->count, 0);
}

TEST_F(SceneLoaderTest, LoadByIndexFadesFourTimesAndCallsBothCallbacks) {
    // The value -1 means not called, and it fails the lower limits below.
    float fadeInAt = -1, fadeOutAt = -1;
    const float start = engine::Time::unscaledTime();
    // A variable of type int marks this as an index, since a literal 0 also converts to a pointer.
    // Home is the one scene the fixture registers, so it has index 0.
    const int home = 0;
    loader->LoadSceneAsyn(
        home, [&] { fadeInAt = engine::Time::unscaledTime() - start; },
        [&] { fadeOutAt = engine::Time::unscaledTime() - start; });
    // The five-second limit makes a loader that does not finish fail the checks instead of hanging
    // the test.
    while (loader->IsLoading() && engine::Time::unscaledTime() - start < 5)
        world.Step();
    const float total = engine::Time::unscaledTime() - start;
    EXPECT_GE(fadeInAt, 0.5f);
    EXPECT_GE(fadeOutAt, 1.6f);  // two fades, the 0.1 s wait, a third fade
    EXPECT_GE(total, 2.1f);      // four fades of 0.5 s and the wait
    // A fifth half-second fade would bring the total to 2.6 s, so this upper limit catches one.
    EXPECT_LT(total, 2.6f);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(loader->fade->IsShown());
}

}  // namespace
}  // namespace game
