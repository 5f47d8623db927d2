/*
 * Tests a boss that charges from wall to wall behind a stream of fire and stands dazed at each
 * wall. SetUp builds the hall and the boss; the tests then step the simulation and read attack
 * status, velocity, animation name and the hero's heart. Tests that need a charge begin with
 * StartCharge, which uses the hero as bait and then takes it away. The dragon, attack and fire
 * pointers describe one boss, so a test that swaps the boss must change them together.
 */
#include <string>
#include <vector>

#include "content/boss2_templates.h"
#include "enemies/bosses/dragon.h"
#include "enemies/bosses/dragon_attack.h"
#include "enemies/bosses/dragon_fire.h"
#include "enemies/enemy_anim.h"
#include "platform/physics/collider2d.h"
#include "platform/render/particle_hit.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

using Status = DragonAttack::Status;

// The authored dragon at the middle of a hall walled at -12 and +12, facing right.
class DragonTest : public BossFixture {
  protected:
    void SetUp() override {
        // The templates go in first because Find's result is dereferenced below, and the base
        // SetUp must have run before the map is used as parent.
        content::RegisterBoss2Templates();
        BossFixture::SetUp();
        Solid({-13, 0}, {-12, 6});
        Solid({12, 0}, {13, 6});
        engine::BuildObjects([this] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Dragon"), map->transform());
            go->transform()->SetPosition({0, 0, 0});
            dragon = go->GetComponent<Dragon>();
        });
        attack = dragon->Attack();
        fire = attack->particleFire;
        Steps(1);
    }

    // Reads track 0 and gives an empty string when nothing plays there, so a comparison fails
    // instead of dereferencing null.
    std::string Animation() const {
        const engine::TrackEntry* e = dragon->enemyAnim->Anim()->state().GetCurrent(0);
        return e ? e->animation().name : "";
    }
    float Vx() const { return dragon->Rg2D()->velocity().x; }

    // Starts the endless charge at the hero ahead, then sends the hero out of every sensor.
    void StartCharge() {
        PlaceHero({8, 0});
        OpenArea();
        ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == Status::ATTACK; }, 50));
        // x = -40 lies beyond the left wall at -12, so neither the body nor the fire meets the
        // hero during the phases that follow.
        PlaceHero({-40, 0});
    }

    // A collider of the hero's (its colliders sit on children of the hero).
    engine::GameObject* HeroPart() const {
        // Skips colliders on the hero's own object and takes the first one found on a child; null
        // when there is none.
        for (engine::Collider2D* c : hero->GetComponentsInChildren<engine::Collider2D>())
            if (c->gameObject() != hero) return c->gameObject();
        return nullptr;
    }

    Dragon* dragon = nullptr;
    DragonAttack* attack = nullptr;
    DragonFire* fire = nullptr;
};

TEST_F(DragonTest, ChargesFromWallToWallDazedAtEach) {
    EXPECT_FALSE(fire->IsOn());
    StartCharge();
    // Phases in order, each with its facing and, for a charge, its speed along it.
    struct Phase {
        Status status;
        DirHorizontal face;
    };
    // The turn comes with the daze, not after it: the stun at the right wall already faces LEFT,
    // the way the next charge goes.
    const Phase phases[] = {{Status::ATTACK, DirHorizontal::RIGHT},
                            {Status::STUN, DirHorizontal::LEFT},
                            {Status::ATTACK, DirHorizontal::LEFT},
                            {Status::STUN, DirHorizontal::RIGHT},
                            {Status::ATTACK, DirHorizontal::RIGHT}};
    for (const Phase& p : phases) {
        // The first phase holds at once, since StartCharge waited for it. After a daze the loop
        // below has already run until the status changed, so the next charge is seen from its
        // start.
        ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == p.status; }, 600));
        EXPECT_EQ(dragon->dirFace(), p.face);
        EXPECT_EQ(dragon->CurStatus(), EnemyStatus::ATTACK);
        if (p.status == Status::ATTACK) {
            Steps(2);
            EXPECT_NEAR(Vx(), attack->speedMove * static_cast<float>(p.face), 1e-3);
            EXPECT_TRUE(fire->IsOn());
            EXPECT_EQ(Animation(), "charge");
            continue;
        }
        // At the wall: stopped, fire out, dazed for timeStun seconds.
        const float x = dragon->transform()->position().x;
        // The position is the body's centre, which stops short of the wall at 12; the bound leaves
        // up to 3.5 units for its reach.
        EXPECT_GT(std::abs(x), 8.5f);
        EXPECT_NEAR(Vx(), 0, 1e-3);
        EXPECT_FALSE(fire->IsOn());
        EXPECT_EQ(Animation(), "dazed");
        int steps = 0;
        // The cap of 1000 steps (20 s) turns a daze that never ends into a failed time check
        // instead of a hang.
        while (attack->CurAttackStatus == Status::STUN && steps < 1000) {
            Steps(1);
            ++steps;
        }
        EXPECT_NEAR(static_cast<float>(steps) * 0.02f, attack->timeStun, 0.05f);
    }
}

