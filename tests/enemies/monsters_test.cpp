#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/monster_templates.h"
#include "enemies/enemy_attack.h"
#include "enemies/enemy_creeper.h"
#include "enemies/enemy_enderman_attack.h"
#include "enemies/golem_attack.h"
#include "enemies/golem_enemy.h"
#include "enemies/golem_stone.h"
#include "enemies/laser_base.h"
#include "enemies/skeleton_arrow.h"
#include "enemies/skeleton_attack.h"
#include "enemies/spider_land.h"
#include "enemies/spider_land_sp.h"
#include "framework/pool_extension.h"
#include "level/map_object.h"
#include "level/map_object_types.h"
#include "level/object_make_dame.h"
#include "platform/physics/physics2d.h"
#include "tests/enemies/enemy_fixture.h"

namespace game {
namespace {

using S = EnemyStatus;

class MonstersTest : public EnemyFixture {
  protected:
    void SetUp() override {
        content::RegisterMonsterTemplates();
        EnemyFixture::SetUp();
        player = hero->GetComponent<Player>();
    }

    // A monster of that map type standing on the map at `feet`, facing right.
    EnemyBase* SpawnMonster(const std::string& type, engine::Vec2 feet, engine::Transform* parent = nullptr) {
        EnemyBase* enemy = nullptr;
        engine::BuildObjects([&] {
            engine::GameObject* go = content::BuildMonster(type);
            go->transform()->SetParent(parent ? parent : map->transform(), false);
            go->transform()->SetPosition({feet.x, feet.y, 0});
            enemy = go->GetComponent<EnemyBase>();
        });
        return enemy;
    }

    // Steps until `done` holds (at most `limit` steps); false when it never did.
    template <class Done>
    bool StepUntil(Done done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }

    std::vector<SpiderLandSp*> SmallSpiders() {
        std::vector<SpiderLandSp*> found;
        for (SpiderLandSp* s : map->gameObject()->GetComponentsInChildren<SpiderLandSp>())
            if (s->gameObject()->activeInHierarchy()) found.push_back(s);
        return found;
    }

    Player* player = nullptr;
};

// The stone comes up where the hero stood when the strike began, at the golem's height: a hero
// who stays is knocked down by it; one who walks off before the slam is not hit.
TEST_F(MonstersTest, GolemStoneRisesUnderTheHeroOfTheStrikeStart) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "hero stays" : "hero walks off");
        const float y = stays ? 0.0f : 30.0f;
        Solid({-20, y - 1}, {30, y});
        auto* golem = static_cast<GolemEnemy*>(SpawnMonster("StoneGolem", {0, y}));
        auto* attack = golem->GetComponent<GolemAttack>();
        GolemStone* stone = attack->golemStone;
        Steps(3);
        PlaceHero({5, y});
        ASSERT_TRUE(StepUntil([&] { return golem->CurStatus() == S::ATTACK; }));
        ASSERT_TRUE(stone->gameObject()->activeSelf());
        EXPECT_NEAR(stone->transform()->position().x, hero->transform()->position().x, 1e-3);
        EXPECT_NEAR(stone->transform()->position().y, golem->transform()->position().y, 1e-3);
        EXPECT_FALSE(stone->stone->gameObject()->activeSelf());  // waits for the slam
        const engine::Vec3 marker = stone->transform()->position();
        const int32_t full = player->curHeart;
        if (!stays) PlaceHero({-15, y});
        ASSERT_TRUE(StepUntil([&] { return stone->stone->gameObject()->activeSelf(); }, 60));
        Steps(30);  // the rise takes 0.5 s
        EXPECT_NEAR(stone->stone->transform()->localPosition().y, 0, 1e-3);
        EXPECT_NEAR(stone->transform()->position().x, marker.x, 1e-3);  // it stays where it was put
        EXPECT_NEAR(stone->transform()->position().y, marker.y, 1e-3);
        EXPECT_EQ(player->curHeart, stays ? full - golem->curDame : full);
        // The strike ends: the golem hides the stone.
        ASSERT_TRUE(StepUntil([&] { return golem->CurStatus() != S::ATTACK; }));
        EXPECT_FALSE(stone->gameObject()->activeSelf());
        golem->gameObject()->SetActive(false);
        PlaceHero({-100, 0});
        Steps(100);  // out of the protection of a stun
    }
}

