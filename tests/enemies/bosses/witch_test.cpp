#include <string>
#include <vector>

#include "content/boss2_templates.h"
#include "enemies/bosses/witch_attack.h"
#include "enemies/bosses/witch_cs.h"
#include "enemies/bosses/witch_laser.h"
#include "enemies/enemy_anim.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

// The authored witch in the middle of the default arena: floor 0 on the fixture's ground,
// floor 1 as two planks at 4 (either side of the middle), floor 2 one plank at 8 in the middle.
class WitchTest : public BossFixture {
  protected:
    void SetUp() override {
        content::RegisterBoss2Templates();
        BossFixture::SetUp();
        Solid({-14, 3.5f}, {-5, 4});
        Solid({5, 3.5f}, {14, 4});
        Solid({-6, 7.5f}, {6, 8});
        engine::BuildObjects([this] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Witch"), map->transform());
            go->transform()->SetPosition({0, 0, 0});
            witch = go->GetComponent<WitchCS>();
            land = engine::GameObject::Create("Land", map->transform());
            witch->land = land;
        });
        attack = witch->Attack();
        Steps(1);
    }

    std::string Animation() const {
        const engine::TrackEntry* e = witch->enemyAnim->Anim()->state().GetCurrent(0);
        return e ? e->animation().name : "";
    }
    engine::Vec2 WitchAt() const { return witch->transform()->position().xy(); }
    float Seconds(int steps) const { return static_cast<float>(steps) * 0.02f; }
    // Steps while `hold` holds (at most 1000); how many steps that took.
    template <class Hold>
    int StepsWhile(Hold hold) {
        int n = 0;
        while (hold() && n < 1000) {
            Steps(1);
            ++n;
        }
        return n;
    }

    void CheckSeries(int turns);

    WitchCS* witch = nullptr;
    WitchAttack* attack = nullptr;
    engine::GameObject* land = nullptr;
};

TEST_F(WitchTest, ReappearsOnTheHerosFloorAndSide) {
    struct Case {
        engine::Vec2 hero;
        int point;
    };
    // Floors 0, 1, 2 each side of the middle; the middle itself counts as right; unseen: point 1.
    const Case cases[] = {{{3, 0}, 1}, {{-3, 0}, 2}, {{9, 4}, 3},     {{-9, 4}, 4},
                          {{2, 8}, 5}, {{-2, 8}, 6}, {{0.05f, 0}, 1}, {{-40, 0}, 1}};
    for (const Case& c : cases) {
        PlaceHero(c.hero);
        Steps(1);
        EXPECT_EQ(attack->FindPointTele(), c.point) << c.hero.x << ", " << c.hero.y;
    }
}

// One series of `turns` turns with the hero on floor 1, left of the middle, from the area
// opening to the end of her exhaustion.
void WitchTest::CheckSeries(int turns) {
    attack->turnAttack = turns;
    PlaceHero({-9, 4});
    OpenArea();
    // Every laser turn: she stands at point 4 (floor 1, left), beam toward the middle for
    // timeAttack, then idles timeAffterAttack before vanishing again.
    for (int turn = 0; turn < turns - 1; ++turn) {
        ASSERT_TRUE(StepUntil([&] { return attack->laser->OnLaser(); }, 400)) << "turn " << turn;
        EXPECT_EQ(Bullets(), 0);
        EXPECT_NEAR(WitchAt().x, -8, 1e-3);
        EXPECT_NEAR(WitchAt().y, 4, 1e-3);
        EXPECT_GT(attack->laser->EndPoint().x, WitchAt().x);
        EXPECT_TRUE(attack->IsAttacking());
        EXPECT_NEAR(Seconds(StepsWhile([&] { return attack->laser->OnLaser(); })), attack->timeAttack, 0.05f);
        EXPECT_EQ(Animation(), "idle");
        EXPECT_NEAR(Seconds(StepsWhile([&] { return Animation() == "idle"; })), attack->timeAffterAttack,
                    0.05f);
        EXPECT_EQ(Animation(), "pre_blink");
    }
    // The last turn: at the centre, one bullet per row point, falling at speedBullet, no beam.
    ASSERT_TRUE(StepUntil([&] { return Bullets() > 0 || attack->laser->OnLaser(); }, 400));
    EXPECT_FALSE(attack->laser->OnLaser());
    EXPECT_NEAR(WitchAt().x, 0, 1e-3);
    EXPECT_NEAR(WitchAt().y, 9.5f, 1e-3);
    EXPECT_EQ(Bullets(), 11);
    EXPECT_EQ(attack->lstPointAttackType2.size(), 11u);
    for (BulletCS* b : LiveBullets()) {
        EXPECT_NEAR(b->Direction().y, -1, 1e-5);
        EXPECT_EQ(b->Speed(), attack->speedBullet);
        EXPECT_NEAR(b->transform()->position().y, 13, 0.2f);
    }
    // Exhausted for timeDelayAttack; then the series ends, and the hero in sight, the next begins.
    EXPECT_TRUE(attack->IsStun());
    EXPECT_NEAR(Seconds(StepsWhile([&] { return attack->IsAttacking(); })), attack->timeDelayAttack, 0.05f);
    EXPECT_EQ(witch->CurStatus(), EnemyStatus::IDLE);
    // The hero behind her: she turns round, then begins again.
    EXPECT_TRUE(StepUntil([&] { return witch->CurStatus() == EnemyStatus::ATTACK; }, 3));
    EXPECT_EQ(attack->CurTurnAttack(), turns - 1);
}

