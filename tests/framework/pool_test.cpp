/*
 * Follows pooled objects from creation through spawning, recycling and reuse to destruction, and
 * checks the counts and records the pool keeps on the way. The calls go to static functions that
 * need a PoolManager component in the world: the fixture creates one for each test, and the last
 * test goes without. Templates are registered once and shared between tests, while the tests rely
 * on a new world and manager starting with no pools.
 */
#include "framework/pool_manager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "framework/i_poolable.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Counts the pool's callbacks, so a test can tell a recycle that took effect from one that was
// ignored.
class PooledCoin final : public engine::Component, public IPoolable {
  public:
    int spawned = 0;
    int recycled = 0;
    void OnSpawned() override { ++spawned; }
    void OnRecycled() override { ++recycled; }
};

const engine::Template& CoinTemplate() {
    // The static is initialised on the first call only, so the template is registered once and
    // later calls return the same object. Tests depend on that when they compare its address with
    // GetPrefab.
    static const engine::Template& t = engine::Templates::Register("PoolTestCoin", [] {
        engine::GameObject* root = engine::GameObject::Create("PoolTestCoin");
        root->AddComponent<PooledCoin>();
        return root;
    });
    return t;
}

class PoolTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so the world must stay above the manager,
    // whose object is created in it.
    engine::TestWorld world;
    PoolManager* manager = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
};

TEST_F(PoolTest, FirstSpawnPreparesFourAndGrowsOnDemand) {
    const engine::Template& coin = CoinTemplate();
    engine::GameObject* first = PoolManager::Spawned(coin);
    ASSERT_NE(nullptr, first);
    // The first spawn fills the pool with 4 members and hands one out, leaving 3 parked.
    EXPECT_EQ(4, PoolManager::GetTotalCount(coin));
    EXPECT_EQ(1, PoolManager::GetSpawnedCount(coin));
    EXPECT_EQ(3, PoolManager::GetRecycledCount(coin));
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(&coin, PoolManager::GetPrefab(first));
    // Three of these spawns use up the parked members. The fourth finds none left and adds one, so
    // the total becomes 5, with every member out.
    for (int i = 0; i < 4; ++i)
        PoolManager::Spawned(coin);
    EXPECT_EQ(5, PoolManager::GetTotalCount(coin));
    EXPECT_EQ(5, PoolManager::GetSpawnedCount(coin));
    EXPECT_EQ(0, PoolManager::GetRecycledCount(coin));
}

TEST_F(PoolTest, RecycledMemberIsParkedInactiveAndReusedOldestFirst) {
    const engine::Template& coin = CoinTemplate();
    PooledCoin* a = PoolManager::Spawn<PooledCoin>(coin);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(1, a->spawned);
    // The three parked members are older than `a` once it is recycled.
    const auto parkedBefore = PoolManager::GetAllRecycled(coin);
    PoolManager::Recycle(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Parked members are kept as children of the manager's transform.
    EXPECT_EQ(manager->transform(), a->transform()->parent());
    EXPECT_EQ(1, a->recycled);
    EXPECT_FALSE(PoolManager::IsPooling(a->gameObject()));

    PoolManager::Recycle(a);  // twice: the second finds no spawn record
    EXPECT_EQ(1, a->recycled);

    // The parked members work as a queue: the three older ones come out first, in their listed
    // order, and the fourth spawn returns the one recycled last.
    for (engine::GameObject* parked : parkedBefore)
        EXPECT_EQ(parked, PoolManager::Spawned(coin));
    EXPECT_EQ(a->gameObject(), PoolManager::Spawned(coin));
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(2, a->spawned);
}

TEST_F(PoolTest, GetAllPoolingListsOutMembersThenParkedOnes) {
    const engine::Template& coin = CoinTemplate();
    engine::GameObject* a = PoolManager::Spawned(coin);
    engine::GameObject* b = PoolManager::Spawned(coin);
    const auto parked = PoolManager::GetAllRecycled(coin);
    ASSERT_EQ(2u, parked.size());
    PoolManager::Recycle(a);
    // Members still out are listed first, then the parked ones from oldest to newest. The one just
    // recycled therefore comes last.
    const std::vector<engine::GameObject*> expected{b, parked[0], parked[1], a};
    EXPECT_EQ(expected, PoolManager::GetAllPooling(coin));
}

const engine::Template& GemTemplate() {
    static const engine::Template& t = engine::Templates::Register("PoolTestGem", [] {
        engine::GameObject* root = engine::GameObject::Create("PoolTestGem");
        root->AddComponent<PooledCoin>();
        return root;
    });
    return t;
}

// Spawn records of two pools, members out of several generations, recycled out of order: each
// member keeps its own template until it goes back, and only then.
TEST_F(PoolTest, SpawnRecordsFollowEachMemberThroughInterleavedSpawnsAndRecycles) {
    const engine::Template& coin = CoinTemplate();
    const engine::Template& gem = GemTemplate();
    std::vector<std::pair<engine::GameObject*, const engine::Template*>> out;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 6; ++i) {
            // Even turns take a coin and odd turns a gem, so spawns of the two pools alternate.
            const engine::Template& t = i % 2 ? gem : coin;
            out.emplace_back(PoolManager::Spawned(t), &t);
        }
        // Back go the second, the last and the first still out, in that order.
        for (size_t pick : {size_t{1}, out.size() - 1, size_t{0}}) {
            engine::GameObject* member = out[pick].first;
            PoolManager::Recycle(member);
            EXPECT_FALSE(PoolManager::IsPooling(member));
            EXPECT_EQ(nullptr, PoolManager::GetPrefab(member));
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        for (const auto& [member, t] : out) {
            EXPECT_TRUE(PoolManager::IsPooling(member));
            EXPECT_EQ(t, PoolManager::GetPrefab(member));
        }
    }
    EXPECT_EQ(static_cast<int>(out.size()),
              PoolManager::GetSpawnedCount(coin) + PoolManager::GetSpawnedCount(gem));
}

