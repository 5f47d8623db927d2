#include <gtest/gtest.h>

#include "framework/event_dispatcher.h"
#include "framework/pool_manager.h"
#include "level/spawner_coin.h"
#include "level/spawner_text_dame.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "tests/enemies/enemy_fixture.h"

namespace game {
namespace {

class SpawnerTest : public EnemyFixture {
  protected:
    SpawnerCoin* Coin() { return spawners->GetComponent<SpawnerCoin>(); }
};

// An instant burst places every coin at once, each offset by half its sideways impulse (the
// test coin weighs 1 kg, so its speed is the impulse) and under the map.
TEST_F(SpawnerTest, InstantBurstOffsetsByHalfTheImpulse) {
    Coin()->Spawner({2, 3, 5}, 3);
    const auto coins = PoolManager::GetAllSpawned(*coin);
    ASSERT_EQ(coins.size(), 3u);
    for (engine::GameObject* c : coins) {
        const engine::Vec3 p = c->transform()->position();
        const engine::Vec2 v = c->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(p.x - 2, v.x / 2, 1e-4);
        EXPECT_FLOAT_EQ(p.y, 3);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_FLOAT_EQ(v.y, Coin()->force.y);
        EXPECT_EQ(c->transform()->parent(), map->transform());
    }
}

// A timed burst of nothing calls back at once; a real one calls back after its last wait.
TEST_F(SpawnerTest, TimedBurstPacesCoinsThenCallsBack) {
    int calls = 0;
    Coin()->SpawnerII({0, 0, 0}, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Coins(), 0);

    Coin()->SpawnerII({0, 0, 0}, 3, [&] { ++calls; });
    EXPECT_EQ(Coins(), 1);
    world.StepSeconds(0.25);
    EXPECT_EQ(Coins(), 2);
    world.StepSeconds(0.4);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(calls, 2);
}

// A new game stops every burst under way: no further coin and no callback (a boss's burst
// would otherwise count a kill in the new level).
TEST_F(SpawnerTest, NewGameStopsBursts) {
    int calls = 0;
    Coin()->SpawnerII({0, 0, 0}, 5, [&] { ++calls; });
    Coin()->SpawnerII({1, 0, 0}, 5, [&] { ++calls; });
    world.StepSeconds(0.25);
    const int before = Coins();
    EXPECT_EQ(Coin()->RunningBursts(), 2);
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    world.StepSeconds(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Coin()->RunningBursts(), 0);
}

// The developer's coin key only acts in debug builds.
TEST_F(SpawnerTest, DeveloperCoinKeyOnlyInDebugBuilds) {
    engine::Input::QueueKey(engine::KeyCode::Q, true);
    Steps(1);
    engine::Input::QueueKey(engine::KeyCode::Q, false);
    Steps(1);
    EXPECT_EQ(Coin()->RunningBursts(), SpawnerCoin::kDeveloperKeys ? 1 : 0);
    EXPECT_EQ(Coins() > 0, SpawnerCoin::kDeveloperKeys);
}

// A rising damage text climbs ofset.y in timeMove seconds and goes back to the pool.
TEST_F(SpawnerTest, RisingTextClimbsThenIsRecycled) {
    auto* texts = spawners->GetComponent<SpawnerTextDame>();
    TextDameInGame* text = texts->Spawner({1, 2, 0}, "12", TextDameInGame::TypeTextShow::UP);
    ASSERT_NE(text, nullptr);
    text->ofset = {0, 1, 0};
    text->timeMove = 0.8f;
    text->Show("12", {1, 2, 0}, TextDameInGame::TypeTextShow::UP);
    world.StepSeconds(0.78);
    EXPECT_TRUE(text->gameObject()->activeInHierarchy());
    EXPECT_NEAR(text->transform()->position().y, 3, 0.02);
    world.StepSeconds(0.1);
    EXPECT_FALSE(PoolManager::IsPooling(text->gameObject()));
}

}  // namespace
}  // namespace game
