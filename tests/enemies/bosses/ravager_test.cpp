#include <vector>

#include "content/boss3_templates.h"
#include "enemies/bosses/ravager_attack.h"
#include "enemies/bosses/ravager_boss.h"
#include "enemies/bosses/ravager_make_dame.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

using Type = RavagerAttack::RavagerAttackType;

// The authored ravager on the floor between walls at x = -10 and 10, its fight started.
class RavagerTest : public BossFixture {
  protected:
    void SetUp() override {
        content::RegisterBoss3Templates();
        BossFixture::SetUp();
        Solid({-11, -1}, {-10, 20});
        Solid({10, -1}, {11, 20});
        engine::BuildObjects([&] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Ravager"), map->transform());
            go->transform()->SetPosition({-5, 0, 0});
            ravager = go->GetComponent<RavagerBoss>();
        });
        attack = ravager->Attack();
        Steps(2);
    }

    // Starts the fight with the hero ahead, then sets the hero aside (on the floor, behind the wall) once it
    // charges.
    void StartCharge() {
        PlaceHero({3, 0});
        OpenArea();
        ASSERT_TRUE(StepUntil([&] { return ravager->CurStatus() == EnemyStatus::ATTACK; }, 50));
        PlaceHero({-45, 0});
    }

    int HeroHeart() const { return hero->GetComponent<Player>()->curHeart; }

    RavagerBoss* ravager = nullptr;
    RavagerAttack* attack = nullptr;
};

struct SlamCase {
    int turnMove;
    std::vector<Type> phases;  // each phase change, in order, until the attack ends
};

class RavagerSlamTest : public RavagerTest, public ::testing::WithParamInterface<SlamCase> {};

TEST_P(RavagerSlamTest, ChargesWallToWallAndIsDazedAtTheLastSlam) {
    attack->turnMove = GetParam().turnMove;
    StartCharge();
    // The wind-up keeps the phase NONE.
    EXPECT_EQ(attack->AttackType(), Type::NONE);
    std::vector<Type> seen;
    std::vector<DirHorizontal> faceAtSlam;
    Type last = attack->AttackType();
    int shockSteps = 0;
    for (int i = 0; i < 2000 && ravager->CurStatus() == EnemyStatus::ATTACK; ++i) {
        const bool charging = attack->AttackType() == Type::MOVE;
        Steps(1);
        // Each step of a charge under way drives the body at full speed toward its face.
        if (charging && attack->AttackType() == Type::MOVE) {
            const float expected = ravager->dirFace() == DirHorizontal::RIGHT ? 11 : -11;
            EXPECT_NEAR(ravager->Rg2D()->velocity().x, expected, 1e-3f);
        }
        if (attack->AttackType() == Type::SHOCK) ++shockSteps;
        if (attack->AttackType() != last) {
            last = attack->AttackType();
            seen.push_back(last);
            if (last == Type::ATTACK || last == Type::SHOCK) faceAtSlam.push_back(ravager->dirFace());
        }
    }
    EXPECT_EQ(seen, GetParam().phases);
    EXPECT_EQ(ravager->CurStatus(), EnemyStatus::IDLE);
    // Dazed for timeStun (3 s of real time).
    EXPECT_NEAR(shockSteps, 150, 2);
    // Slams alternate walls: right, left, right.
    for (size_t k = 0; k < faceAtSlam.size(); ++k)
        EXPECT_EQ(faceAtSlam[k], k % 2 == 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT);
}

INSTANTIATE_TEST_SUITE_P(TurnMove, RavagerSlamTest,
                         ::testing::Values(SlamCase{1, {Type::MOVE, Type::SHOCK, Type::NONE}},
                                           SlamCase{3,
                                                    {Type::MOVE, Type::ATTACK, Type::MOVE, Type::ATTACK,
                                                     Type::MOVE, Type::SHOCK, Type::NONE}}));

TEST_F(RavagerTest, HitsOnlyBleedAndNeverStopTheCharge) {
    StartCharge();
    ASSERT_TRUE(StepUntil([&] { return attack->AttackType() == Type::MOVE; }, 100));
    Steps(3);
    const engine::Vec2 v = ravager->Rg2D()->velocity();
    ravager->GetDame(10, nullptr);
    EXPECT_EQ(ravager->curHeart, ravager->OriginHeart() - 10);
    EXPECT_EQ(bossGetDames, 1);
    EXPECT_EQ(attack->AttackType(), Type::MOVE);
    EXPECT_EQ(ravager->Rg2D()->velocity().x, v.x);
}

TEST_F(RavagerTest, BodyKnocksTheHeroDownOnlyWhileChargingOrStrikingAndAlive) {
    // The hero stands inside the body trigger for a few steps in each phase.
    auto hurtIn = [&](auto reach) {
        EXPECT_TRUE(StepUntil(reach, 1500));
        const int before = HeroHeart();
        const engine::Vec3 p = ravager->transform()->position();
        PlaceHero({p.x, 0});
        Steps(2);
        const bool hurt = HeroHeart() < before;
        PlaceHero({-45, 0});
        // Past the hero's protection window before the next phase.
        Steps(100);
        return hurt;
    };
    StartCharge();
    EXPECT_FALSE(hurtIn([&] { return attack->AttackType() == Type::NONE; })) << "winding up";
    EXPECT_TRUE(hurtIn([&] { return attack->AttackType() == Type::MOVE; })) << "charging";
    EXPECT_FALSE(hurtIn([&] { return attack->AttackType() == Type::SHOCK; })) << "dazed";

    // Killed mid-charge: its phase stays MOVE, but a dying ravager hurts no one.
    StartCharge();
    ASSERT_TRUE(StepUntil([&] { return attack->AttackType() == Type::MOVE; }, 100));
    ravager->GetDame(ravager->curHeart, nullptr);
    ASSERT_EQ(ravager->CurStatus(), EnemyStatus::DIE);
    EXPECT_EQ(attack->AttackType(), Type::MOVE);
    EXPECT_FALSE(hurtIn([] { return true; })) << "dying";
}

}  // namespace
}  // namespace game