TEST_F(DragonTest, FireBurnsAFifthOfTheHerosFullHeart) {
    struct Case {
        int32_t full;
        int32_t burn;
    };
    Player* player = manager->GetPlayer();
    engine::GameObject* part = HeroPart();
    ASSERT_NE(part, nullptr);
    PlaceHero({-8, 0});
    // Two full hearts show that the damage is a share and not a constant: 150 / 5 = 30 and 165 / 5
    // = 33.
    for (const Case c : {Case{150, 30}, Case{165, 33}}) {
        player->SetOriginHeart(c.full);
        player->curHeart = c.full;
        Steps(100);  // past any protection
        engine::ParticleHit hit;
        hit.object = part;
        // The hit is built by hand, so the result does not depend on where particles fly.
        fire->Burn(hit);
        EXPECT_EQ(player->curHeart, c.full - c.burn) << c.full;
        EXPECT_EQ(fire->dame, c.burn);
    }
    // Anything else the fire touches is left alone.
    const int32_t heart = player->curHeart;
    engine::ParticleHit wall;
    wall.object = dragon->gameObject();
    fire->Burn(wall);
    EXPECT_EQ(player->curHeart, heart);
}

TEST_F(DragonTest, TheStreamReachesTheHeroAhead) {
    Player* player = manager->GetPlayer();
    PlaceHero({6, 0});
    OpenArea();
    // Taken after OpenArea has run its 101 steps, so only heart lost from here on counts.
    const int32_t full = player->curHeart;
    ASSERT_TRUE(StepUntil([&] { return player->curHeart < full; }, 100));
    // The wait ends at the first step that shows a loss, so this is the first burn: 30, a fifth of
    // 150.
    EXPECT_EQ(full - player->curHeart, 30);
}

TEST_F(DragonTest, StaggeredOnlyWhenNotCharging) {
    StartCharge();
    Steps(5);
    const int32_t heart = dragon->curHeart;
    dragon->GetDame(7, nullptr);
    EXPECT_EQ(dragon->curHeart, heart - 7);
    EXPECT_EQ(bossGetDames, 1);
    EXPECT_EQ(Animation(), "charge");
    Steps(2);
    EXPECT_NEAR(Vx(), attack->speedMove, 1e-3);
    // The same hit is repeated in the daze, where the hurt animation may replace the current one.
    ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == Status::STUN; }, 300));
    dragon->GetDame(7, nullptr);
    EXPECT_EQ(Animation(), "hurt");
    EXPECT_EQ(bossGetDames, 2);
}

TEST_F(DragonTest, DeathPutsTheFireOutAndCancelsTheDaze) {
    struct Case {
        Status killedIn;
    };
    for (const Case c : {Case{Status::ATTACK}, Case{Status::STUN}}) {
        SCOPED_TRACE(static_cast<int>(c.killedIn));
        Dragon* d = nullptr;
        // Each case kills its boss, so each gets a fresh one, and the fixture's pointers are moved
        // to it for StartCharge to watch.
        engine::BuildObjects([&] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Dragon"), map->transform());
            go->transform()->SetPosition({0, 0, 0});
            d = go->GetComponent<Dragon>();
        });
        // Switches off the previous boss, which on the first pass is the living one from SetUp, so
        // that only the new one fights.
        dragon->gameObject()->SetActive(false);
        dragon = d;
        attack = d->Attack();
        fire = attack->particleFire;
        // Reset for each case, because the count is expected to be exactly 1 at the end.
        enemyDies = 0;
        StartCharge();
        ASSERT_TRUE(StepUntil([&] { return attack->CurAttackStatus == c.killedIn; }, 300));
        Steps(10);
        // Particles must exist before the kill, or the zero count after it would prove nothing. In
        // the daze the fire is already out, so this is asked only of the charge.
        if (c.killedIn == Status::ATTACK) {
            ASSERT_GT(fire->render->particleCount(), 0);
        }
        // A hit worth all the remaining heart kills at once, and the fire is checked before any
        // further step, so death itself must clear the live particles.
        dragon->GetDame(dragon->curHeart, nullptr);
        EXPECT_FALSE(fire->IsOn());
        EXPECT_EQ(fire->render->particleCount(), 0);
        // The status stays as it was at death, so it is compared with this value and not with a
        // fixed one.
        const Status at = attack->CurAttackStatus;
        const float x = dragon->transform()->position().x;
        Steps(300);
        // No charge resumes after the daze would have ended, and the death runs to its end.
        EXPECT_EQ(attack->CurAttackStatus, at);
        EXPECT_NEAR(dragon->transform()->position().x, x, 0.3f);
        EXPECT_FALSE(fire->IsOn());
        EXPECT_FALSE(dragon->gameObject()->activeSelf());
        EXPECT_EQ(enemyDies, 1);
    }
}

}  // namespace
}  // namespace game