TEST_F(PoolTest, UntrackedCopyWithoutAutoPoolStaysActiveWhenRecycled) {
    const engine::Template& coin = CoinTemplate();
    // Passing false keeps the spawn from creating a pool, so the copy has no spawn record. Recycle
    // then finds nothing to act on and leaves it active and without a parent.
    engine::GameObject* copy = PoolManager::Spawned(coin, false);
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(PoolManager::IsPooled(coin));
    EXPECT_FALSE(PoolManager::IsPooling(copy));
    PoolManager::Recycle(copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(nullptr, copy->transform()->parent());
}

TEST_F(PoolTest, ParkedMemberDestroyedFromOutsideIsSkipped) {
    const engine::Template& coin = CoinTemplate();
    PoolManager::CreatePool(coin, 2);
    const auto parked = PoolManager::GetAllRecycled(coin);
    engine::Destroy(parked[0]);
    world.Step();
    // The oldest parked entry is dead by now, so the spawn passes over it and returns the next.
    // The total drops from 2 to 1 because the dead member no longer counts.
    EXPECT_EQ(parked[1], PoolManager::Spawned(coin));
    EXPECT_EQ(1, PoolManager::GetTotalCount(coin));
}

TEST_F(PoolTest, DestroyKeepsTheEmptyPoolAndDestroyPoolUnregistersIt) {
    const engine::Template& coin = CoinTemplate();
    // A weak reference can be tested after its object is destroyed, which a raw pointer would not
    // allow.
    engine::WeakRef<engine::GameObject> out = PoolManager::Spawned(coin);
    // This destroys members that are out as well as parked ones but leaves the pool registered, so
    // the template can be spawned again below.
    PoolManager::Destroy(coin);
    world.Step();
    EXPECT_FALSE(out);
    EXPECT_TRUE(PoolManager::IsPooled(coin));
    EXPECT_EQ(0, PoolManager::GetTotalCount(coin));

    engine::WeakRef<engine::GameObject> again = PoolManager::Spawned(coin);
    PoolManager::DestroyPool(coin);
    // The pool is unregistered at once, whereas its objects are checked only after the next step,
    // when their destruction has finished.
    EXPECT_FALSE(PoolManager::IsPooled(coin));
    EXPECT_TRUE(PoolManager::GetAllPooling(coin).empty());
    world.Step();
    EXPECT_FALSE(again);
    EXPECT_EQ(0u, manager->transform()->childCount());
}

TEST_F(PoolTest, ExtensionSpawnUnderParentKeepsWorldPosition) {
    const engine::Template& coin = CoinTemplate();
    engine::GameObject* map = engine::GameObject::Create("Map");
    map->transform()->SetPosition(engine::Vec3(10, 0, 0));
    PoolManager::CreatePool(coin, 1);
    // The pool holds a single member, so the spawn below must return the one moved here.
    PoolManager::GetAllRecycled(coin)[0]->transform()->SetPosition(engine::Vec3(2, 3, 0));
    engine::GameObject* obj = PoolExtension::Spawn(coin, map->transform());
    ASSERT_NE(nullptr, obj);
    EXPECT_EQ(map->transform(), obj->transform()->parent());
    EXPECT_FLOAT_EQ(2, obj->transform()->position().x);
    // The parent is at x = 10 and the object stays at world x = 2, so its local x becomes 2 - 10 =
    // -8.
    EXPECT_FLOAT_EQ(-8, obj->transform()->localPosition().x);
}

// Uses no fixture, so this world has no manager. Spawning then returns null, counts read as zero,
// and nothing is attached to the given parent.
TEST(PoolWithoutManager, OperationsDoNothing) {
    engine::TestWorld world;
    const engine::Template& coin = CoinTemplate();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    EXPECT_EQ(nullptr, PoolManager::Spawned(coin));
    EXPECT_EQ(nullptr, PoolExtension::Spawn(coin, parent->transform()));
    EXPECT_EQ(0, PoolManager::GetTotalCount(coin));
    EXPECT_EQ(0u, parent->transform()->childCount());
}

}  // namespace
}  // namespace game
