/*
 * Plays a small map of hazards in simulated time and checks when each one acts, how much heart it
 * takes and which reaction it causes. The fixture builds the managers, the hero and the map, after
 * which a test moves the hero onto a hazard with Place, advances the world frame by frame and
 * reads the heart, status and lives. Durations are turned into frames at 60 steps a second. The
 * tests at the end need no hero: they check the choice of lava frames, the lava pixels and the map
 * reader's refusal of bad hazards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/hazard_templates.h"
#include "content/hero_template.h"
#include "content/input_bindings.h"
#include "content/level_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "framework/pool_manager.h"
#include "level/in_game_manager.h"
#include "level/laser_cs.h"
#include "level/lava_move.h"
#include "level/level_map.h"
#include "level/level_map_reader.h"
#include "level/move_obj_dame.h"
#include "level/simple_platform.h"
#include "level/spike_cs.h"
#include "level/sword_down_cs.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "player/character_base.h"
#include "player/player.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

const std::string kHazardMap = std::string(BLOCKBLADE_SOURCE_DIR_FOR_TESTS) + "/tests/level/hazard_level.tmj";

// The hazard test map played by a real manager and hero (no skeleton, so every status animation
// ends at once). Floor top y 0; rising spike at x 10, death spikes 15..17, a lava pit 20.5..23.5,
// laser at x 30 (5 tall), sword hanging at (36, 5), platform from (42, 1.5) to (47, 4), mace from
// (54, 1) to (58, 1), fire ray from (62, 1) to (65, 1).
class HazardFixture : public ::testing::Test {
  protected:
    // The templates are registered first because the hero and the map below are built from them.
    void SetUp() override {
        content::RegisterInputBindings();
        content::RegisterHeroTemplate();
        content::RegisterLevelTemplates();
        content::RegisterHazardTemplates();
        // Objects made in this block wake after it has run, so the manager already has its player
        // and map prefab by then.
        engine::BuildObjects([this] {
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
            hero = content::BuildHero({"", skeleton});
            manager = engine::GameObject::Create("InGameManager")->AddComponent<InGameManager>();
            manager->player = hero->GetComponent<Player>();
            manager->mapPrefab = &content::RegisterMapFileTemplate(kHazardMap);
        });
        player = hero->GetComponent<Player>();
        body = hero->GetComponent<engine::Rigidbody2D>();
        // These two steps are part of the level's time, so a test that measures from the start
        // must count them.
        Steps(2);
        ASSERT_NE(manager->GetLevelMap(), nullptr);
        map = manager->GetLevelMap()->gameObject();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    }
    // Clearing the velocity keeps a fall or a push from the old place from carrying on at the new
    // one.
    void Place(engine::Vec2 feet) {
        body->SetPosition(feet);
        body->SetVelocity({0, 0});
    }
    // Sets the full heart along with the current one, because some hazards take a share of the
    // full heart.
    void SetHeart(int heart) {
        player->SetOriginHeart(heart);
        player->curHeart = heart;
    }
    template <class T>
    T* Find() {
        return map->GetComponentInChildren<T>(true);
    }
    engine::GameObject* Named(const std::string& name) {
        for (const auto& c : map->children())
            if (c->name() == name) return c.get();
        return nullptr;
    }
    // Lives are an item stack in the saved player data, so the count is read afresh at each call.
    int Lives() {
        return DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(ItemID::LIFE).Amount();
    }
    EnumPlayerStatus Status() { return player->CurStatus().TypeStatus; }

    engine::TestWorld world;
    bool skeleton = false;
    engine::GameObject* hero = nullptr;
    InGameManager* manager = nullptr;
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::GameObject* map = nullptr;
};

TEST_F(HazardFixture, TheRisingSpikeSinksRisesAndWaitsOnItsTimes) {
    SpikeCS* spike = Find<SpikeCS>();
    ASSERT_NE(spike, nullptr);
    const float h = spike->boxCollider->size().y;
    // Seconds since the level started -> the spike's local height (rise 0.5 s, sink 1 s, wait 2 s).
    struct Sample {
        double at;
        float y;
    };
    // The first sink runs from about 0.5 s to 1.5 s, so the spike is half down at 1.05 s and fully
    // down at 1.6 s. The 2 s wait still holds it at 3.4 s, and the next rise ends at about 4 s. A
    // whole cycle takes 3.5 s, which is why 4.05 s repeats the height seen at 0.55 s.
    const std::vector<Sample> samples = {{0.55, 0}, {1.05, -h / 2}, {1.6, -h},
                                         {3.4, -h}, {4.05, 0},      {5.55, -h}};
    // SetUp has already run two frames. StepSeconds takes a length of time, not a moment, so the
    // loop subtracts the time reached so far.
    double now = 2.0 / 60;
    for (const Sample& s : samples) {
        world.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(spike->transform()->localPosition().y, s.y, 0.05) << "at " << s.at << " s";
    }
}

// With the skeleton, so the hit reaction lasts long enough to be seen.
class HazardSkeletonFixture : public HazardFixture {
  protected:
    // Set in the constructor because SetUp, which builds the hero from this flag, runs after it.
    HazardSkeletonFixture() { skeleton = true; }
};

TEST_F(HazardSkeletonFixture, SpikeAndMaceTakeAFifthOfTheFullHeart) {
    struct Case {
        const char* hazard;
        int heart;
        int lost;
        EnumPlayerStatus reaction;
    };
    // A fifth of 150 is 30 and a fifth of 165 is 33. The second heart value tells a share of the
    // full heart from a fixed loss of 30.
    const std::vector<Case> cases = {{"Spike", 150, 30, EnumPlayerStatus::GETDAME},
                                     {"Spike", 165, 33, EnumPlayerStatus::GETDAME},
                                     {"Mace", 150, 30, EnumPlayerStatus::STUN},
                                     {"Mace", 165, 33, EnumPlayerStatus::STUN}};
    for (const Case& c : cases) {
        // Each case starts from a reset hero who spends three frames away from the hazards, so the
        // hit of the case before does not carry over.
        player->SetUpPlayer();
        SetHeart(c.heart);
        Place({-5, 0});
        Steps(3);
        const bool spike = std::string(c.hazard) == "Spike";
        // The mace moves, so this is only where it happens to be now. The hero stays at that x and
        // waits for it to come by.
        const engine::Vec3 at = spike ? Find<SpikeCS>()->transform()->position()
                                      : map->GetComponentInChildren<MoveObjDame>()->transform()->position();
        Place({at.x, 0});
        EnumPlayerStatus seen = EnumPlayerStatus::NONE;
        // Four seconds cover a full 3.5 s cycle of the spike, which may be sunk when the hero
        // arrives.
        for (int i = 0; i < 60 * 4 && seen == EnumPlayerStatus::NONE; ++i) {
            Steps(1);
            // The status is read in the very frame the heart changes, before the reaction can end.
            // Without a hit it stays NONE and the check below fails.
            if (player->curHeart != c.heart) seen = Status();
        }
        EXPECT_EQ(c.heart - player->curHeart, c.lost) << c.hazard << " " << c.heart;
        EXPECT_EQ(seen, c.reaction) << c.hazard;
        EXPECT_TRUE(player->IsProtect());
    }
}

TEST_F(HazardFixture, DeathSpikesKillAStunProtectedHeroAndOpenTheReviveScreenDespiteLives) {
    const int lives = Lives();
    ASSERT_GT(lives, 0);
    // A stunning hit of 1 puts the hero under protection, which the death spikes must then ignore.
    player->GetDameStun(1, nullptr, true);
    ASSERT_TRUE(player->IsProtect());
    // The middle of the death spikes, which span 15 to 17.
    Place({16, 0});
    Steps(3);
    EXPECT_LE(player->curHeart, 0);
    EXPECT_EQ(Status(), EnumPlayerStatus::DIE);
    // The stunning death waits for the revive screen (its stand-in) and spends no life.
    Steps(30);
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Status(), EnumPlayerStatus::DIE);
}

TEST_F(HazardFixture, LavaKillsWithAPlainHitThatSpendsALife) {
    const int lives = Lives();
    // Above the middle of the pit, which spans 20.5 to 23.5, so the hero falls in. The 60 frames
    // have room for the fall, the death and the revival, since without a skeleton the status
    // animations end at once.
    Place({22, 1});
    Steps(60);
    EXPECT_EQ(Lives(), lives - 1);
    // Revived at the start with a full heart.
    EXPECT_EQ(player->curHeart, player->OriginHeart());
    EXPECT_NEAR(hero->transform()->position().x, 0, 0.05);
}

TEST_F(HazardFixture, TheLaserBurnsForTimeOnAndRestsForDelayOpeningAndClosing) {
    LaserCS* laser = Find<LaserCS>();
    ASSERT_NE(laser, nullptr);
    ASSERT_GT(laser->OpeningTime(), 0);
    ASSERT_GT(laser->ClosingTime(), 0);
    std::vector<int> runs;  // frames of each on and off stretch, from the first switch on
    bool on = laser->IsBeamOn();
    int run = 0;
    // Twelve seconds must give at least five complete stretches. The one still running at the end
    // is never stored.
    for (int i = 0; i < 60 * 12; ++i) {
        Steps(1);
        ++run;
        if (laser->IsBeamOn() != on) {
            runs.push_back(run);
            on = laser->IsBeamOn();
            run = 0;
        }
    }
    ASSERT_GE(runs.size(), 5u);
    // The beam does not count as on while the laser opens or closes, so both times add to the rest
    // between two burns.
    const double off = laser->timeDelay + laser->OpeningTime() + laser->ClosingTime();
    // The first entry is skipped because its counting began after SetUp and not at a switch. It
    // ends with the beam coming on, so odd entries are burns and even ones are rests.
    for (size_t i = 1; i < runs.size(); ++i) {
        const double expected = i % 2 == 1 ? laser->timeOn : off;
        // Switches fall on whole frames, so a stretch may be off by up to two and a half frames.
        EXPECT_NEAR(runs[i] / 60.0, expected, 2.5 / 60) << "stretch " << i;
    }
}

TEST_F(HazardFixture, TheLaserBeamKnocksDownAHeroStandingInIt) {
    LaserCS* laser = Find<LaserCS>();
    SetHeart(150);
    Place({30, 0});
    // The hero stands in place before the beam comes on, for at most four seconds. The assertion
    // after the loop tells a beam that never came on from one that did no harm.
    for (int i = 0; i < 60 * 4 && !laser->IsBeamOn(); ++i)
        Steps(1);
    ASSERT_TRUE(laser->IsBeamOn());
    Steps(2);
    EXPECT_EQ(player->curHeart, 120);
    EXPECT_TRUE(player->IsProtect());  // the stunning hit
}

TEST_F(HazardFixture, ASwordReleasedByTheHeroHurtsTheEnemyItFallsOn) {
    SwordDownCS* sword = Find<SwordDownCS>();
    ASSERT_NE(sword, nullptr);
    CharacterBase* enemy = nullptr;
    engine::BuildObjects([&] {
        engine::GameObject* go = engine::GameObject::Create("Enemy", map->transform());
        go->transform()->SetPosition({36, 0, 0});
        go->AddComponent<engine::Rigidbody2D>()->SetFixedRotation(true);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.7f, 1.8f});
        // Half of the 1.8 height, so the box stands on the object's origin and the enemy's feet
        // are on the floor at y 0.
        box->SetOffset({0, 0.9f});
        enemy = go->AddComponent<CharacterBase>();
        enemy->SetOriginHeart(100);
    });
    Steps(5);
    EXPECT_FALSE(sword->IsActive());  // an enemy below does not release it
    Place({36, 0});
    Steps(1);
    EXPECT_TRUE(sword->IsActive());
    // The hero leaves right after releasing the sword, so only the enemy is under it. His full
    // heart at the end confirms it.
    Place({-5, 0});
    // The sword switches its object off when it is done. The loop waits up to two seconds for
    // that.
    for (int i = 0; i < 120 && sword->gameObject()->activeSelf(); ++i)
        Steps(1);
    EXPECT_FALSE(sword->gameObject()->activeSelf());
    EXPECT_EQ(enemy->curHeart, 100 - 25);
    EXPECT_EQ(player->curHeart, player->OriginHeart());
}

TEST_F(HazardFixture, ASwordThatLandsLiesASecondThenFadesAway) {
    SwordDownCS* sword = Find<SwordDownCS>();
    Place({36, 0});
    Steps(1);
    Place({-5, 0});
    Steps(60);  // fallen 5 units and landed
    ASSERT_TRUE(sword->gameObject()->activeSelf());
    EXPECT_NEAR(sword->transform()->position().y, 0.75f, 0.1f);
    Steps(60);
    // Two seconds after the release the sword is still active but already partly transparent, so
    // the fade has begun and not ended. Forty more frames finish it.
    EXPECT_TRUE(sword->gameObject()->activeSelf());
    EXPECT_LT(sword->render->color.a, 1);
    Steps(40);
    EXPECT_FALSE(sword->gameObject()->activeSelf());
}

TEST_F(HazardFixture, TheMovingPlatformCarriesTheHeroByItsOwnDisplacement) {
    SimplePlatform* platform = Find<SimplePlatform>();
    ASSERT_NE(platform, nullptr);
    engine::Transform* slab = platform->transform();
    // A little above the slab, so the hero settles on it. He has 20 frames to become its rider
    // before the measuring starts.
    Place({slab->position().x, slab->position().y + 0.05f});
    Steps(20);
    ASSERT_EQ(platform->GetRider(), player);
    // The track climbs 2.5 units over 5: every frame the hero moves as the platform does.
    int moving = 0;
    for (int i = 0; i < 120; ++i) {
        // Both positions are taken before the step, so the differences below cover the same single
        // frame.
        const engine::Vec3 p0 = slab->position(), h0 = hero->transform()->position();
        Steps(1);
        const engine::Vec3 dp = slab->position() - p0, dh = hero->transform()->position() - h0;
        // Counts the frames in which the platform really moved. A platform at rest would pass the
        // comparisons without proving anything.
        if (std::fabs(dp.x) > 1e-4f) ++moving;
        EXPECT_NEAR(dh.x, dp.x, 1e-3) << "frame " << i;
        EXPECT_NEAR(dh.y, dp.y, 0.02) << "frame " << i;
    }
    EXPECT_GT(moving, 60);
    // Small errors allowed in each frame could add up over 120 frames, so the final height is
    // compared as well.
    EXPECT_NEAR(hero->transform()->position().y, slab->position().y, 0.05);
    // Jumping off ends the ride.
    Place({slab->position().x, slab->position().y + 3});
    Steps(2);
    EXPECT_EQ(platform->GetRider(), nullptr);
}

TEST_F(HazardFixture, TheFireRayBurnsWithAPlainHitAndAnExplosionAtTheHero) {
    SetHeart(150);
    // The middle of the ray, which spans 62 to 65.
    Place({63.5f, 0.2f});
    Steps(3);
    // The plain hit takes 20 of the 150.
    EXPECT_EQ(player->curHeart, 130);
    EXPECT_FALSE(player->IsProtect());  // the plain hit
    engine::Transform* explosion = manager->transform()->Find("FireRayExplosion(Clone)");
    ASSERT_NE(explosion, nullptr);
    EXPECT_NEAR(explosion->position().x, 63.5f, 0.1f);
}

TEST(LavaMove, TheFrameFollowsTheWrappedOffset) {
    struct Case {
        engine::Vec2 offset;
        int frame;
    };
    // With 16 columns and 2 rows, the whole part of the offset is dropped and the rest picks the
    // cell. 1.0625 leaves 0.0625, which is column 1; -0.0625 wraps to 0.9375, which is column 15;
    // 37.25 leaves 0.25, which is column 4. In the last case y 0.5 picks row 1, which adds 16 to
    // column 4.
    const std::vector<Case> cases = {{{0, 0}, 0},         {{0.5f, 0}, 8},   {{1.0625f, 0}, 1},
                                     {{-0.0625f, 0}, 15}, {{37.25f, 0}, 4}, {{0.25f, 0.5f}, 4 + 16}};
    for (const Case& c : cases)
        EXPECT_EQ(LavaMove::FrameFor(c.offset, 16, 2), c.frame) << c.offset.x << "," << c.offset.y;
}

TEST(LavaMove, EachFlowFrameIsTheSurfaceShiftedOnePixelMore) {
    engine::TestWorld world;
    content::RegisterHazardTemplates();
    const engine::Sprite* first = engine::SpriteLibrary::Get("hazards/lava_flow", 0);
    const engine::Sprite* third = engine::SpriteLibrary::Get("hazards/lava_flow", 3);
    ASSERT_TRUE(first && third);
    ASSERT_EQ(engine::SpriteLibrary::FrameCount("hazards/lava_flow"), 16);
    const int w = first->width;
    // Column x of frame 3 must equal column x + 3 of frame 0, wrapping at the right edge: column 0
    // matches column 3, and the last column matches column 2.
    for (int y = 0; y < first->height; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(third->pixels[static_cast<size_t>(y * w + x)],
                      first->pixels[static_cast<size_t>(y * w + (x + 3) % w)]);
}

TEST(HazardTypes, AMapWithABadHazardIsRefusedWithItsReason) {
    engine::TestWorld world;
    content::RegisterHazardTemplates();
    struct Case {
        std::string object;
        std::string reason;
    };
    // Each object has one fault. The mace, for example, has a valid end point in object 1, the
    // hero's start, so only its negative speed is left to refuse. The laser is 8 high, half a
    // tile.
    const std::vector<Case> cases = {
        {R"({"id":2,"type":"MovingPlatform","x":16,"y":16,"width":0,"height":0,"point":true})",
         "missing property \"pointEnd\""},
        {R"({"id":2,"type":"MovingMace","x":16,"y":16,"width":0,"height":0,"point":true,
            "properties":[{"name":"pointEnd","type":"object","value":1},{"name":"speed","type":"float","value":-1}]})",
         "the speed is not positive"},
        {R"({"id":2,"type":"Laser","x":16,"y":0,"width":16,"height":8})", "the laser is too short"},
        {R"({"id":2,"type":"Spike","x":16,"y":16,"width":16,"height":16,
            "properties":[{"name":"timeUp","type":"float","value":-0.5}]})",
         "\"timeUp\" is negative"},
    };
    for (const Case& c : cases) {
        // The map around the object is the same in all cases, so the refusal depends on the object
        // alone.
        const std::string text =
            R"({"orientation":"orthogonal","width":4,"height":2,"tilewidth":16,"tileheight":16,
            "properties":[{"name":"level","type":"int","value":0}],"tilesets":[],
            "layers":[{"name":"Solid","type":"tilelayer","width":4,"height":2,"data":[0,0,0,0,0,0,0,0]},
                      {"name":"Objects","type":"objectgroup","objects":[
                          {"id":1,"type":"HeroStart","x":8,"y":16,"width":0,"height":0,"point":true},)" +
            c.object + "]}]}";
        std::string error;
        const auto data = LevelMapReader::ReadText(text, "bad.tmj", nullptr, error);
        EXPECT_FALSE(data.has_value()) << c.reason;
        // Looks for the reason inside the message, so the reader is free to add other text around
        // it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game
