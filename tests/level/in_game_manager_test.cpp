/*
 * Drives the real manager, hero and test map together to pin down the level's rules: counting
 * kills, opening the door, winning, dying, reviving and restarting. The fixture loads the map,
 * steps the world a few frames and then looks up the door and checkpoint that the loaded map
 * contains. Tests move the hero by teleport, report kills straight to the manager, and step again
 * so that triggers and timers run before they check anything. Adverts are captured as position
 * names, so their order and number can be checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/hero_template.h"
#include "content/input_bindings.h"
#include "content/level_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/check_point.h"
#include "level/door_cs.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "level/level_map.h"
#include "level/map_object_types.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

const std::string kMap = std::string(BLOCKBLADE_SOURCE_DIR_FOR_TESTS) + "/tests/level/maps/test_level.tmj";

// The test map played by a real manager and hero (no skeleton, so every status animation ends at
// once): checkpoint at x 8, two counted dummies at x 18 and 24, the door at x 34, floor top y 0.
class LevelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        content::RegisterInputBindings();
        content::RegisterHeroTemplate();
        content::RegisterLevelTemplates();
        dummy = &engine::Templates::Register("Dummy", [] { return engine::GameObject::Create("Dummy"); });
        MapObjectTypes::Register(
            {"Dummy", dummy, {{"heart", MapPropertyKind::Int, true}}, nullptr, nullptr, true});
        LevelAdverts::SetBackend([this](std::string_view p) { interstitials.emplace_back(p); }, nullptr);
        // The hero and map prefab are handed to the manager inside the same build callback that
        // creates it, so both are set before the first step, which needs them to load the map.
        engine::BuildObjects([this] {
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            hero = content::BuildHero({"", false});
            manager = engine::GameObject::Create("InGameManager")->AddComponent<InGameManager>();
            manager->player = hero->GetComponent<Player>();
            manager->mapPrefab = &content::RegisterMapFileTemplate(kMap);
        });
        player = hero->GetComponent<Player>();
        body = hero->GetComponent<engine::Rigidbody2D>();
        Steps(5);
        // A fatal failure here keeps the test body from running; the lookups below dereference the
        // map, and the tests use the door and checkpoint without checking them.
        ASSERT_NE(manager->GetLevelMap(), nullptr);
        door = manager->GetLevelMap()->gameObject()->GetComponentInChildren<DoorCS>();
        checkPoint = manager->GetLevelMap()->gameObject()->GetComponentInChildren<CheckPoint>();
        ASSERT_TRUE(door && checkPoint);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
    // Velocity is cleared as well, or speed from an earlier fall or walk would carry the hero away
    // from the chosen spot.
    void Place(engine::Vec2 feet) {
        body->SetPosition(feet);
        body->SetVelocity({0, 0});
    }
    // Reports a death straight to the manager, with no damage dealt. The dummies have no enemy
    // component, so the event carries an empty reference and the object itself is passed beside
    // it. At least one dummy must be among the map's direct children, because front() on an empty
    // list is undefined.
    void Kill() {
        std::vector<engine::GameObject*> dummies;
        for (const auto& c : manager->GetLevelMap()->gameObject()->children())
            if (c->name() == "Dummy(Clone)") dummies.push_back(c.get());
        manager->CountEnemyDie(EventKey::EnemyDie(engine::WeakRef<EnemyBase>()), dummies.front());
    }
    PlayerData& Record() { return DataManager::Instance()->GetPlayerData(); }
    int Lives() { return Record().GetItemSaveByItemId(ItemID::LIFE).Amount(); }

    // Declared first, so the world exists before SetUp builds objects in it. The raw pointers
    // below are borrowed from it and must not be deleted here.
    engine::TestWorld world;
    const engine::Template* dummy = nullptr;
    engine::GameObject* hero = nullptr;
    InGameManager* manager = nullptr;
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    DoorCS* door = nullptr;
    CheckPoint* checkPoint = nullptr;
    std::vector<std::string> interstitials;
};

TEST_F(LevelFixture, SetupCountsTheMapsEnemiesAndAsksForTheStartAdvert) {
    EXPECT_EQ(manager->GetLevelMap()->NumberEnemy(), 2);
    EXPECT_EQ(manager->EnemyKilled, 0);
    EXPECT_FALSE(manager->KillAllEnemy());
    EXPECT_EQ(interstitials, std::vector<std::string>{"StartGame"});
    // The hero stands on the merged floor at the origin.
    Steps(30);
    EXPECT_NEAR(hero->transform()->position().y, 0, 0.05);
}

TEST_F(LevelFixture, TheDoorOpensAtTheLastKillAndStaysOpen) {
    Kill();
    EXPECT_FALSE(door->IsOpen());
    Kill();
    EXPECT_TRUE(door->IsOpen());  // at the moment of the kill, not a frame later
    EXPECT_TRUE(manager->KillAllEnemy());
    Steps(60);
    EXPECT_TRUE(door->IsOpen());
}

TEST_F(LevelFixture, WalkingIntoTheOpenDoorWinsOnceAndPassesTheLevel) {
    Kill();
    Kill();
    Place({34, 0});
    Steps(10);
    EXPECT_EQ(player->CurStatus().TypeStatus, EnumPlayerStatus::WIN);
    EXPECT_TRUE(door->IsWalkingIn());
    // Walking out and in again during the walk-in changes nothing.
    Place({30, 0});
    Steps(5);
    Place({34, 0});
    Steps(90);
    // The record starts at 0 and this map is level 0, so passing it once gives 1; a second win
    // could have moved it further.
    EXPECT_EQ(Record().LevelMap, 1);
    EXPECT_EQ(interstitials.back(), "WinGame");
    // The check on the last entry would also hold after two wins, so the requests are counted.
    EXPECT_EQ(std::count(interstitials.begin(), interstitials.end(), "WinGame"), 1);
}

TEST_F(LevelFixture, AHeroThatCannotTakeWinStartsNoWalkIn) {
    Kill();
    Kill();
    // Taking the whole amount leaves no life to spend, so the death below is not undone at once by
    // a revive.
    Record().RemoveItem(ItemStack(ItemID::LIFE, Lives()));
    player->GetDame(100000, nullptr);  // dead, waiting for the revive stand-in
    ASSERT_EQ(player->CurStatus().TypeStatus, EnumPlayerStatus::DIE);
    Place({34, 0});
    Steps(10);
    EXPECT_FALSE(door->IsWalkingIn());
    EXPECT_EQ(Record().LevelMap, 0);
}

TEST_F(LevelFixture, AStunDuringTheWalkInBreaksItOffAndNeverWins) {
    Kill();
    Kill();
    Place({33.7f, 0});  // the body just reaches into the door's trigger
    Steps(3);
    ASSERT_TRUE(door->IsWalkingIn());
    // The damage passed is only 1, against the 100000 used for a kill, so it is the stun and not a
    // death that ends the walk-in.
    player->GetDameStun(1, nullptr, true);
    Steps(90);
    EXPECT_FALSE(door->IsWalkingIn());
    EXPECT_EQ(Record().LevelMap, 0);
}

TEST_F(LevelFixture, ADeathWithTwoLivesSpendsOneAndRevivesAtTheLastCheckpoint) {
    // Leaves exactly two lives whatever the starting amount: from 5, for example, 3 are removed.
    // The start must be at least 2.
    Record().RemoveItem(ItemStack(ItemID::LIFE, Lives() - 2));
    Place({8, 0});
    Steps(5);
    ASSERT_TRUE(checkPoint->IsLit());
    EXPECT_FLOAT_EQ(manager->PositionRevive.x, 8);
    Kill();
    // Moved off the checkpoint before dying, so that being found at x 8 afterwards proves a revive
    // moved the hero.
    Place({15, 0});
    Steps(5);
    player->GetDame(100000, nullptr);
    Steps(2);
    EXPECT_EQ(Lives(), 1);
    EXPECT_NEAR(hero->transform()->position().x, 8, 0.05);
    EXPECT_EQ(player->curHeart, player->OriginHeart());
    EXPECT_EQ(player->CurStatus().TypeStatus, EnumPlayerStatus::IDLE);
    EXPECT_EQ(manager->EnemyKilled, 1);  // a revive keeps the kills
}

TEST_F(LevelFixture, AHeroFallenOutOfTheMapDiesThereAndSpendsALife) {
    const int lives = Lives();
    const engine::Rect bounds = manager->GetLevelMap()->bounds;
    // One unit below the limit: with a lower edge at -2 and a fallDepth of 5, for instance, the
    // hero is put at y -8.
    Place({4, bounds.yMin() - manager->fallDepth - 1});
    Steps(2);
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_NEAR(hero->transform()->position().y, 0, 0.05);  // back at the revive point
}

TEST_F(LevelFixture, ADeathWithNoLifeWaitsForTheReviveStandIn) {
    Record().RemoveItem(ItemStack(ItemID::LIFE, Lives()));
    player->GetDame(100000, nullptr);
    // Brackets the wait: the hero is still dead after 60 steps and standing again by step 130.
    Steps(60);
    EXPECT_EQ(player->CurStatus().TypeStatus, EnumPlayerStatus::DIE);
    Steps(70);
    EXPECT_EQ(player->CurStatus().TypeStatus, EnumPlayerStatus::IDLE);
    // No checkpoint was lit, so the revive point is still the start at x 0.
    EXPECT_NEAR(hero->transform()->position().x, 0, 0.05);
}

TEST_F(LevelFixture, PassingACheckpointAboveItAsksForTheAdvertButKeepsTheRevivePoint) {
    Place({9, 6});  // past its x, well above its trigger
    Steps(1);
    EXPECT_TRUE(checkPoint->IsShowIntered());
    EXPECT_FALSE(checkPoint->IsLit());
    Steps(40);  // the request waits 0.5 s
    EXPECT_EQ(interstitials.back(), "CheckPoint");
    EXPECT_FLOAT_EQ(manager->PositionRevive.x, 0);
}

TEST_F(LevelFixture, ARestartBuildsAFreshMapAndResetsTheCounts) {
    Kill();
    Kill();
    // Kept only to compare addresses. It must not be dereferenced after the restart, and neither
    // must the fixture's door, which belongs to this map; hence the new lookup at the end.
    LevelMap* before = manager->GetLevelMap();
    manager->SetupNewGame();
    Steps(2);
    ASSERT_NE(manager->GetLevelMap(), nullptr);
    EXPECT_NE(manager->GetLevelMap(), before);
    EXPECT_EQ(manager->EnemyKilled, 0);
    EXPECT_FALSE(manager->GetLevelMap()->gameObject()->GetComponentInChildren<DoorCS>()->IsOpen());
}

}  // namespace
}  // namespace game
