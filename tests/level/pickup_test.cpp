/*
 * Plays a map of pickups with the real hero, manager, pool and spawners, and checks what each
 * pickup gives, whether it stays, and what it shows or logs. Most tests drop the hero onto a
 * pickup's x position for a few frames and then park it out of reach, so each touch is a separate
 * entry into the trigger. Coins end up in two places that the tests keep apart: the level's
 * running count and the saved inventory. Rewarded adverts are answered at once by the fixture, so
 * a test chooses the outcome before touching.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "app/text_notify.h"
#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "content/input_bindings.h"
#include "content/level_templates.h"
#include "content/pickup_templates.h"
#include "content/spawner_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/skin_item_data.h"
#include "data/weapon_data.h"
#include "enemies/enemy_base.h"
#include "framework/pool_manager.h"
#include "level/apple_cs.h"
#include "level/big_coin_cs.h"
#include "level/chest_cs.h"
#include "level/coin.h"
#include "level/in_game_manager.h"
#include "level/lava_cs.h"
#include "level/level_adverts.h"
#include "level/level_map.h"
#include "level/level_map_reader.h"
#include "level/placed_object.h"
#include "level/sign_cs.h"
#include "level/skin_cs.h"
#include "level/spawner_coin.h"
#include "level/weapon_cs.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/text.h"
#include "player/player.h"
#include "player/spine_base.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

const std::string kPickupMap = std::string(BLOCKBLADE_SOURCE_DIR_FOR_TESTS) + "/tests/level/pickup_map.tmj";

// The pickup map played by the real manager, spawners and hero. Along the floor (top y 0) from
// x 1.5 in steps of 2: a small coin, a big coin, a free apple, an advert apple, an advert stand
// (good sword), a reusable free stand (normal bow), a skin statue, a gold chest and the kill sign;
// two walkers wait behind a wall at x 22. Rewarded adverts answer `advertAnswer`.
class PickupFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        content::RegisterInputBindings();
        content::RegisterHeroTemplate();
        content::RegisterLevelTemplates();
        content::RegisterSpawnerTemplates();
        content::RegisterEnemyTemplates();
        content::RegisterPickupTemplates();
        // The reply is given inside the request itself, so no test has to wait for an advert. The
        // position is recorded before the answer, so refused requests are counted as well.
        LevelAdverts::SetBackend(nullptr,
                                 [this](std::string_view position, LevelAdverts::RewardCallback done) {
                                     rewarded.emplace_back(position);
                                     done(advertAnswer);
                                 });
        engine::BuildObjects([this] {
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
            engine::GameObject* toast = engine::GameObject::Create("Toast");
            auto* notify = toast->AddComponent<TextNotify>();
            notify->txt_Notify =
                engine::GameObject::Create("Label", toast->transform())->AddComponent<engine::Text>();
            hero = content::BuildHero({"", true});
            manager = engine::GameObject::Create("InGameManager")->AddComponent<InGameManager>();
            manager->player = hero->GetComponent<Player>();
            manager->mapPrefab = &content::RegisterMapFileTemplate(kPickupMap);
            content::BuildSpawners(nullptr);
        });
        player = hero->GetComponent<Player>();
        body = hero->GetComponent<engine::Rigidbody2D>();
        // Parked before the first step too, so the hero does not start within reach of a pickup
        // while the map is being set up.
        Park();
        Steps(5);
        ASSERT_NE(manager->GetLevelMap(), nullptr);
        Park();  // the set-up put the hero at the origin
        Steps(2);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
    void Place(float x) {
        body->SetPosition({x, 0});
        body->SetVelocity({0, 0});
    }
    // Out of reach of every pickup.
    void Park() { Place(-1.5f); }
    // Walks in (placed on it), stays a few frames, and leaves.
    void Touch(float x) {
        // Four steps let the trigger fire and its effects run. Leaving afterwards matters as much:
        // a second Touch at the same x is then a new entry.
        Place(x);
        Steps(4);
        Park();
        Steps(4);
    }

    // The placed object of `type`, the `nth` of them in the map's order.
    engine::GameObject* Placed(const std::string& type, int nth = 0) {
        for (const auto& child : manager->GetLevelMap()->gameObject()->children()) {
            const auto* placed = child->GetComponent<PlacedObject>();
            // The && chain lowers nth only on objects of the right type. With nth 1, the first
            // match compares 1 with 0 and leaves 0, and the second match is returned.
            if (placed && placed->type == type && nth-- == 0) return child.get();
        }
        // Tests that use the result directly rely on the map holding enough objects of that type.
        return nullptr;
    }
    template <class T>
    T* Find(const std::string& type, int nth = 0) {
        engine::GameObject* go = Placed(type, nth);
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }

    // The saved inventory, not the level's count, which is the manager's CoinInGame.
    int Coins() {
        return DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(ItemID::COIN).Amount();
    }
    // A hidden label may still hold its old text, so it is reported as empty unless it is active.
    std::string Toast() {
        const TextNotify* notify = TextNotify::Instance();
        return notify->txt_Notify->gameObject()->activeSelf() ? notify->txt_Notify->text : "";
    }
    // Integer division rounds down. Half leaves room for a quarter to be healed without reaching
    // the cap.
    void HalfHeart() { player->curHeart = player->OriginHeart() / 2; }
    const WeaponData* Weapon(WeaponID id) { return DataManager::Instance()->GetWeaponByID(id); }

    engine::TestWorld world;
    engine::GameObject* hero = nullptr;
    InGameManager* manager = nullptr;
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    // Refuses by default, so a test that wants the reward has to say so.
    bool advertAnswer = false;
    std::vector<std::string> rewarded;
};

TEST_F(PickupFixture, ASmallCoinAddsTwoToNineToTheLevelAndRisesAsText) {
    engine::GameObject* coin = Placed("Coin");
    ASSERT_NE(coin, nullptr);
    Steps(30);  // it falls onto the floor
    const int saved = Coins();
    Touch(1.5f);
    EXPECT_GE(manager->CoinInGame, 2);
    EXPECT_LE(manager->CoinInGame, 9);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(Coins(), saved);  // paid only at the win
    // The amount is random, so the expected text is built from what was really added: 7 coins must
    // show "+7".
    const std::string shown = "+" + std::to_string(manager->CoinInGame);
    bool rising = false;
    // Other damage texts may be spawned at the same time, so one match among them is enough.
    for (engine::GameObject* text : PoolManager::GetAllSpawned(*engine::Templates::Find("TextDame")))
        rising |= text->GetComponent<engine::TextMesh>()->text == shown;
    EXPECT_TRUE(rising);
}

// Spawned coins go back to the pool when taken, and lava swallows them without paying.
TEST_F(PickupFixture, SpawnedCoinsReturnToThePoolWhenTakenOrSwallowed) {
    const engine::Template& coin = *engine::Templates::Find("Coin");
    // Without the throwing force the coin drops straight down, here onto the parked hero and later
    // into the lava.
    SpawnerCoin::Instance()->force = {0, 0};
    SpawnerCoin::Instance()->Spawner({-1.5f, 0.5f, 0}, 1);
    Steps(10);
    EXPECT_EQ(PoolManager::GetSpawnedCount(coin), 0);
    EXPECT_GT(manager->CoinInGame, 0);

    // The first coin has already paid in, so the lava part compares with this value and not with
    // zero.
    const int before = manager->CoinInGame;
    engine::BuildObjects([&] {
        engine::GameObject* lava = engine::GameObject::Create("Lava", manager->GetLevelMap()->transform());
        // The box is one unit high around y 4, so it spans 3.5 to 4.5 and catches a coin released
        // at y 5 well before the floor. The hero stays parked at x -1.5 and cannot take it first.
        lava->transform()->SetPosition({5.5f, 4, 0});
        lava->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        lava->AddComponent<LavaCS>();
    });
    SpawnerCoin::Instance()->Spawner({5.5f, 5, 0}, 1);
    Steps(20);
    EXPECT_EQ(PoolManager::GetSpawnedCount(coin), 0);
    EXPECT_EQ(manager->CoinInGame, before);
}

TEST_F(PickupFixture, ABigCoinPaysTheSavedInventoryAtOnceAndOnlyOnce) {
    const int saved = Coins();
    Touch(3.5f);
    EXPECT_GE(Coins() - saved, 150);
    EXPECT_LE(Coins() - saved, 224);
    // A big coin goes past the level's count, so it is not paid a second time at the win.
    EXPECT_EQ(manager->CoinInGame, 0);
    EXPECT_FALSE(Placed("BigCoin")->activeSelf());
    const int after = Coins();
    // Walks over the same spot again to show that the inactive coin no longer pays.
    Touch(3.5f);
    EXPECT_EQ(Coins(), after);
}

TEST_F(PickupFixture, ApplesHealAQuarterWhenFreeOrWatchedAndStayOtherwise) {
    struct Case {
        const char* name;
        // Used both as the index of the apple in the map's order and as the test for whether an
        // advert is expected.
        int apple;  // 0 free, 1 advert
        bool fullHeart;
        bool advert;
        bool eaten;
    };
    const Case cases[] = {
        {"free", 0, false, false, true},
        {"free at full heart", 0, true, false, true},
        {"advert not watched", 1, false, false, false},
        {"advert watched", 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An eaten apple stays inactive, so each case needs a freshly built map. The hero is
        // parked again because the set-up puts it at the origin.
        manager->SetupNewGame();
        Steps(3);
        Park();
        Steps(2);
        // The request list and the toast outlive a new game, so both are reset here; otherwise one
        // case's refusal could be read as the next one's.
        rewarded.clear();
        advertAnswer = c.advert;
        TextNotify::Instance()->txt_Notify->gameObject()->SetActive(false);
        if (!c.fullHeart) HalfHeart();
        const int before = player->curHeart;
        engine::GameObject* apple = Placed("Apple", c.apple);
        EXPECT_EQ(apple->GetComponent<AppleCS>()->icon->activeSelf(), c.apple == 1);
        Touch(c.apple == 0 ? 5.5f : 7.5f);
        EXPECT_EQ(apple->activeSelf(), !c.eaten);
        EXPECT_EQ(rewarded.size(), c.apple == 1 ? 1u : 0u);
        // The heal is a quarter of the full heart, not of what is left, and stops at full. With a
        // full heart of 100, 50 becomes 75, while 100 stays 100 although the apple is still eaten.
        const int quarter = engine::math::RoundToInt(static_cast<float>(player->OriginHeart()) * 0.25f);
        EXPECT_EQ(player->curHeart, !c.eaten ? before : std::min(before + quarter, player->OriginHeart()));
        EXPECT_EQ(Toast(), c.eaten ? "" : "Ad is not available");
    }
}

TEST_F(PickupFixture, AnAdvertStandStaysClosedWithoutAnAdvertAndGivesItsWeaponAfterOne) {
    engine::GameObject* stand = Placed("Weapon", 0);
    EXPECT_TRUE(stand->GetComponent<WeaponCS>()->iconAds->activeSelf());
    EXPECT_EQ(stand->GetComponent<WeaponCS>()->img->sprite->name, Weapon(WeaponID::SWORD_GOOD)->Icon());
    Touch(9.5f);
    EXPECT_EQ(player->Weapon, nullptr);
    EXPECT_TRUE(stand->activeSelf());
    EXPECT_EQ(Toast(), "Ad is not available");
    // The request was made even though it was refused, which tells a refusal apart from a stand
    // that never asked.
    EXPECT_EQ(rewarded, std::vector<std::string>{"WeaponCS"});

    advertAnswer = true;
    Touch(9.5f);  // touching again asks again
    // Compares addresses: the hero must hold the catalogue's own entry, not a copy of it.
    EXPECT_EQ(player->Weapon, Weapon(WeaponID::SWORD_GOOD));
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_EQ(rewarded.size(), 2u);
}

TEST_F(PickupFixture, AReusableStandGivesItsFirstWeaponFreeThenAsksForAdverts) {
    // Index 1 is the free reusable stand; index 0 is the advert stand at x 9.5.
    auto* stand = Find<WeaponCS>("Weapon", 1);
    EXPECT_FALSE(stand->iconAds->activeSelf());
    Touch(11.5f);
    EXPECT_EQ(player->Weapon, Weapon(WeaponID::BOW_NORMAL));
    EXPECT_TRUE(rewarded.empty());
    // The stand itself stays active and only its picture and collider are switched off, so it can
    // come back later.
    EXPECT_TRUE(stand->gameObject()->activeSelf());
    EXPECT_FALSE(stand->img->enabled());
    EXPECT_FALSE(stand->col2D->enabled());

    // Long enough for the stand to return. From then on it shows the advert icon, because its free
    // weapon is gone.
    world.StepSeconds(2.1);
    EXPECT_TRUE(stand->img->enabled());
    EXPECT_TRUE(stand->col2D->enabled());
    EXPECT_TRUE(stand->iconAds->activeSelf());
    // Takes the bow away; otherwise the null check below could not tell a refused weapon from the
    // one already held.
    player->SetUpPlayer();  // bare-handed again
    Touch(11.5f);
    // Exactly one entry, so the first, free touch asked for nothing.
    EXPECT_EQ(rewarded, std::vector<std::string>{"WeaponCS"});
    EXPECT_EQ(player->Weapon, nullptr);
    EXPECT_TRUE(stand->img->enabled());
}

TEST_F(PickupFixture, AStatueWearsACatalogueSkinAndPassesItToTheHero) {
    auto* statue = Find<SkinCS>("Skin");
    ASSERT_NE(statue->skinRandom, nullptr);
    const auto& skins = DataManager::Instance()->LstSkinItemData();
    // The skin is picked at random, so the test checks that it belongs to the catalogue instead of
    // expecting a certain one.
    EXPECT_NE(std::find(skins.begin(), skins.end(), statue->skinRandom), skins.end());
    engine::Skeleton& worn = statue->spine->Anim()->skeleton();
    const engine::Skin* catalogue = worn.data().FindSkin(statue->skinRandom->NameSpine());
    ASSERT_NE(catalogue, nullptr);
    // Equal sizes show that the statue wears the whole catalogue skin and nothing besides.
    EXPECT_EQ(worn.skin()->size(), catalogue->size());

    Touch(13.5f);
    EXPECT_FALSE(statue->gameObject()->activeSelf());
    // The hero now shows the statue's attachments.
    const engine::Skin* heroSkin =
        hero->GetComponentInChildren<engine::SkeletonAnimation>()->skeleton().skin();
    ASSERT_NE(heroSkin, nullptr);
    // Only presence is checked, slot by slot, so the hero's skin may hold further attachments of
    // its own.
    for (const auto& [key, attachment] : catalogue->attachments())
        EXPECT_NE(heroSkin->GetAttachment(key.first, key.second), nullptr);
}

TEST_F(PickupFixture, AChestOpensOnceAndBurstsNineCoinsOneEverySpawnerDelay) {
    auto* chest = Find<ChestCS>("Chest");
    const engine::Template& coin = *engine::Templates::Find("Coin");
    // Placed without leaving, so that the chest can be checked while the hero is still on it.
    Place(15.5f);
    Steps(2);
    EXPECT_TRUE(chest->open);
    Place(-1.5f);  // out of the coins' way
    const int before = PoolManager::GetSpawnedCount(coin);
    // The lid's animation first, then a coin every 0.2 s.
    int seen = 0;
    // The length of the lid's animation is not assumed: the loop stops on the frame the first coin
    // appears, and the timings below count from there. After 180 frames without a coin it gives
    // up, and the next check fails.
    for (int i = 0; i < 180 && seen == 0; ++i) {
        Steps(1);
        seen = PoolManager::GetSpawnedCount(coin) - before;
    }
    EXPECT_EQ(seen, 1);
    world.StepSeconds(0.21);
    EXPECT_EQ(PoolManager::GetSpawnedCount(coin) - before, 2);
    // With the first coin at 0 and one every 0.2 s, the ninth comes at 1.6 s; this wait ends at
    // 0.21 + 1.6 = 1.81 s, past it. A burst that ran on would show a tenth at 1.8 s.
    world.StepSeconds(1.6);
    EXPECT_EQ(PoolManager::GetSpawnedCount(coin) - before, 9);
    EXPECT_EQ(SpawnerCoin::Instance()->RunningBursts(), 0);
    Touch(15.5f);
    world.StepSeconds(2);
    // At most, not exactly, nine: the hero has just walked among the coins and may have taken
    // some. A second burst would push the number up or still be running.
    EXPECT_LE(PoolManager::GetSpawnedCount(coin) - before, 9);
    EXPECT_EQ(SpawnerCoin::Instance()->RunningBursts(), 0);
}

TEST_F(PickupFixture, TheSignCountsKillsAgainstTheMapsTotal) {
    auto* sign = Find<SignCS>("Sign");
    EXPECT_EQ(sign->txt_SumEnemy->text, "2");
    EXPECT_EQ(sign->txt_CurEnemy->text, "0");
    // The kill is reported directly, since the walkers are shut off behind the wall. The sign must
    // change at once, with no step in between.
    manager->AddEnemyDie(Find<EnemyBase>("Walker"));
    EXPECT_EQ(sign->txt_CurEnemy->text, "1");
}

TEST_F(PickupFixture, PickupsWriteTheirEvents) {
    const std::string path = world.dataFolder() + "/events.jsonl";
    std::string error;
    ASSERT_TRUE(EventLog::Open(path, error)) << error;
    Touch(1.5f);
    Touch(3.5f);
    // The log is closed before it is read, so that all its lines are in the file.
    EventLog::Close();
    std::ifstream in(path);
    std::stringstream lines;
    lines << in.rdbuf();
    const std::string text = lines.str();
    // Amount and total are the same number because the small coin is the level count's only income
    // here. If it is worth 5, the line holds "amount":5 and "total":5.
    EXPECT_NE(text.find("\"event\":\"coin\",\"amount\":" + std::to_string(manager->CoinInGame) +
                        ",\"total\":" + std::to_string(manager->CoinInGame)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"event\":\"pickup\",\"kind\":\"Coin\""), std::string::npos);
    EXPECT_NE(text.find("\"event\":\"pickup\",\"kind\":\"BigCoin\""), std::string::npos);
}

// A map naming a weapon no catalogue has is refused with its reason.
TEST_F(PickupFixture, AStandForAnUnknownWeaponIsRefused) {
    std::ifstream in(kPickupMap);
    std::stringstream text;
    text << in.rdbuf();
    std::string map = text.str();
    const std::string good = "\"SWORD_GOOD\"";
    // The change is made in memory and leaves the shared map file alone. The quotes are part of
    // the pattern, so just the exact name matches, and the first one found is replaced.
    map.replace(map.find(good), good.size(), "\"SWORD_GOLD\"");
    std::string error;
    const auto data = LevelMapReader::ReadText(
        map, "bad.tmj",
        [](const std::string& relative) -> std::optional<std::string> {
            // Tileset paths are relative to the map's own folder, so they are resolved from there
            // although the text is passed under another name.
            std::ifstream tileset(std::string(BLOCKBLADE_SOURCE_DIR_FOR_TESTS) + "/tests/level/" + relative);
            if (!tileset) return std::nullopt;
            std::stringstream s;
            s << tileset.rdbuf();
            return s.str();
        },
        error);
    EXPECT_FALSE(data.has_value());
    // The message must contain the wrong name, so that whoever edits the map can find it.
    EXPECT_NE(error.find("SWORD_GOLD"), std::string::npos) << error;
}

}  // namespace
}  // namespace game