TEST_F(WitchTest, SeriesOfTwoLaserTurnsThenABulletRow) {
    CheckSeries(3);
}

TEST_F(WitchTest, SeriesOfOneTurnIsABulletRowAlone) {
    CheckSeries(1);
}

TEST_F(WitchTest, BeamStopsAtAWallAndRunsOnThroughTheHero) {
    LaserWitch* laser = attack->laser;
    PlaceHero({-3, 0});
    Steps(1);
    const int32_t before = manager->GetPlayer()->curHeart;
    laser->TurnOn({-1, 0, 0}, 10);
    Steps(1);
    const float start = laser->transform()->position().x;
    EXPECT_NEAR(laser->EndPoint().x, start - laser->distance, 1e-3);
    EXPECT_LT(manager->GetPlayer()->curHeart, before);
    PlaceHero({-40, 0});
    Solid({-11, 0}, {-10, 3});
    Steps(1);
    EXPECT_NEAR(laser->EndPoint().x, -10, 0.05f);
    laser->TurnOff();
    EXPECT_FALSE(laser->OnLaser());
}

TEST_F(WitchTest, StaggeredOnlyWhileExhausted) {
    PlaceHero({-9, 4});
    OpenArea();
    ASSERT_TRUE(StepUntil([&] { return attack->laser->OnLaser(); }, 400));
    const int32_t heart = witch->curHeart;
    witch->GetDame(5, nullptr);
    EXPECT_EQ(witch->curHeart, heart - 5);
    EXPECT_EQ(bossGetDames, 1);
    EXPECT_EQ(Animation(), "attack");
    EXPECT_TRUE(attack->laser->OnLaser());
    // The rest of the series: each turn's beam and pause, with a second of blinks and wind-up.
    const float series =
        static_cast<float>(attack->turnAttack) * (attack->timeAttack + attack->timeAffterAttack + 1);
    ASSERT_TRUE(StepUntil([&] { return attack->IsStun(); }, static_cast<int>(series / 0.02f)));
    witch->GetDame(5, nullptr);
    EXPECT_EQ(Animation(), "hurt");
    EXPECT_EQ(bossGetDames, 2);
}

TEST_F(WitchTest, DeathPutsTheBeamOutAndEndsTheSeries) {
    EXPECT_FALSE(land->activeSelf());
    PlaceHero({-9, 4});
    OpenArea();
    ASSERT_TRUE(StepUntil([&] { return attack->laser->OnLaser(); }, 400));
    witch->GetDame(witch->curHeart, nullptr);
    // The land shows with the killing hit; the beam is out at once.
    EXPECT_TRUE(land->activeSelf());
    EXPECT_FALSE(attack->laser->OnLaser());
    EXPECT_FALSE(attack->IsAttacking());
    EXPECT_EQ(Animation(), "die");
    const engine::Vec2 at = WitchAt();
    const int32_t heroHeart = manager->GetPlayer()->curHeart;
    // Nothing of the series runs later: no blink, beam or bullets, and the death runs to its end.
    Steps(600);
    EXPECT_FALSE(attack->laser->OnLaser());
    EXPECT_EQ(Bullets(), 0);
    EXPECT_NEAR(WitchAt().x, at.x, 1e-4);
    EXPECT_NEAR(WitchAt().y, at.y, 1e-4);
    EXPECT_EQ(manager->GetPlayer()->curHeart, heroHeart);
    EXPECT_FALSE(witch->gameObject()->activeSelf());
    EXPECT_EQ(enemyDies, 1);
}

TEST_F(WitchTest, DisablingTheAttackCancelsEveryPendingStep) {
    PlaceHero({-9, 4});
    OpenArea();
    ASSERT_TRUE(StepUntil([&] { return attack->laser->OnLaser(); }, 400));
    attack->SetEnabled(false);
    EXPECT_FALSE(attack->laser->OnLaser());
    const engine::Vec2 at = WitchAt();
    Steps(400);
    EXPECT_FALSE(attack->laser->OnLaser());
    EXPECT_EQ(Bullets(), 0);
    EXPECT_NEAR(WitchAt().x, at.x, 1e-4);
}

}  // namespace
}  // namespace game