// A striking golem takes hits without the hit animation; killed, its stone goes at once.
TEST_F(MonstersTest, StrikingGolemIsNotStaggeredAndTakesItsStoneWhenKilled) {
    Solid({-20, -1}, {20, 0});
    auto* golem = static_cast<GolemEnemy*>(SpawnMonster("StoneGolem", {0, 0}));
    GolemStone* stone = golem->GetComponent<GolemAttack>()->golemStone;
    Steps(3);
    PlaceHero({5, 0});
    ASSERT_TRUE(StepUntil([&] { return golem->CurStatus() == S::ATTACK; }));
    golem->GetDame(10, hero);
    EXPECT_EQ(golem->CurStatus(), S::ATTACK);
    EXPECT_EQ(golem->curHeart, golem->OriginHeart() - 10);
    EXPECT_NEAR(golem->Rg2D()->velocity().x, 0, 1e-4);  // no push
    golem->GetDame(golem->curHeart, hero);
    EXPECT_EQ(golem->CurStatus(), S::DIE);
    EXPECT_FALSE(stone->gameObject()->activeSelf());
    EXPECT_EQ(enemyDies, 1);
}

// A land spider bursts into `amount` small spiders within ±x of it and 2 units up, with three
// coins and one counted kill; the small spiders keep their template's values, never count, and
// the door does not wait for them.
TEST_F(MonstersTest, LandSpiderBurstsIntoSmallSpidersThatNeverCount) {
    Solid({-20, -1}, {20, 0});
    auto* spider = static_cast<SpiderLand*>(SpawnMonster("Spider", {0, 0}));
    spider->amount = 3;
    spider->x = 2;
    Steps(3);
    const int coinsBefore = Coins();
    const engine::Vec3 at = spider->transform()->position();
    spider->TestDie();
    EXPECT_EQ(Coins() - coinsBefore, 3);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(manager->EnemyKilled, 1);
    EXPECT_TRUE(manager->KillAllEnemy());  // the map needs one kill: the small spiders do not hold the door
    const std::vector<SpiderLandSp*> smalls = SmallSpiders();
    ASSERT_EQ(smalls.size(), 3u);
    for (SpiderLandSp* s : smalls) {
        const engine::Vec3 p = s->transform()->position();
        EXPECT_LE(std::fabs(p.x - at.x), 2.0f);
        EXPECT_FLOAT_EQ(p.y, at.y + 2);
        EXPECT_EQ(s->dirFace(), p.x > 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT);
        EXPECT_EQ(s->OriginHeart(), 25);  // built outside the map: the template's half values
        EXPECT_EQ(s->curDame, 5);
    }
    // Killing them changes no count and sends no EnemyDie; each leaves one coin, one after another.
    Steps(60);
    const int coinsAfterBurst = Coins();
    for (SpiderLandSp* s : smalls)
        s->GetDame(s->curHeart, nullptr);
    Steps(30);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(manager->EnemyKilled, 1);
    EXPECT_EQ(Coins() - coinsAfterBurst, 3);
    Steps(110);
    EXPECT_TRUE(SmallSpiders().empty());  // put away 2 s after death
}

// A small spider built inside a map of level 5 takes half an enemy's values of that tier; no
// map may place one.
TEST_F(MonstersTest, SmallSpiderInAMapHalvesTheTierAndNoMapPlacesOne) {
    map->level = 5;
    auto* small = SpawnMonster("SmallSpider", {0, 0});
    EXPECT_EQ(small->OriginHeart(), 30);
    EXPECT_EQ(small->curDame, 6);
    const MapObjectType* type = MapObjectTypes::Find("SmallSpider");
    ASSERT_NE(type, nullptr);
    EXPECT_FALSE(type->counted);
    ASSERT_TRUE(type->check);
    EXPECT_EQ(type->check(MapObject{}), "no map places a small spider");
    for (const char* counted : {"Golem", "StoneGolem", "Spider", "Creeper", "Enderman", "Skeleton"}) {
        ASSERT_NE(MapObjectTypes::Find(counted), nullptr) << counted;
        EXPECT_TRUE(MapObjectTypes::Find(counted)->counted) << counted;
    }
}

