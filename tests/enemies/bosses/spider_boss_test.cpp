#include <cmath>
#include <vector>

#include "content/boss3_templates.h"
#include "content/monster_templates.h"
#include "enemies/bosses/spider_boss.h"
#include "enemies/spider_land_sp.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

// The authored spider boss on the floor at x = 0 facing right, with the small spiders of the
// monsters' templates.
class SpiderBossTest : public BossFixture {
  protected:
    void SetUp() override {
        content::RegisterMonsterTemplates();
        content::RegisterBoss3Templates();
        BossFixture::SetUp();
        engine::BuildObjects([&] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Spider"), map->transform());
            go->transform()->SetPosition({0, 0, 0});
            boss = go->GetComponent<SpiderBoss>();
        });
        venom = engine::Templates::Find("SpiderBullet");
        Steps(2);
    }

    std::vector<BulletCS*> Venom() const {
        std::vector<BulletCS*> out;
        for (engine::GameObject* go : PoolManager::GetAllSpawned(*venom))
            out.push_back(go->GetComponent<BulletCS>());
        return out;
    }

    SpiderBoss* boss = nullptr;
    const engine::Template* venom = nullptr;
};

TEST_F(SpiderBossTest, CallsASmallSpiderEverySecondHitAndTakesThemAllWithIt) {
    // small spiders called after each hit (index: hits so far)
    const int expected[] = {0, 0, 1, 1, 2, 2};
    for (int hit = 1; hit <= 5; ++hit) {
        boss->GetDame(10, nullptr);
        EXPECT_EQ(static_cast<int>(boss->LstSmallSpider().size()), expected[hit]) << "hit " << hit;
    }
    EXPECT_EQ(bossGetDames, 5);
    for (const auto& ref : boss->LstSmallSpider()) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_NEAR(std::abs(ref.Get()->transform()->position().x), SpiderBoss::kSpawnDistance, 1e-3f);
    }
    // The sixth hit kills, and calls one more before the death takes every spider.
    boss->GetDame(boss->curHeart, nullptr);
    EXPECT_EQ(boss->CurStatus(), EnemyStatus::DIE);
    ASSERT_EQ(boss->LstSmallSpider().size(), 3u);
    for (const auto& ref : boss->LstSmallSpider()) {
        EXPECT_LE(ref.Get()->curHeart, 0);
        EXPECT_EQ(ref.Get()->CurStatus(), EnemyStatus::DIE);
    }
    // Only the boss counts, once its coins are out.
    ASSERT_TRUE(StepUntil([&] { return enemyDies > 0; }, 600));
    Steps(50);
    EXPECT_EQ(enemyDies, 1);
}

TEST_F(SpiderBossTest, SpitsTwoVenomBallsPerAttackTheWayItFaces) {
    PlaceHero({6, 0});
    OpenArea();
    ASSERT_TRUE(StepUntil([&] { return boss->CurStatus() == EnemyStatus::ATTACK; }, 50));
    // The hero out of the way so the venom keeps flying.
    PlaceHero({-45, 0});
    Steps(60);
    const std::vector<BulletCS*> shots = Venom();
    ASSERT_EQ(shots.size(), 2u);
    for (BulletCS* b : shots) {
        EXPECT_NEAR(b->Direction().x, 1, 1e-4f);
        EXPECT_NEAR(b->Direction().y, 0, 1e-4f);
        EXPECT_EQ(b->Speed(), 7);
    }
}

}  // namespace
}  // namespace game
