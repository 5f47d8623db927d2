/*
 * Follows the slot behind a scene singleton: what fills it, what empties it and what is logged on
 * the way. A manager enters the slot at its own wake-up or when a lookup finds it first, and only
 * the wake-up path runs OnAwake. The tests therefore compare pointers, count OnAwake calls and
 * count log messages in a fresh world each, using small components that look up a manager while
 * they wake.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class CounterManager final : public Singleton<CounterManager> {
  public:
    int awakeCalls = 0;

  protected:
    void OnAwake() override {
        Singleton<CounterManager>::OnAwake();
        ++awakeCalls;
    }
};

// Reads CounterManager::Instance() from its own wake-up.
class EarlyReader final : public engine::Component {
  public:
    CounterManager* seen = nullptr;
    void Awake() override { seen = CounterManager::Instance(); }
};

// A manager whose own set-up reaches another manager.
class DependentManager final : public Singleton<DependentManager> {
  public:
    CounterManager* seen = nullptr;

  protected:
    void OnAwake() override {
        Singleton<DependentManager>::OnAwake();
        // This runs during the wake-up of DependentManager, when CounterManager may exist without
        // having woken yet.
        seen = CounterManager::Instance();
    }
};

TEST(Singleton, SecondInstanceIsRemovedAndFirstKeepsWorking) {
    engine::TestWorld world;
    engine::LogCapture logs;
    auto* first = engine::GameObject::Create("First")->AddComponent<CounterManager>();
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    secondObject->AddComponent<CounterManager>();
    // The object is destroyed during the step below, so a raw pointer could not be tested
    // afterwards.
    engine::WeakRef<engine::GameObject> second(secondObject);

    EXPECT_EQ(
        1, logs.Count("[SINGLETON] There is more than one instance of class CounterManager in the scene!"));
    // The message is logged as soon as the duplicate is added, but the object is checked as gone
    // only after a step.
    world.Step();
    EXPECT_FALSE(second);
    // The duplicate's destroy step emptied the slot; the next access finds the survivor again.
    EXPECT_FALSE(CounterManager::HasInstance());
    EXPECT_EQ(first, CounterManager::Instance());
    // Finding the survivor again refills the slot without a second OnAwake, so the count stays at
    // 1.
    EXPECT_EQ(1, first->awakeCalls);
}

TEST(Singleton, SceneBuiltAtOnceWakesItsManagersBeforeTheObjectsThatLookThemUp) {
    engine::TestWorld world;
    engine::LogCapture logs;
    EarlyReader* reader = nullptr;
    CounterManager* manager = nullptr;
    // The reader comes first in the scene, as the hero does before the managers.
    engine::SceneManager::RegisterScene("Level", [&] {
        reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        manager = engine::GameObject::Create("Counter")->AddComponent<CounterManager>();
        manager->transform()->SetParent(managers->transform());
        EXPECT_FALSE(CounterManager::HasInstance());  // the object exists but nothing looked yet
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level"));
    // The reader was created first, yet its Awake already sees the manager. The empty log below
    // matters as well: it rules out the case where the reader's lookup itself registered a manager
    // that had not woken, which would be reported and would leave awakeCalls at 0.
    EXPECT_EQ(manager, reader->seen);
    EXPECT_EQ(manager, CounterManager::Instance());
    EXPECT_EQ(1, manager->awakeCalls);
    EXPECT_EQ(0, logs.CountContaining("[SINGLETON]"));
}

TEST(Singleton, LookupBeforeOwnWakeUpRegistersSkipsOnAwakeAndReportsTheFault) {
    engine::TestWorld world;
    engine::LogCapture logs;
    DependentManager* dependent = nullptr;
    CounterManager* manager = nullptr;
    // Both wake first; the one made first looks up the other before that one woke.
    engine::BuildObjects([&] {
        dependent = engine::GameObject::Create("Dependent")->AddComponent<DependentManager>();
        manager = engine::GameObject::Create("Counter")->AddComponent<CounterManager>();
    });
    EXPECT_EQ(manager, dependent->seen);
    EXPECT_EQ(manager, CounterManager::Instance());
    // The lookup put the manager in the slot, and its later wake-up then skipped OnAwake. The
    // pointers are right all the same, so the count of 0 and the message are the only signs that
    // the set-up did not run.
    EXPECT_EQ(0, manager->awakeCalls);
    EXPECT_EQ(1, logs.Count("[SINGLETON] The class CounterManager was looked up before its own wake-up; its "
                            "OnAwake will not run!"));
}

TEST(Singleton, DestroyedInstanceEmptiesTheSlotAndLookupReportsAbsence) {
    engine::TestWorld world;
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<CounterManager>();
    EXPECT_TRUE(CounterManager::HasInstance());
    engine::Destroy(manager->gameObject());
    world.Step();
    EXPECT_FALSE(CounterManager::HasInstance());

    // Capture starts after the destruction, so the count of 2 covers just the two lookups below: a
    // failed lookup is reported again each time.
    engine::LogCapture logs;
    EXPECT_EQ(nullptr, CounterManager::Instance());
    EXPECT_EQ(nullptr, CounterManager::Instance());
    EXPECT_EQ(2, logs.Count("[SINGLETON] The class CounterManager could not be found in the scene!"));
}

}  // namespace
}  // namespace game
