#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/collision2d.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

using S = EnemyStatus;

class WarriorTest : public BossFixture {
  protected:
    // A fighting warrior at x = 0 with the hero standing `heroX` away, in its reach.
    Warrior* FightingWarrior(float heroX, bool faceLeft = false) {
        Warrior* w = SpawnWarrior(0, faceLeft);
        PlaceHero({heroX, 0});
        Steps(2);
        OpenArea();
        return w;
    }
    static constexpr float kStep = 0.02f;
};

// The leap, its landing volleys and the cool-down, in order and on time: the leap leaves at the
// authored velocity toward the facing side; the landing fires `timeFire` pairs (one bullet each
// way, at the attack's speed) `timeDelay` apart; the attack ends `timeFire * timeDelay` after the
// landing with the warrior back in IDLE; it leaps again only once `timeDelayAttack` has passed.
TEST_F(WarriorTest, LeapThenPairedVolleysThenCoolDown) {
    struct Case {
        int timeFire;
        float timeDelay;
        bool faceLeft;
    };
    // Delays of whole physics steps, so each wait ends on a step.
    const Case cases[] = {{3, 0.5f, false}, {1, 0.3f, true}, {4, 0.2f, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << index);
        Warrior* w = FightingWarrior(c.faceLeft ? -7.0f : 7.0f, c.faceLeft);
        WarriorAttack* attack = w->Attack();
        ASSERT_NE(attack, nullptr);
        attack->timeFire = c.timeFire;
        attack->timeDelay = c.timeDelay;

        ASSERT_TRUE(StepUntil([&] { return attack->Attacking(); }, 100));
        EXPECT_EQ(w->CurStatus(), S::ATTACK);
        const engine::Vec2 v = w->Rg2D()->velocity();
        EXPECT_FLOAT_EQ(v.x, c.faceLeft ? -attack->force.x : attack->force.x);
        EXPECT_FLOAT_EQ(v.y, attack->force.y);
        EXPECT_EQ(Bullets(), 0);
        PlaceHero({-50, 0});  // out of the bullets' way, so each stays out to be counted

        // Pairs: the time of each one, from the landing.
        ASSERT_TRUE(StepUntil([&] { return Bullets() > 0; }, 200));
        std::vector<float> pairs{0};
        EXPECT_EQ(Bullets(), 2);
        const std::vector<BulletCS*> first = LiveBullets();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_FLOAT_EQ(first[0]->Direction().x + first[1]->Direction().x, 0);
        EXPECT_FLOAT_EQ(std::fabs(first[0]->Direction().x), 1);
        EXPECT_FLOAT_EQ(first[0]->Speed(), attack->speed);
        int steps = 0;
        int seen = 2;
        while (attack->Attacking() && steps < 400) {
            Steps(1);
            ++steps;
            if (Bullets() > seen) {
                EXPECT_EQ(Bullets() - seen, 2);
                seen = Bullets();
                pairs.push_back(static_cast<float>(steps) * kStep);
            }
        }
        const float ended = static_cast<float>(steps) * kStep;
        ASSERT_EQ(static_cast<int>(pairs.size()), c.timeFire);
        for (int i = 0; i < c.timeFire; ++i)
            EXPECT_NEAR(pairs[static_cast<size_t>(i)], static_cast<float>(i) * c.timeDelay, kStep * 1.01f);
        EXPECT_NEAR(ended, static_cast<float>(c.timeFire) * c.timeDelay, kStep * 1.01f);
        Steps(1);
        EXPECT_NE(w->CurStatus(), S::ATTACK);
        EXPECT_FALSE(attack->CanAttack());

        // Cool-down, real time; the hero is kept in reach so it leaps as soon as it may.
        const engine::Vec3 at = w->transform()->position();
        PlaceHero({at.x + (w->dirFace() == DirHorizontal::RIGHT ? 3.0f : -3.0f), 0});
        int wait = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                ++wait;
                return attack->Attacking();
            },
            200));
        EXPECT_NEAR(static_cast<float>(wait) * kStep, attack->timeDelayAttack, 3 * kStep);

        engine::BuildObjects([&] { engine::Destroy(w->gameObject()); });
        for (BulletCS* b : LiveBullets())
            PoolExtension::Recycle(b->gameObject());
        Steps(2);
        ++index;
    }
}

// A warrior in mid-leap or firing loses heart and tells the bar, but keeps leaping and firing; a
// standing warrior is stopped by a hit.
TEST_F(WarriorTest, HitsDoNotInterruptTheAttack) {
    Warrior* w = FightingWarrior(7);
    WarriorAttack* attack = w->Attack();
    ASSERT_TRUE(StepUntil([&] { return attack->Attacking(); }, 100));
    Steps(3);
    const int heart = w->curHeart;
    const engine::Vec2 before = w->Rg2D()->velocity();
    w->GetDame(5, nullptr);
    EXPECT_EQ(w->curHeart, heart - 5);
    EXPECT_EQ(bossGetDames, 1);
    EXPECT_FLOAT_EQ(w->Rg2D()->velocity().x, before.x);
    EXPECT_TRUE(attack->Attacking());
    ASSERT_TRUE(StepUntil([&] { return Bullets() > 0; }, 200));
    Steps(3);
    w->GetDame(5, nullptr);
    EXPECT_EQ(bossGetDames, 2);
    EXPECT_TRUE(attack->Attacking());
    EXPECT_EQ(w->CurStatus(), S::ATTACK);
    PlaceHero({-50, 0});
    ASSERT_TRUE(StepUntil([&] { return Bullets() >= 2 * attack->timeFire; }, 200));
}

