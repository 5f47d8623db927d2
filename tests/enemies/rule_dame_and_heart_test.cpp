// The heart, damage and price rules of the hero, enemies and bosses.
#include <gtest/gtest.h>

#include "enemies/rule_dame_and_heart.h"

namespace game {
namespace {

TEST(RuleDameAndHeartTest, PlayerRuleByUpgradeLevel) {
    struct Case {
        int level;
        LevelInfo info;
    };
    for (const Case c : {Case{0, {150, 20, 300}}, Case{1, {165, 22, 320}}, Case{5, {225, 30, 400}},
                         Case{10, {300, 40, 500}}}) {
        EXPECT_EQ(RuleDameAndHeart::GetTotalDameHeartCoinByLevel(c.level), c.info) << c.level;
    }
}

TEST(RuleDameAndHeartTest, HugeLevelsSaturateInsteadOfWrapping) {
    // A saved LevelPlayer has no upper limit: 200,000,000 upgrades would wrap the heart negative.
    const LevelInfo hero = RuleDameAndHeart::GetTotalDameHeartCoinByLevel(200000000);
    EXPECT_EQ(hero, (LevelInfo{INT32_MAX, 400000020, INT32_MAX}));
    EXPECT_EQ(RuleDameAndHeart::GetTotalDameHeartCoinByLevel(INT32_MAX),
              (LevelInfo{INT32_MAX, INT32_MAX, INT32_MAX}));
    const LevelInfo boss = RuleDameAndHeart::GetHeartDameBoss(INT32_MAX);
    EXPECT_GT(boss.Heart, 0);
    EXPECT_GT(boss.Damage, 0);
    EXPECT_GT(RuleDameAndHeart::GetHeartDameNormalEnemy(INT32_MAX).Heart, 0);
}

TEST(RuleDameAndHeartTest, EnemiesAndBossesGrowEveryFiveMaps) {
    struct Case {
        int levelMap;
        LevelInfo enemy;
        LevelInfo boss;
    };
    const Case cases[] = {
        {0, {50, 10, 0}, {150, 20, 0}},   {4, {50, 10, 0}, {150, 20, 0}},    // tier 0
        {5, {60, 12, 0}, {180, 24, 0}},   {9, {60, 12, 0}, {180, 24, 0}},    // tier 1
        {10, {70, 14, 0}, {210, 28, 0}},  {14, {70, 14, 0}, {210, 28, 0}},   // tier 2
        {35, {120, 24, 0}, {360, 48, 0}}, {39, {120, 24, 0}, {360, 48, 0}},  // tier 7
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuleDameAndHeart::GetHeartDameNormalEnemy(c.levelMap), c.enemy) << c.levelMap;
        EXPECT_EQ(RuleDameAndHeart::GetHeartDameBoss(c.levelMap), c.boss) << c.levelMap;
    }
    // A boss of map 0 matches the hero at upgrade level 0.
    const LevelInfo hero = RuleDameAndHeart::GetTotalDameHeartCoinByLevel(0);
    EXPECT_EQ(RuleDameAndHeart::GetHeartDameBoss(0).Heart, hero.Heart);
    EXPECT_EQ(RuleDameAndHeart::GetHeartDameBoss(0).Damage, hero.Damage);
}

}  // namespace
}  // namespace game
