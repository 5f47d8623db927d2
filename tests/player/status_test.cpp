// The hero's rank rules, hits, protection, healing, weapon bonus, death and the freeze.
#include <gtest/gtest.h>

#include "data/weapon_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/event_listener.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

// Adds a counter of PlayerChange events to the hero fixture, so tests can check that a change of
// state is announced once and an ignored hit not at all.
class StatusTest : public HeroFixture, public EventListener {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Listening starts after the fixture has set the hero up, so events from that setup are
        // not counted.
        EventDispatcher::AddListener(this, &StatusTest::OnPlayerChange);
    }
    void TearDown() override {
        // The listener goes first, so nothing sent during the fixture's teardown reaches this
        // object.
        EventDispatcher::RemoveListener(this, &StatusTest::OnPlayerChange);
        HeroFixture::TearDown();
    }
    void OnPlayerChange(const EventKey::PlayerChange&) { ++changes; }

    int changes = 0;
};

TEST_F(StatusTest, RankRulesOfTheAuthoredTable) {
    struct Case {
        S current;
        S requested;
        bool accepted;
    };
    const Case cases[] = {
        {S::RUN, S::RUN, false},             // the same status is refused
        {S::JUMPFALL, S::CLIMB, true},       // an equal rank is accepted
        {S::CLIMB, S::JUMPFALL, true},       //
        {S::ATTACK1, S::ATTACK2, true},      // each hit follows the last
        {S::ATTACK2, S::ATTACK3, true},      //
        {S::JUMPBEFOR, S::JUMP, false},      // the take-off shows whole
        {S::JUMPBEFOR, S::JUMPFALL, false},  //
        {S::JUMPBEFOR, S::RUN, false},       //
        {S::ATTACK1, S::RUN, false},         // movement never replaces an attack, hit or stun
        {S::ATTACK2, S::JUMPBEFOR, false},   //
        {S::GETDAME, S::JUMPFALL, false},    //
        {S::STUN, S::RUN, false},            //
        {S::STUN, S::DASH, false},           //
        {S::ATTACK3, S::DASH, true},         // a dash cuts an attack
        {S::RUN, S::WIN, true},              // the exit door wins over everything alive
        {S::DASH, S::WIN, true},             //
        {S::STUN, S::WIN, true},             //
        {S::ATTACK1, S::WIN, true},          //
        {S::DIE, S::WIN, false},             // but not over death
        {S::IDLE, S::NONE, false},           // no table entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.current)) + " <- " + std::string(EnumName(c.requested)));
        // Force skips the rank check, so every row starts from its current status whatever the row
        // before left behind.
        Force(c.current);
        bool ran = false;
        // The request takes effect at once: the next check reads the new status without a step in
        // between.
        EXPECT_EQ(player->SetPlayerStatusCheckRank(c.requested, [&ran] { ran = true; }), c.accepted);
        EXPECT_EQ(Status(), c.accepted ? c.requested : c.current);
        if (!c.accepted) {
            EXPECT_FALSE(ran);  // a refused request's callback never runs
        }
    }
}

TEST_F(StatusTest, PlainHitHurtsShowsTheReactionAndReturnsToIdle) {
    player->GetDame(30, nullptr);
    EXPECT_EQ(player->curHeart, 120);
    EXPECT_EQ(Status(), S::GETDAME);
    EXPECT_EQ(changes, 1);
    // Twenty steps of 0.02 s make 0.4 s.
    Steps(20);  // the hit animation completes
    EXPECT_EQ(Status(), S::IDLE);
}

TEST_F(StatusTest, StunningHitProtectsForTimeProtectButPlainHitsStillHurt) {
    player->GetDameStun(20, nullptr, true);
    EXPECT_EQ(player->curHeart, 130);
    EXPECT_EQ(Status(), S::STUN);
    EXPECT_TRUE(player->IsProtect());
    EXPECT_EQ(changes, 1);
    Steps(5);  // 0.1 s later: ignored, no event
    player->GetDameStun(20, nullptr, true);
    EXPECT_EQ(player->curHeart, 130);
    EXPECT_EQ(changes, 1);
    player->GetDame(10, nullptr);  // protection does not shield from plain hits
    EXPECT_EQ(player->curHeart, 120);
    EXPECT_EQ(changes, 2);
    Steps(50);  // one second after the stun
    EXPECT_FALSE(player->IsProtect());
    player->GetDameStun(20, nullptr, false);  // not a fall: the plain reaction
    EXPECT_EQ(player->curHeart, 100);
    EXPECT_EQ(Status(), S::GETDAME);
}

// Healing adds a share of the full 150 heart, not of what is left. 0.3 of it is 45, so 140 stops
// at 150; 0.15 is 22.5 and turns 100 into 122; 0.25 is 37.5 and turns 50 into 88.
TEST_F(StatusTest, HealingIsCappedAtTheFullHeart) {
    struct Case {
        int heart;
        float percent;
        int healed;
    };
    for (const Case c :
         {Case{140, 0.3f, 150}, Case{100, 0.15f, 122}, Case{50, 0.25f, 88}, Case{150, 0.5f, 150}}) {
        SCOPED_TRACE(c.heart);
        player->curHeart = c.heart;
        player->Healing(c.percent);
        EXPECT_EQ(player->curHeart, c.healed);
    }
    // Four calls give four events, so healing a hero who is already full is announced too.
    EXPECT_EQ(changes, 4);
}

