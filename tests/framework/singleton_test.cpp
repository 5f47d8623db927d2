#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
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

TEST(Singleton, SecondInstanceIsRemovedAndFirstKeepsWorking) {
    engine::TestWorld world;
    engine::LogCapture logs;
    auto* first = engine::GameObject::Create("First")->AddComponent<CounterManager>();
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    secondObject->AddComponent<CounterManager>();
    engine::WeakRef<engine::GameObject> second(secondObject);

    EXPECT_EQ(
        1, logs.Count("[SINGLETON] There is more than one instance of class CounterManager in the scene!"));
    world.Step();
    EXPECT_FALSE(second);
    // The duplicate's destroy step emptied the slot; the next access finds the survivor again.
    EXPECT_FALSE(CounterManager::HasInstance());
    EXPECT_EQ(first, CounterManager::Instance());
    EXPECT_EQ(1, first->awakeCalls);
}

TEST(Singleton, LookupBeforeOwnWakeUpRegistersAndSkipsOnAwake) {
    engine::TestWorld world;
    EarlyReader* reader = nullptr;
    CounterManager* manager = nullptr;
    engine::BuildObjects([&] {
        reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();
        manager = engine::GameObject::Create("Manager")->AddComponent<CounterManager>();
        EXPECT_FALSE(CounterManager::HasInstance());  // the object exists but nothing looked yet
    });
    EXPECT_EQ(manager, reader->seen);
    EXPECT_EQ(manager, CounterManager::Instance());
    EXPECT_EQ(0, manager->awakeCalls);
}

TEST(Singleton, DestroyedInstanceEmptiesTheSlotAndLookupReportsAbsence) {
    engine::TestWorld world;
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<CounterManager>();
    EXPECT_TRUE(CounterManager::HasInstance());
    engine::Destroy(manager->gameObject());
    world.Step();
    EXPECT_FALSE(CounterManager::HasInstance());

    engine::LogCapture logs;
    EXPECT_EQ(nullptr, CounterManager::Instance());
    EXPECT_EQ(nullptr, CounterManager::Instance());
    EXPECT_EQ(2, logs.Count("[SINGLETON] The class CounterManager could not be found in the scene!"));
}

}  // namespace
}  // namespace game