// A creeper killed mid-swell dies the common death (1 or 2 coins) and never blows up.
TEST_F(MonstersTest, CreeperKilledMidSwellDoesNotBlowUp) {
    Solid({-20, -1}, {20, 0});
    auto* creeper = SpawnMonster("Creeper", {0, 0});
    Steps(3);
    PlaceHero({1.0f, 0});
    ASSERT_TRUE(StepUntil([&] { return creeper->CurStatus() == S::ATTACK; }));
    const int32_t full = player->curHeart;
    const int coins = Coins();
    Steps(20);
    creeper->GetDame(creeper->curHeart, hero);
    Steps(100);
    EXPECT_EQ(player->curHeart, full);
    EXPECT_GE(Coins() - coins, 1);
    EXPECT_LE(Coins() - coins, 2);
    EXPECT_EQ(enemyDies, 1);
}

// A hit lights the fuse whatever the distance; the blast lands once on a hero inside its radius
// and not on one outside it, then the creeper vanishes with three coins and one counted kill.
TEST_F(MonstersTest, CreeperBlastHurtsOnlyWithinItsRadiusAndOnce) {
    const float radius = 2.2f;
    for (const float distance : {radius - 0.6f, radius + 0.6f}) {
        SCOPED_TRACE(distance);
        PlaceHero({-100, 0});
        Steps(100);  // clear of the protection of an earlier stun
        const float y = distance < radius ? 0.0f : 30.0f;
        Solid({-20, y - 1}, {20, y});
        auto* creeper = SpawnMonster("Creeper", {0, y});
        Steps(3);
        // Behind it, out of its sight: only the hit starts the swell.
        PlaceHero({-distance, y});
        const int32_t full = player->curHeart;
        const int coins = Coins();
        const int dies = enemyDies;
        creeper->GetDame(1, nullptr);
        EXPECT_EQ(creeper->CurStatus(), S::ATTACK);
        ASSERT_TRUE(StepUntil([&] { return !creeper->gameObject()->activeSelf(); }, 120));
        Steps(5);
        EXPECT_EQ(player->curHeart, distance < radius ? full - creeper->curDame : full);
        EXPECT_EQ(Coins() - coins, 3);
        EXPECT_EQ(enemyDies - dies, 1);
    }
}

// The launch velocity: 180 - angle when facing left, and a zero launch for a target on or above
// the line of the launch angle.
TEST_F(MonstersTest, SkeletonLaunchAngles) {
    const float g = 9.81f;
    const engine::Vec2 right = SkeletonAttack::LaunchVelocity(45, {0, 0}, {6, 0}, g);
    const engine::Vec2 left = SkeletonAttack::LaunchVelocity(135, {0, 0}, {-6, 0}, g);
    EXPECT_NEAR(right.x, -left.x, 1e-4);
    EXPECT_NEAR(right.y, left.y, 1e-4);
    EXPECT_NEAR(std::atan2(left.y, left.x) * engine::kRad2Deg, 135, 1e-3);
    EXPECT_EQ(SkeletonAttack::LaunchVelocity(45, {0, 0}, {3, 3}, g), engine::Vec2(0, 0));
    EXPECT_EQ(SkeletonAttack::LaunchVelocity(45, {0, 0}, {2, 5}, g), engine::Vec2(0, 0));
}

// Arrows flown by the physics pass through the aimed point (the hero's feet) for targets near
// and far, below and above, ahead on either side.
TEST_F(MonstersTest, SkeletonArrowFollowsItsArcToTheTarget) {
    const engine::Template* prefab = engine::Templates::Find("SkeletonArrow");
    ASSERT_NE(prefab, nullptr);
    struct Case {
        float angle, dx, dy;
    };
    const Case cases[] = {{40, 3, -1.25f}, {40, 8, -1.25f}, {40, 12, 0.5f}, {140, -7, -1.25f}, {60, 4, 2}};
    const float g = -engine::Physics2D::gravity().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.dx << " " << c.dy);
        const engine::Vec2 from{0, 50};
        const engine::Vec2 target = from + engine::Vec2{c.dx, c.dy};
        SkeletonArrow* arrow = nullptr;
        engine::BuildObjects([&] { arrow = PoolExtension::Spawn<SkeletonArrow>(*prefab, map->transform()); });
        ASSERT_NE(arrow, nullptr);
        arrow->transform()->SetPosition({from.x, from.y, 0});
        arrow->MoveTarget(7, SkeletonAttack::LaunchVelocity(c.angle, from, target, g));
        float nearest = 1e9f;
        for (int i = 0; i < 150 && arrow->gameObject()->activeSelf(); ++i) {
            Steps(1);
            nearest = std::min(nearest, engine::Vec2::Distance(arrow->transform()->position().xy(), target));
        }
        EXPECT_LT(nearest, 0.3f);
        // Pointing along its flight: falling by then, turned below the horizontal.
        EXPECT_LT(arrow->display->localEulerAngles().z, 0.0f);
        Steps(150);
        EXPECT_FALSE(arrow->gameObject()->activeSelf());  // 3 s after launch it is put away
    }
}