// The weapon's 10 is a percentage of the base damage, and the bonus is rounded before it is added.
// Base 25 gives 2.5, rounded to 2, hence 27; base 35 gives 3.5, rounded to 4, hence 39. Rounding
// the sum instead would give 28 and 38.
TEST_F(StatusTest, WeaponBonusRoundsHalvesToEven) {
    WeaponData::Fields f;
    f.id = WeaponID::SWORD_NORMAL;
    f.type = TypeWeapon::SORT;
    f.dame = 10;
    f.nameSkin = "weapon_sword_normal";
    const WeaponData sword(f);
    struct Case {
        int base;
        int dame;
    };
    EXPECT_EQ(player->Dame(), 20);  // bare hands
    player->SetWeapon(&sword);
    EXPECT_EQ(changes, 1);
    for (const Case c : {Case{25, 27}, Case{35, 39}, Case{20, 22}, Case{15, 17}}) {
        player->curDame = c.base;
        EXPECT_EQ(player->Dame(), c.dame) << c.base;
    }
    // curDame was left at 15 by the last case, so the 20 below also shows that the base damage is
    // restored.
    player->SetUpPlayer();  // every life starts bare-handed
    EXPECT_EQ(player->Weapon, nullptr);
    EXPECT_EQ(player->Dame(), 20);
}

// The first hit takes 150 from 150 and sends the only event. Both later hits find the hero dead
// and change nothing, and the die handler waits for the animation, so deaths is still 0 before the
// steps run.
TEST_F(StatusTest, AHitOfExactlyTheRemainingHeartKillsOnceAndTheDeathRouteRunsAfterTheAnimation) {
    player->GetDame(150, nullptr);
    EXPECT_EQ(player->curHeart, 0);
    EXPECT_EQ(Status(), S::DIE);
    player->GetDame(10, nullptr);
    player->GetDameStun(10, nullptr, true);
    EXPECT_EQ(player->curHeart, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deaths, 0);
    Steps(60);  // the death animation completes
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(revives, 0);
}

// The kind of the killing hit picks the handler: a plain hit ends in the die handler, a stunning
// one in the revive handler, even with the last argument false.
TEST_F(StatusTest, DyingFromAStunningHitGoesStraightToTheReviveRoute) {
    player->GetDameStun(150, nullptr, false);
    EXPECT_EQ(Status(), S::DIE);
    Steps(60);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(StatusTest, WithoutAnInstalledRouteTheHeroIsSetUpAgain) {
    PlayerDeathRoute::SetDieHandler(nullptr);
    // The hit is larger than the 150 heart left, so it kills as well; 150 afterwards can only come
    // from a new setup.
    player->GetDame(200, nullptr);
    Steps(60);
    EXPECT_EQ(Status(), S::IDLE);
    EXPECT_EQ(player->curHeart, 150);
}

TEST_F(StatusTest, DieAndWinFreezeInputAndMovement) {
    for (const S frozen : {S::WIN, S::DIE}) {
        SCOPED_TRACE(EnumName(frozen));
        Place({0, 0});
        // The setup clears the WIN of the first round, so the second starts from a living hero.
        player->SetUpPlayer();
        Force(frozen);
        const float x = Pos().x;
        Axis(1);
        Tap("Jump");
        Tap("Dash");
        Tap("Attack");
        Steps(10);
        EXPECT_EQ(Status(), frozen);
        EXPECT_FLOAT_EQ(Pos().x, x);
        // The presses must not be stored either, or a jump or dash could start once the freeze
        // ends.
        EXPECT_FALSE(vertical->JumpPending());
        EXPECT_EQ(horizontal->MoveTurn.TypeMove, TypeMove::NONE);
        // The virtual axis keeps its value until it is set again, so it is let go before the next
        // round.
        Axis(0);
    }
}

TEST_F(StatusTest, AStunningHitLandsEvenDuringWin) {
    Force(S::WIN);
    // WIN shuts out the plain hit, so the heart stays at 150; only the stunning hit below takes
    // its 10.
    player->GetDame(10, nullptr);
    EXPECT_EQ(player->curHeart, 150);
    player->GetDameStun(10, nullptr, true);
    EXPECT_EQ(player->curHeart, 140);
    EXPECT_EQ(Status(), S::STUN);
}

TEST_F(StatusTest, ThreeQuickAttackPressesMakeACombo) {
    std::vector<S> seen;
    Tap("Attack");
    for (int i = 0; i < 80; ++i) {
        // Tap runs a step of its own, so the three presses fall on steps 1, 4 and 7, 0.06 s apart.
        if (i == 2 || i == 4) Tap("Attack");
        // Only changes are recorded, so the list holds the order of the statuses and not how long
        // each one lasted.
        if (seen.empty() || seen.back() != Status()) seen.push_back(Status());
        Steps(1);
    }
    EXPECT_EQ(seen, (std::vector<S>{S::ATTACK1, S::ATTACK2, S::ATTACK3, S::IDLE}));
}

}  // namespace
}  // namespace game
