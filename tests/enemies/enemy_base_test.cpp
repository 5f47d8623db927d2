#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_attack.h"
#include "enemies/enemy_move.h"
#include "tests/enemies/enemy_fixture.h"

namespace game {
namespace {

using S = EnemyStatus;

class EnemyBaseTest : public EnemyFixture {};

// A patroller walking right meets the end of its platform, or a wall, at x = 4: it turns back
// without passing it and walks the other way.
TEST_F(EnemyBaseTest, PatrolTurnsAtEdgeAndWall) {
    struct Case {
        const char* what;
        float y;  // each case on a floor of its own
        bool wall;
    };
    const Case cases[] = {{"edge", 0, false}, {"wall", 20, true}};
    EnemyBase* enemies[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        Solid({-10, c.y - 1}, {c.wall ? 10.0f : 4.0f, c.y});
        if (c.wall) Solid({4, c.y}, {5, c.y + 4});
        enemies[i] = Spawn(content::WalkerKind(), {1, c.y});
    }
    Steps(5);
    float furthest[2] = {0, 0};
    bool turned[2] = {false, false};
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        for (int i = 0; i < 2; ++i) {
            if (enemies[i]->dirFace() == DirHorizontal::LEFT) turned[i] = true;
            if (!turned[i]) furthest[i] = std::max(furthest[i], enemies[i]->transform()->position().x);
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_TRUE(turned[i]);
        EXPECT_LT(furthest[i] + content::WalkerKind().width / 2, 4.05f);
        EXPECT_GT(furthest[i], 2.5f);  // it really walked up to the turn
        EXPECT_EQ(enemies[i]->CurStatus(), S::MOVE);
        EXPECT_NEAR(enemies[i]->transform()->position().y, cases[i].y, 0.05f);  // never fell
    }
    // Walking back: away from the turn.
    const float x = enemies[1]->transform()->position().x;
    Steps(5);
    if (enemies[1]->dirFace() == DirHorizontal::LEFT) {
        EXPECT_LT(enemies[1]->transform()->position().x, x);
    }
}

// A chaser at the edge of its platform waits there facing the hero below, never turning.
TEST_F(EnemyBaseTest, ChaserStopsAtEdgeWithoutTurning) {
    Solid({-10, -1}, {4, 0});
    Solid({4, -4}, {20, -3});
    EnemyBase* enemy = Spawn(content::QuickKind(), {1, 0});
    PlaceHero({7, -3});
    Steps(5);
    // The hero is below the eyes' fan: lift the fan onto him by standing him on a box level with it.
    Solid({6, -3}, {8, 0.2f});
    PlaceHero({7, 0.2f});
    Steps(100);
    EXPECT_EQ(enemy->CurStatus(), S::DETECH);
    EXPECT_EQ(enemy->dirFace(), DirHorizontal::RIGHT);
    EXPECT_LT(enemy->transform()->position().x + content::QuickKind().width / 2, 4.05f);
    EXPECT_NEAR(enemy->Rg2D()->velocity().x, 0, 1e-3);
}

// The hero stands behind a patroller, inside the rear eye only: it turns round and chases.
TEST_F(EnemyBaseTest, RearEyeTurnsAndChases) {
    Solid({-20, -1}, {20, 0});
    EnemyBase* enemy = Spawn(content::WalkerKind(), {0, 0});
    Steps(3);
    PlaceHero({-2.5f, 0});
    Steps(2);
    EXPECT_EQ(enemy->dirFace(), DirHorizontal::LEFT);
    EXPECT_EQ(enemy->CurStatus(), S::DETECH);
    Steps(2);
    EXPECT_NEAR(enemy->Rg2D()->velocity().x, -content::WalkerKind().speedTarget, 1e-3);
}

// In reach the enemy attacks, its hit lands once on the hero, it waits out the cool-down in
// IDLE and then attacks again.
TEST_F(EnemyBaseTest, AttackLandsOnceAndCoolsDown) {
    Solid({-20, -1}, {20, 0});
    EnemyBase* enemy = Spawn(content::WalkerKind(), {0, 0});
    auto* player = hero->GetComponent<Player>();
    Steps(3);
    PlaceHero({1.0f, 0});
    const int32_t full = player->curHeart;
    std::vector<int> starts;
    std::vector<int32_t> heartAtStart;
    S last = enemy->CurStatus();
    bool idleBetween = false;
    for (int i = 0; i < 80 && starts.size() < 2; ++i) {  // steps of 0.02 s
        Steps(1);
        if (enemy->CurStatus() == S::ATTACK && last != S::ATTACK) {
            starts.push_back(i);
            heartAtStart.push_back(player->curHeart);
        }
        if (!starts.empty() && enemy->CurStatus() == S::IDLE) idleBetween = true;
        last = enemy->CurStatus();
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(idleBetween);
    // The second attack waits for the cool-down (1 s = 50 steps) from the first one's start.
    EXPECT_GE(starts[1] - starts[0], 50);
    EXPECT_LE(starts[1] - starts[0], 52);
    EXPECT_EQ(heartAtStart[0], full);
    EXPECT_EQ(heartAtStart[1], full - enemy->curDame);  // one strike for one hit event
}

// A killing blow from the right: one death, 1 or 2 coins, one kill counted and one EnemyDie; the
// corpse flies left and later hits change nothing; it is put away after 2 s.
TEST_F(EnemyBaseTest, KillCountsOnceAndDropsCoins) {
    Solid({-20, -1}, {20, 0});
    EnemyBase* enemy = Spawn(content::HeavyKind(), {0, 0});
    Steps(3);
    ASSERT_EQ(enemy->OriginHeart(), 50);  // the rule of level 0, not the template's values
    ASSERT_EQ(enemy->curDame, 10);

    enemy->GetDame(20, hero);
    EXPECT_EQ(enemy->CurStatus(), S::GET_DAME);
    EXPECT_EQ(enemy->curHeart, 30);
    EXPECT_EQ(Coins(), 0);

    PlaceHero({3, 0});
    Steps(20);
    const float before = enemy->Rg2D()->velocity().x;
    enemy->GetDame(30, hero);
    EXPECT_EQ(enemy->CurStatus(), S::DIE);
    EXPECT_TRUE(enemy->col2D->isTrigger());
    const int coins = Coins();
    EXPECT_TRUE(coins == 1 || coins == 2) << coins;
    EXPECT_EQ(manager->EnemyKilled, 1);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_NEAR(enemy->Rg2D()->velocity().x - before,
                -content::HeavyKind().forceDieX / content::HeavyKind().mass, 1e-3);

    enemy->GetDame(30, hero);
    enemy->Flip();
    EXPECT_EQ(manager->EnemyKilled, 1);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(enemy->curHeart, 0);

    world.StepSeconds(1.9);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

// Death push: from the right flies left, from the left or from nowhere flies right.
TEST_F(EnemyBaseTest, DeathPushTurnsAwayFromTheKiller) {
    struct Case {
        const char* what;
        float heroDx;
        bool attacker;
        float sign;
    };
    const Case cases[] = {{"right", 3, true, -1}, {"left", -3, true, 1}, {"none", 3, false, 1}};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const float y = 10.0f * static_cast<float>(i);
        Solid({-20, y - 1}, {20, y});
        EnemyBase* enemy = Spawn(content::WalkerKind(), {0, y});
        Steps(2);
        PlaceHero({c.heroDx, y + 30});  // out of sight: the attacker's side is all that counts
        const engine::Vec2 before = enemy->Rg2D()->velocity();
        enemy->GetDame(enemy->curHeart, c.attacker ? hero : nullptr);
        const engine::Vec2 after = enemy->Rg2D()->velocity();
        EXPECT_NEAR(after.x - before.x, c.sign * content::WalkerKind().forceDieX, 1e-3);
        EXPECT_NEAR(after.y - before.y, content::WalkerKind().forceDieY, 1e-3);
    }
}

}  // namespace
}  // namespace game
