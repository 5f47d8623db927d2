/*
 * Follows a launch from the first frame to the request for the Home scene. The game manager
 * creates its listed managers as children, passes two further waits and then sends LoadFinal,
 * which in these tests falls on the frame numbered by the managers plus two. The loading manager
 * asks the scene loader for Home at seven seconds, or when LoadFinal arrives if that is later. The
 * tests count frames or step just short of a limit and just past it.
 */
#include <gtest/gtest.h>

#include "app/fade_image.h"
#include "app/game_manager.h"
#include "app/loading_manager.h"
#include "app/scene_manager_load.h"
#include "data/data_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Remembers the frame and the launch state when LoadFinal arrives.
class LoadFinalProbe final : public engine::Component {
  public:
    int frame = -1;
    GameManager::States state = GameManager::States::None;
    // Adding and removing the listener are paired with enable and disable, so the dispatcher is
    // not left calling a probe that is gone.
    void OnEnable() override { EventDispatcher::AddListener(this, &LoadFinalProbe::On); }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &LoadFinalProbe::On); }
    void On(const EventKey::LoadFinal&) {
        // Both values are taken inside the handler because the world may step on before the test
        // looks. A frame of -1 means the event did not arrive.
        frame = engine::Time::frameCount();
        state = GameManager::Instance()->State();
    }
};

// The managers list stores the address of the returned template, so the reference must stay valid
// after this function returns.
const engine::Template& DataTemplate() {
    return engine::Templates::Register("test/DataManager", [] {
        auto* go = engine::GameObject::Create("DataManager");
        go->AddComponent<DataManager>();
        return go;
    });
}

const engine::Template& LoaderTemplate() {
    return engine::Templates::Register("test/SceneManagerLoad", [] {
        auto* go = engine::GameObject::Create("SceneManagerLoad");
        auto* loader = go->AddComponent<SceneManagerLoad>();
        // The overlay is a child of the loader's object and so goes wherever that object goes when
        // scenes change.
        loader->fade = engine::GameObject::Create("Fade", go->transform())->AddComponent<FadeImage>();
        return go;
    });
}

const engine::Template& EmptyTemplate() {
    return engine::Templates::Register("test/Empty", [] { return engine::GameObject::Create("Empty"); });
}

TEST(GameManagerTest, ThreeManagersAnnounceLoadFinalOnTheFifthFrameAsChildren) {
    engine::TestWorld world;
    auto* go = engine::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    gm->managers = {&DataTemplate(), &EmptyTemplate(), &EmptyTemplate()};
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LoadFinalProbe>();

    world.Step();  // frame 0: the launch starts
    EXPECT_EQ(gm->State(), GameManager::States::Loaded);
    // Runs frames 1 to 5. Three managers and two waits put LoadFinal on frame 5, the last of them.
    world.Step(5);
    EXPECT_EQ(probe->frame, 5);
    EXPECT_EQ(probe->state, GameManager::States::Started);
    EXPECT_EQ(go->children().size(), 3u);
    EXPECT_TRUE(DataManager::HasInstance());
    EXPECT_EQ(gm->CurLevel(), DataManager::Instance()->GetPlayerData().LevelMap);
}

TEST(GameManagerTest, NoManagersStillPassesBothWaits) {
    engine::TestWorld world;
    engine::LogCapture log;
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LoadFinalProbe>();
    // Three steps run frames 0, 1 and 2. With an empty list just the two waits remain, so
    // LoadFinal falls on frame 2.
    world.Step(3);
    EXPECT_EQ(probe->frame, 2);
    EXPECT_EQ(gm->State(), GameManager::States::Started);
}

TEST(GameManagerTest, CurLevelKeepsTheValueWritten) {
    engine::TestWorld world;
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetCurLevel(4);
    // Writing the same value again must leave it as it is.
    gm->SetCurLevel(4);
    EXPECT_EQ(gm->CurLevel(), 4);
    EXPECT_FALSE(gm->ShowDaily);
}

// A launch scene with the game manager (whose managers are the scene loader and `extra` empty
// ones) and the loading manager; "Home" counts its builds.
class LaunchTest : public ::testing::Test {
  protected:
    // Home is registered before the managers exist so that the later request can find it. The
    // loader and the data manager are in the list anyway, so with no extras LoadFinal comes at
    // frame 4, far ahead of the seven seconds.
    void Launch(int extra) {
        engine::SceneManager::RegisterScene("Home", [this] {
            ++homeBuilds;
            engine::GameObject::Create("HomeRoot");
        });
        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->managers.push_back(&LoaderTemplate());
        gm->managers.push_back(&DataTemplate());
        for (int i = 0; i < extra; ++i)
            gm->managers.push_back(&EmptyTemplate());
        engine::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    }
    bool Requested() const {
        // The loader does not exist until the game manager has created it, so HasInstance is asked
        // before Instance is used.
        return SceneManagerLoad::HasInstance() && SceneManagerLoad::Instance()->IsLoading();
    }

    engine::TestWorld world;
    engine::LogCapture log;
    int homeBuilds = 0;
};

TEST_F(LaunchTest, AQuickLaunchRequestsHomeAtSevenSecondsWithoutALogLine) {
    Launch(0);
    world.StepSeconds(6.95);
    EXPECT_FALSE(Requested());
    // The steps reach 7.05 s. The check must come soon after the request, because IsLoading turns
    // false again once the load is over.
    world.StepSeconds(0.1);
    EXPECT_TRUE(Requested());
    world.StepSeconds(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_FALSE(log.Contains("Load too long"));
    EXPECT_TRUE(GameManager::HasInstance());  // survives the load, with its managers
    EXPECT_TRUE(DataManager::HasInstance());
}

TEST_F(LaunchTest, ASlowLaunchLogsAtSevenSecondsAndRequestsHomeWhenItEnds) {
    // The 536 extras, the two fixed managers and the two waits make 540.
    Launch(536);  // LoadFinal at frame 540: 9 s
    world.StepSeconds(7.05);
    EXPECT_EQ(log.Count("Load too long"), 1);
    EXPECT_FALSE(Requested());
    // The clock is now at 8.95 s, just before LoadFinal, and the next 0.1 s crosses 9 s. Home must
    // follow the event here, as the seven seconds are long past.
    world.StepSeconds(1.9);
    EXPECT_FALSE(Requested());
    world.StepSeconds(0.1);
    EXPECT_TRUE(Requested());
    world.StepSeconds(1.0);
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(log.Count("Load too long"), 1);
}

}  // namespace
}  // namespace game