// Every landing contact starts a volley of its own, and a death mid-volley stops all of them:
// no bullet leaves after the death, the warrior stays dead (a volley ending would have set it
// IDLE, and a later hit killed it again), and it bursts into 15 coins and counts once.
TEST_F(WarriorTest, DeathStopsEveryVolley) {
    Warrior* w = FightingWarrior(7);
    WarriorAttack* attack = w->Attack();
    ASSERT_TRUE(StepUntil([&] { return Bullets() > 0; }, 300));
    // A second contact begins while the warrior is still on the ground, attacking.
    attack->OnCollisionEnter2D(engine::Collision2D{});
    EXPECT_EQ(attack->RoutinesRunning(), 2);
    EXPECT_EQ(Bullets(), 4);
    Steps(2);

    w->GetDame(w->curHeart, nullptr);
    ASSERT_EQ(w->CurStatus(), S::DIE);
    const int bullets = Bullets() + static_cast<int>(PoolManager::GetRecycledCount(*bullet));
    EXPECT_EQ(attack->RoutinesRunning(), 0);
    const int getDames = bossGetDames;
    // Past the end of every volley, still inside the death animation.
    for (int i = 0; i < 80; ++i) {
        Steps(1);
        ASSERT_EQ(w->CurStatus(), S::DIE) << "step " << i;
    }
    EXPECT_EQ(Bullets() + PoolManager::GetRecycledCount(*bullet), bullets);
    w->GetDame(10, nullptr);
    EXPECT_EQ(bossGetDames, getDames);
    ASSERT_TRUE(StepUntil([&] { return enemyDies > 0; }, 400));
    Steps(200);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(Coins(), BossBase::kDeathCoins);
}

// Switching the attack off mid-volley stops every volley it started.
TEST_F(WarriorTest, DisablingTheAttackStopsEveryVolley) {
    Warrior* w = FightingWarrior(7);
    WarriorAttack* attack = w->Attack();
    ASSERT_TRUE(StepUntil([&] { return Bullets() > 0; }, 300));
    attack->OnCollisionEnter2D(engine::Collision2D{});
    ASSERT_EQ(attack->RoutinesRunning(), 2);
    attack->SetEnabled(false);
    EXPECT_EQ(attack->RoutinesRunning(), 0);
    EXPECT_FALSE(attack->Attacking());
    const int fired = Bullets() + PoolManager::GetRecycledCount(*bullet);
    Steps(120);
    EXPECT_EQ(Bullets() + PoolManager::GetRecycledCount(*bullet), fired);
}

// A bullet takes 15 % of the hero's full heart, rounded half to even, whatever damage it was
// fired with; it passes through bosses and other bullets and ends on anything else.
TEST_F(WarriorTest, BulletDealsAShareOfTheHerosFullHeart) {
    struct Case {
        int fullHeart;
        int dealt;
    };
    const Case cases[] = {{150, 22}, {165, 25}, {100, 15}};
    Player* player = hero->GetComponent<Player>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullHeart);
        player->SetOriginHeart(c.fullHeart);
        player->curHeart = c.fullHeart;
        PlaceHero({5, 0});
        Steps(1);
        BulletCS* b = PoolExtension::Spawn<BulletCS>(*bullet, map->transform());
        ASSERT_NE(b, nullptr);
        b->transform()->SetPosition({0, 0.6f, 0});
        b->Fire({1, 0}, 8, 999);
        ASSERT_TRUE(StepUntil([&] { return !b->gameObject()->activeSelf(); }, 100));
        EXPECT_EQ(c.fullHeart - player->curHeart, c.dealt);
        Steps(60);  // the hero's protection after a hit wears off
    }
    // Through a boss to the wall.
    Warrior* w = SpawnWarrior(10);
    PlaceHero({-50, 0});
    Steps(2);
    BulletCS* b = PoolExtension::Spawn<BulletCS>(*bullet, map->transform());
    b->transform()->SetPosition({8, 0.6f, 0});
    b->Fire({1, 0}, 10, 5);
    Steps(30);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_GT(b->transform()->position().x, 11);
    EXPECT_EQ(w->curHeart, w->OriginHeart());
    ASSERT_TRUE(StepUntil([&] { return !b->gameObject()->activeSelf(); }, 400));
    EXPECT_NEAR(b->transform()->position().x, 60, 1);
}

}  // namespace
}  // namespace game
