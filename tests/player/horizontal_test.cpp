// Running, facing, dashing and contact sensing of the authored hero.
#include <gtest/gtest.h>

#include "platform/render/render_device.h"
#include "platform/skeleton/skeleton_ghost.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

class HorizontalTest : public HeroFixture {
  protected:
    // A device to hold the skeleton's textures, so that the trail has poses to copy.
    void SetUp() override {
        engine::RenderDevice::SetCurrent(device.get());
        HeroFixture::SetUp();
    }
    void TearDown() override {
        HeroFixture::TearDown();
        engine::RenderDevice::SetCurrent(nullptr);
    }

    std::unique_ptr<engine::RenderDevice> device = engine::CreateNullDevice();
};

TEST_F(HorizontalTest, RunsAtGroundSpeedAndFacesTheInput) {
    struct Case {
        float axis;
        float vx;
        DirHorizontal face;
    };
    for (const Case c : {Case{1, 9, DirHorizontal::RIGHT}, Case{-1, -9, DirHorizontal::LEFT},
                         Case{0.5f, 4.5f, DirHorizontal::RIGHT}, Case{0, 0, DirHorizontal::RIGHT}}) {
        SCOPED_TRACE(c.axis);
        Place({0, 0});
        horizontal->Flip(DirHorizontal::RIGHT);
        Axis(c.axis);
        Steps(4);
        EXPECT_FLOAT_EQ(Vel().x, c.vx);
        EXPECT_EQ(Touch(), PlayerTourch::GROUND);
        EXPECT_EQ(Status(), c.axis == 0 ? S::IDLE : S::RUN);
        EXPECT_EQ(horizontal->PlayerFace(), c.face);
    }
}

TEST_F(HorizontalTest, AirSpeedIsSlowerAndTheStickDoesNotTurnTheHeroInTheAir) {
    Place({0, 8});
    Axis(-1);
    Steps(3);
    EXPECT_EQ(Touch(), PlayerTourch::AIR);
    EXPECT_FLOAT_EQ(Vel().x, -6);
    EXPECT_EQ(Status(), S::JUMPFALL);
    EXPECT_EQ(horizontal->PlayerFace(), DirHorizontal::RIGHT);
    // The turn buttons do turn it.
    Tap("MoveLeft");
    Steps(1);
    EXPECT_EQ(horizontal->PlayerFace(), DirHorizontal::LEFT);
}

TEST_F(HorizontalTest, AttackingOnTheGroundCreepsAndRequestsNoRun) {
    Axis(1);
    Steps(3);
    ASSERT_EQ(Status(), S::RUN);
    Tap("Attack");
    ASSERT_EQ(Status(), S::ATTACK1);
    Steps(2);
    EXPECT_FLOAT_EQ(Vel().x, 3);
    EXPECT_EQ(Status(), S::ATTACK1);
}

TEST_F(HorizontalTest, DashCoversAboutSevenUnitsFlatOnTheGroundAndInTheAir) {
    for (const engine::Vec2 start : {engine::Vec2{-8, 0}, engine::Vec2{-8, 6}}) {
        SCOPED_TRACE(start.y);
        Place(start);
        horizontal->Flip(DirHorizontal::RIGHT);
        Tap("Dash");  // seen in this frame's Update, after its physics step
        const engine::Vec2 before = Pos();
        Steps(1);
        EXPECT_FLOAT_EQ(Vel().x, 36);
        EXPECT_EQ(Status(), S::DASH);
        EXPECT_TRUE(horizontal->skeletonGhost->ghosting());
        Steps(4);
        EXPECT_GE(horizontal->skeletonGhost->ghostCount(), 2);  // the after-image trail
        Steps(5);
        const engine::Vec2 after = Pos();
        EXPECT_NEAR(after.x - before.x, 7.2f, 0.01f);
        // Gravity acts within each step only: the dash sags by about a tenth of a unit at most.
        EXPECT_NEAR(after.y, before.y, 0.13f);
        EXPECT_FALSE(horizontal->skeletonGhost->ghosting());
        EXPECT_NE(Status(), S::DASH);
        EXPECT_EQ(horizontal->MoveTurn.TypeMove, TypeMove::NORMAL);
    }
}

TEST_F(HorizontalTest, ASecondDashRestartsTheFullTime) {
    Place({-10, 0});
    Tap("Dash");
    Steps(4);  // five dash steps so far
    Tap("Dash");
    const float x = Pos().x;
    Steps(10);  // the second press restarts 0.2 s: ten more steps at dash speed
    EXPECT_NEAR(Pos().x - x, 36 * 0.2f, 0.01f);
    EXPECT_EQ(horizontal->MoveTurn.TypeMove, TypeMove::NORMAL);
}

TEST_F(HorizontalTest, DashDuringAStunMovesButTheStunKeepsShowing) {
    player->GetDameStun(10, nullptr, true);
    ASSERT_EQ(Status(), S::STUN);
    Tap("Dash");
    Steps(1);
    EXPECT_FLOAT_EQ(Vel().x, 36);
    EXPECT_EQ(Status(), S::STUN);
}

TEST_F(HorizontalTest, ContactSensingGroundBeatsWall) {
    struct Case {
        engine::Vec2 feet;
        PlayerTourch touch;
    };
    // Against the wall on the floor (both boxes touch), against the wall in the air, in the
    // open air, standing on the ledge's corner with the ledge wall in front (facing left).
    for (const Case c : {Case{{kWallFace - kHalfWidth - 0.01f, 0}, PlayerTourch::GROUND},
                         Case{{kWallFace - kHalfWidth - 0.01f, 5}, PlayerTourch::WALL},
                         Case{{0, 5}, PlayerTourch::AIR}, Case{{-10.1f, 4}, PlayerTourch::GROUND}}) {
        SCOPED_TRACE(c.feet.x);
        Place(c.feet);
        EXPECT_EQ(Touch(), c.touch);
    }
    FaceLeft();
    Place({-14 + kHalfWidth + 0.01f, 4.0f});
    EXPECT_EQ(Touch(), PlayerTourch::GROUND);
    Place({-14 + kHalfWidth + 0.01f, 6.0f});
    EXPECT_EQ(Touch(), PlayerTourch::WALL);
}

TEST_F(HorizontalTest, HoldingIntoAWallWritesNothingAndRequestsNothing) {
    Place({kWallFace - kHalfWidth - 0.01f, 5});
    Axis(1);
    Steps(1);
    ASSERT_EQ(Touch(), PlayerTourch::WALL);
    Force(S::RUN);
    body->SetVelocity({0.5f, -2});
    horizontal->Move();
    EXPECT_FLOAT_EQ(Vel().x, 0.5f);
    EXPECT_FLOAT_EQ(Vel().y, -2);
    EXPECT_EQ(Status(), S::RUN);  // no IDLE request either
    // Pulling away from the wall moves at ground speed.
    Axis(-1);
    Steps(1);
    Place({kWallFace - kHalfWidth - 0.01f, 5});
    horizontal->Move();
    EXPECT_FLOAT_EQ(Vel().x, -9);
}

}  // namespace
}  // namespace game