// A skeleton in reach looses an arrow on its fire event that lands on the hero.
TEST_F(MonstersTest, SkeletonShootsTheHero) {
    Solid({-20, -1}, {30, 0});
    auto* skeleton = SpawnMonster("Skeleton", {0, 0});
    Steps(3);
    PlaceHero({7, 0});
    const int32_t full = player->curHeart;
    ASSERT_TRUE(StepUntil([&] { return player->curHeart < full; }, 200));
    EXPECT_EQ(player->curHeart, full - skeleton->curDame);
}

// The enderman's beam burns the hero on the fire event and goes off when the attack ends; cut
// short by a hit, by death or by its attack component switched off, it goes off at once too.
TEST_F(MonstersTest, EndermanBeamGoesOffWhenTheAttackIsCutShort) {
    enum class Cut { None, Hit, Death, Disabled };
    for (const Cut cut : {Cut::None, Cut::Hit, Cut::Death, Cut::Disabled}) {
        SCOPED_TRACE(static_cast<int>(cut));
        PlaceHero({-100, 0});
        Steps(100);
        const float y = 30.0f * static_cast<float>(cut);
        Solid({-20, y - 1}, {30, y});
        auto* enderman = SpawnMonster("Enderman", {0, y});
        auto* attack = static_cast<EnemyEndermanAttack*>(enderman->enemyAttack);
        LaserBase* laser = attack->laser;
        Steps(3);
        EXPECT_FALSE(laser->OnLaser());
        PlaceHero({4, y});
        const int32_t full = player->curHeart;
        ASSERT_TRUE(StepUntil([&] { return laser->OnLaser(); }, 200));
        Steps(2);
        EXPECT_EQ(player->curHeart, full - enderman->curDame);
        // The beam ends at the hero, level with the muzzle.
        EXPECT_NEAR(laser->EndPoint().x, 4 - 0.3f, 0.05f);
        EXPECT_NEAR(laser->EndPoint().y, laser->transform()->position().y, 1e-3);
        switch (cut) {
            case Cut::None:
                break;
            case Cut::Hit:
                enderman->GetDame(1, hero);
                break;
            case Cut::Death:
                enderman->GetDame(enderman->curHeart, hero);
                break;
            case Cut::Disabled:
                attack->SetEnabled(false);
                break;
        }
        if (cut == Cut::None) {
            ASSERT_TRUE(StepUntil([&] { return enderman->CurStatus() != S::ATTACK; }, 100));
            EXPECT_FALSE(laser->OnLaser());
        } else {
            Steps(1);
            EXPECT_FALSE(laser->OnLaser());
            // Well past the hero's protection: a beam left on would have burnt him again.
            PlaceHero({4, y});
            Steps(90);
            EXPECT_FALSE(laser->OnLaser());
            EXPECT_EQ(player->curHeart, full - enderman->curDame);
        }
        enderman->gameObject()->SetActive(false);
    }
}

// The beam stops at a wall between the enderman and the hero.
TEST_F(MonstersTest, EndermanBeamStopsAtAWall) {
    Solid({-20, -1}, {30, 0});
    auto* enderman = SpawnMonster("Enderman", {0, 0});
    LaserBase* laser = static_cast<EnemyEndermanAttack*>(enderman->enemyAttack)->laser;
    Steps(3);
    PlaceHero({5, 0});
    const int32_t full = player->curHeart;
    ASSERT_TRUE(StepUntil([&] { return enderman->CurStatus() == S::ATTACK; }, 200));
    Solid({3, 0}, {3.5f, 4});
    ASSERT_TRUE(StepUntil([&] { return laser->OnLaser(); }, 100));
    Steps(2);
    EXPECT_NEAR(laser->EndPoint().x, 3, 0.05f);
    EXPECT_EQ(player->curHeart, full);
}

}  // namespace
}  // namespace game
