/*
 * Checks how a reward's icons fly to the target and when the callback that pays it runs. The
 * fixture builds a pool, a background, a target and the controller, then each test starts flights
 * with Fly and steps the world until they land or are cut short. The paid counter is shared by the
 * flights started through Fly, so it shows both a payment made too early and one made twice. The
 * last test runs without the fixture, because it needs a world with no controller.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/item_id.h"
#include "data/item_stack.h"
#include "framework/pool_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/test_world.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/collection_item.h"

namespace game {
namespace {

// A controller with pooled icons flying to the top-right corner of a 1920x1080 screen.
class CollectionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::SetScreenSize(1920, 1080);
        const engine::Template& icon = engine::Templates::Register("Icon", [] {
            auto* rt = engine::RectTransform::Create("Icon");
            rt->gameObject()->AddComponent<CollectionItem>()->speed = 2000;
            return rt->gameObject();
        });
        engine::BuildObjects([&] {
            engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
            engine::RectTransform* root = engine::RectTransform::Create("Controller");
            bg = engine::GameObject::Create("Bg", root);
            target = engine::RectTransform::Create("Target", root);
            controller = root->gameObject()->AddComponent<CollectionController>();
            controller->bg = bg;
            controller->defaulTarget = target;
            controller->m_colItemPref = &icon;
            controller->deltaDistance = 100;
            controller->timeDelay = 0.1f;
        });
        // The target is placed before the first step and before any flight, since the expected
        // line of flight is worked out from this point.
        target->SetPosition({1800, 1000, 0});
        world.Step();
        iconTemplate = &icon;
    }

    // Counts icons through the pool rather than the scene, so an icon returned to the pool no
    // longer counts as flying.
    int Flying() const { return PoolManager::GetSpawnedCount(*iconTemplate); }
    // Returns the flight's id, or 0 when no flight was needed. The {0, 0} start comes out as the
    // screen centre.
    int Fly(int amount) {
        return controller->GetItemStack(ItemStack(ItemID::COIN, amount), {0, 0}, [this] { ++paid; });
    }

    // The world holds the objects that the raw pointers below refer to, so the fixture never
    // deletes them.
    engine::TestWorld world;
    CollectionController* controller = nullptr;
    engine::GameObject* bg = nullptr;
    engine::RectTransform* target = nullptr;
    const engine::Template* iconTemplate = nullptr;
    int paid = 0;
};

TEST_F(CollectionFixture, IconsPerAmountAndTheCallbackOnlyAfterTheLastArrives) {
    struct Case {
        int amount;
        int icons;
    };
    // Small amounts get one icon per unit, while 300 shows just 5.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{300, 5}}) {
        paid = 0;
        const int flight = Fly(c.amount);
        world.Step();
        EXPECT_EQ(Flying(), c.icons) << c.amount;
        EXPECT_TRUE(bg->activeSelf());
        EXPECT_EQ(paid, 0) << "paid before the icons landed";
        world.StepSeconds(3);
        EXPECT_EQ(paid, 1) << c.amount;
        EXPECT_EQ(Flying(), 0);
        EXPECT_FALSE(bg->activeSelf());
        EXPECT_FALSE(controller->IsFlying(flight));
    }
}

TEST_F(CollectionFixture, OneCoinFliesStraightFromTheCentre) {
    Fly(1);
    world.Step();
    auto spawned = PoolManager::GetAllSpawned(*iconTemplate);
    ASSERT_EQ(spawned.size(), 1u);
    // Slopes are compared by cross-multiplying, which avoids dividing by a small x offset. At
    // (1044, 586) both sides give 38640: 46 * 840 and 84 * 460.
    const engine::Vec3 p = spawned[0]->transform()->position();
    // On the line from the centre (960, 540) to the target (1800, 1000), with no scatter.
    EXPECT_NEAR((p.y - 540) * (1800 - 960), (p.x - 960) * (1000 - 540), 1.0);
}

TEST_F(CollectionFixture, AnEmptyStackPaysAtOnceAndShowsNothing) {
    EXPECT_EQ(Fly(0), 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(bg->activeSelf());
}

// Each way a flight is cut short pays it at once, and never again afterwards.
TEST_F(CollectionFixture, AFlightCutShortPaysAtOnceExactlyOnce) {
    // The cuts run one after another on the same controller, so each must leave it able to start
    // new flights.
    const std::function<void()> cuts[] = {
        [&] { world.engine().SendApplicationPause(true); },
        [&] { world.engine().SendApplicationQuit(); },
        [&] { controller->gameObject()->SetActive(false); },
        [&] { controller->CompleteAll(); },
    };
    for (const auto& cut : cuts) {
        // The third cut leaves the controller inactive, and the fourth needs it active again.
        controller->gameObject()->SetActive(true);
        paid = 0;
        Fly(40);
        Fly(7);
        // Ten steps put both flights under way without letting either land, so the payments
        // counted below come from the cut.
        world.Step(10);
        ASSERT_EQ(paid, 0);
        cut();
        EXPECT_EQ(paid, 2);
        EXPECT_EQ(controller->FlightCount(), 0);
        EXPECT_EQ(Flying(), 0);
        world.StepSeconds(3);
        EXPECT_EQ(paid, 2);
    }
}

TEST_F(CollectionFixture, CompletingOneFlightLeavesTheOthersFlying) {
    int other = 0;
    const int first = Fly(5);
    controller->GetItemStack(ItemStack(ItemID::COIN, 2), {0, 0}, [&] { ++other; });
    world.Step(5);
    controller->Complete(first);
    // Completing an id that has already ended must not run its callback again.
    controller->Complete(first);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(bg->activeSelf());  // the second flight still runs
    world.StepSeconds(3);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(paid, 1);
}

TEST(CollectionWithoutController, CollectPaysAtOnce) {
    engine::TestWorld world;
    int paid = 0;
    // With no controller in the world there is no flight to name, so the result is 0 and the
    // callback runs inside the call.
    EXPECT_EQ(CollectionController::Collect(ItemStack(ItemID::COIN, 9), {0, 0}, [&] { ++paid; }), 0);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace game
