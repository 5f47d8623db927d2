#include <cmath>
#include <string>
#include <vector>

#include "content/boss3_templates.h"
#include "enemies/bosses/ghast_attack.h"
#include "enemies/bosses/ghast_boss.h"
#include "enemies/enemy_anim.h"
#include "platform/skeleton/animation.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

using GhastStatus = GhastAttack::Status;

// The authored ghast hovering at (0, 5) between walls at x = -12 and 12, the hero on the floor
// under it. Its bullets stand still where they are fired, so each shot stays countable.
class GhastTest : public BossFixture {
  protected:
    void SetUp() override {
        content::RegisterBoss3Templates();
        BossFixture::SetUp();
        Solid({-13, -1}, {-12, 20});
        Solid({12, -1}, {13, 20});
        engine::BuildObjects([&] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Ghast"), map->transform());
            go->transform()->SetPosition({0, 5, 0});
            ghast = go->GetComponent<GhastBoss>();
        });
        attack = ghast->Attack();
        attack->speedBullet = 0;
        ghastBullet = engine::Templates::Find("GhastBullet");
        PlaceHero({1, 0});
    }

    std::vector<BulletCS*> Shots() const {
        std::vector<BulletCS*> out;
        for (engine::GameObject* go : PoolManager::GetAllSpawned(*ghastBullet))
            out.push_back(go->GetComponent<BulletCS>());
        return out;
    }
    int Dropped() const {
        int n = 0;
        for (BulletCS* b : Shots())
            n += b->Direction().x == 0 && b->Direction().y == -1;
        return n;
    }
    std::string Playing() const {
        const engine::TrackEntry* e = ghast->enemyAnim->Anim()->state().GetCurrent(0);
        return e ? e->animation().name : "";
    }
    float Y() const { return ghast->transform()->position().y; }

    GhastBoss* ghast = nullptr;
    GhastAttack* attack = nullptr;
    const engine::Template* ghastBullet = nullptr;
};

TEST_F(GhastTest, RisesOnceGlidesDroppingBulletsThenSpitsAVolleyAtTheWallAndIsDazed) {
    // It acts without the boss area: the hero under it starts the first attack at once.
    Steps(2);
    ASSERT_EQ(ghast->CurStatus(), EnemyStatus::ATTACK);
    EXPECT_EQ(attack->CurAttackStatus, GhastStatus::SETUPHIGH);
    EXPECT_FALSE(ghast->BossActive());

    // The rise: highPlus (3) units over 1 s, then the glide to the right.
    Steps(46);
    EXPECT_EQ(attack->CurAttackStatus, GhastStatus::SETUPHIGH);
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == GhastStatus::MOVE; }, 6));
    EXPECT_TRUE(attack->MoveHight());
    EXPECT_NEAR(Y(), 8, 0.05f);
    EXPECT_EQ(Playing(), "move");
    Steps(5);
    EXPECT_NEAR(ghast->Rg2D()->velocity().x, 3.2f, 1e-3f);
    EXPECT_NEAR(ghast->Rg2D()->velocity().y, 0, 1e-3f);

    // One bullet let fall per 1 s loop of the glide, until the face meets the wall at x = 12.
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus != GhastStatus::MOVE; }, 400));
    const int dropped = Dropped();
    const float glided = ghast->transform()->position().x;
    EXPECT_NEAR(glided, 12 - 1.3f - 0.45f, 0.3f);
    EXPECT_EQ(dropped, static_cast<int>(std::floor(glided / 3.2f)));

    // At the wall: turned, three spits 0.8 s apart, each aimed at the hero where it stands then.
    EXPECT_EQ(attack->CurAttackStatus, GhastStatus::ATTACK);
    EXPECT_EQ(ghast->dirFace(), DirHorizontal::LEFT);
    EXPECT_NEAR(ghast->Rg2D()->velocity().x, 0, 1e-3f);
    EXPECT_EQ(attack->CurTimeAttack(), 3);
    PlaceHero({-4, 0});
    Steps(41);
    EXPECT_EQ(attack->CurTimeAttack(), 2);
    PlaceHero({6, 0});
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == GhastStatus::STUN; }, 200));
    std::vector<engine::Vec2> aimed;
    for (BulletCS* b : Shots())
        if (!(b->Direction().x == 0 && b->Direction().y == -1)) aimed.push_back(b->Direction());
    ASSERT_EQ(aimed.size(), 3u);
    EXPECT_EQ(Dropped(), dropped);
    EXPECT_EQ(Playing(), "shock");
    const engine::Vec2 mouth = attack->pointMouth->position().xy();
    int atFirst = 0;
    int atLast = 0;
    for (engine::Vec2 d : aimed) {
        atFirst +=
            std::abs(d.x - (engine::Vec2{-4, 0} - mouth).x / std::hypot(-4 - mouth.x, mouth.y)) < 0.02f;
        atLast += std::abs(d.x - (engine::Vec2{6, 0} - mouth).x / std::hypot(6 - mouth.x, mouth.y)) < 0.02f;
    }
    EXPECT_EQ(atFirst, 1);
    EXPECT_EQ(atLast, 2);

    // Dazed 2.5 s, then the attack ends; the next one glides at once from the height it has.
    Steps(120);
    EXPECT_EQ(attack->CurAttackStatus, GhastStatus::STUN);
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == GhastStatus::MOVE; }, 20));
    EXPECT_NEAR(Y(), 8, 0.05f);
    Steps(10);
    EXPECT_LT(ghast->Rg2D()->velocity().x, 0);
}

TEST_F(GhastTest, NoShotsInTheVolleyGoesStraightToTheDaze) {
    attack->timeAttack = 0;
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == GhastStatus::STUN; }, 800));
    for (BulletCS* b : Shots()) {
        EXPECT_EQ(b->Direction().x, 0);
        EXPECT_EQ(b->Direction().y, -1);
    }
    EXPECT_EQ(ghast->dirFace(), DirHorizontal::LEFT);
}

TEST_F(GhastTest, HitsStaggerOnlyWhenNeitherGlidingNorSpitting) {
    struct Case {
        GhastStatus phase;
        bool hurtShown;
    };
    const Case cases[] = {{GhastStatus::SETUPHIGH, true},
                          {GhastStatus::MOVE, false},
                          {GhastStatus::ATTACK, false},
                          {GhastStatus::STUN, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == c.phase; }, 1000))
            << static_cast<int>(c.phase);
        const int heart = ghast->curHeart;
        const int bars = bossGetDames;
        ghast->GetDame(5, nullptr);
        EXPECT_EQ(ghast->curHeart, heart - 5);
        EXPECT_EQ(bossGetDames, bars + 1);
        EXPECT_EQ(Playing() == "hurt", c.hurtShown) << static_cast<int>(c.phase);
    }
    // The killing hit stops it where it is; later hits are ignored.
    ghast->GetDame(ghast->curHeart, nullptr);
    EXPECT_EQ(ghast->CurStatus(), EnemyStatus::DIE);
    EXPECT_FALSE(attack->enabled());
    const int bars = bossGetDames;
    ghast->GetDame(5, nullptr);
    EXPECT_EQ(bossGetDames, bars);
}

}  // namespace
}  // namespace game
