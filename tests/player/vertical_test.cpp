// Jumps, wall jumps, the jump count and the fall of the authored hero.
#include <gtest/gtest.h>

#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

class VerticalTest : public HeroFixture {
  protected:
    // Lets the hero land and come to rest on whatever is below.
    void Land() {
        for (int i = 0; i < 200 && !(Touch() == PlayerTourch::GROUND && Status() == S::IDLE); ++i)
            Steps(1);
        ASSERT_EQ(Touch(), PlayerTourch::GROUND);
    }
};

TEST_F(VerticalTest, GroundJumpDrivesNineUnitsPerSecondForTenStepsThenGravityThree) {
    Tap("Jump");
    EXPECT_TRUE(vertical->JumpPending());
    const float y0 = Pos().y;
    Steps(1);
    EXPECT_FALSE(vertical->JumpPending());
    EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_I);
    EXPECT_EQ(Status(), S::JUMPBEFOR);  // the take-off shows; JUMP waits for its completion
    EXPECT_FLOAT_EQ(body->gravityScale(), 1);
    Steps(9);
    // Each step starts at 9 units/s and loses one step of gravity inside the step.
    const float perStep = (9 - 9.81f * 0.02f) * 0.02f;
    EXPECT_NEAR(Pos().y - y0, 10 * perStep, 0.002f);
    EXPECT_FLOAT_EQ(vertical->JumpInfo().TimeJump, 0);
    EXPECT_EQ(Status(), S::JUMP);
    Steps(1);
    EXPECT_FLOAT_EQ(body->gravityScale(), 3);
    EXPECT_NEAR(Vel().y, 9 - 9.81f * 0.02f - 3 * 9.81f * 0.02f, 1e-3f);
    // Rise and fall back down to the floor, then IDLE.
    for (int i = 0; i < 20 && Vel().y > 0; ++i)
        Steps(1);
    Steps(1);
    EXPECT_EQ(Status(), S::JUMPFALL);
    Land();
    EXPECT_NEAR(Vel().y, 0, 1e-3f);  // zeroed on the ground every step
}

TEST_F(VerticalTest, WallJumpPushIsMirroredByFacing) {
    struct Case {
        engine::Vec2 feet;
        bool faceLeft;
        float push;
    };
    // Facing the right wall: pushed left. Facing the left wall: pushed right.
    for (const Case c : {Case{{kWallFace - kHalfWidth - 0.01f, 6}, false, -9},
                         Case{{-14 + kHalfWidth + 0.01f, 6}, true, 9}}) {
        SCOPED_TRACE(c.push);
        if (c.faceLeft) FaceLeft();
        Place(c.feet);
        ASSERT_EQ(Touch(), PlayerTourch::WALL);
        Tap("Jump");
        Place(c.feet);
        const float x0 = Pos().x;
        Steps(1);
        // The horizontal mover wrote 0 (no input), then the push was added.
        EXPECT_FLOAT_EQ(Vel().x, c.push);
        EXPECT_EQ(vertical->JumpInfo().Force, (engine::Vec2{c.push, 9}));
        Steps(9);
        EXPECT_NEAR(Pos().x - x0, c.push * 0.2f, 0.01f);
        EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_I);
        Steps(1);
        EXPECT_FLOAT_EQ(Vel().x, 0);  // the drive is over: in the air the input rules again
    }
}

TEST_F(VerticalTest, OneAirJumpAfterAGroundJumpAndAThirdPressIsForgotten) {
    Tap("Jump");
    Steps(12);
    Tap("Jump");
    Steps(1);
    EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_II);
    EXPECT_FLOAT_EQ(Vel().y, 9 - 9.81f * 0.02f);
    Steps(12);
    ASSERT_EQ(Touch(), PlayerTourch::AIR);
    const float vy = Vel().y;
    Tap("Jump");
    Steps(1);
    EXPECT_LT(Vel().y, vy);  // the third press did not drive
    EXPECT_FALSE(vertical->JumpPending());
    EXPECT_FLOAT_EQ(vertical->JumpInfo().TimeJump, 0);
    Land();
    Steps(5);
    EXPECT_NEAR(Vel().y, 0, 1e-3f);                                   // nor did it wait for the landing
    EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_II);  // landing does not reset it
}

TEST_F(VerticalTest, WalkingOffALedgeAllowsAsManyAirJumpsAsTheLastJumpLeft) {
    struct Case {
        int jumpsBefore;  // 0: none since the hero was made; 1: a ground jump; 2: a double jump
        int airJumps;
    };
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.jumpsBefore);
        TearDown();
        world.Restart();
        SetUp();
        // Jumps done on the ledge, then the landing there.
        Place({-12, 4});
        Steps(2);
        for (int j = 0; j < c.jumpsBefore; ++j) {
            Tap("Jump");
            Steps(12);
        }
        Land();
        // Walk off the ledge's right end.
        Axis(1);
        for (int i = 0; i < 60 && Touch() != PlayerTourch::AIR; ++i)
            Steps(1);
        Axis(0);
        Steps(3);
        ASSERT_EQ(Touch(), PlayerTourch::AIR);
        int jumps = 0;
        for (int j = 0; j < 3 && Touch() == PlayerTourch::AIR; ++j) {
            Tap("Jump");
            Steps(1);
            if (vertical->JumpInfo().TimeJump > 0.15f) ++jumps;  // a fresh drive started
            Steps(11);
        }
        EXPECT_EQ(jumps, c.airJumps);
    }
}

TEST_F(VerticalTest, ADashCutsARisingJumpAndTheHeroFallsUnderHeavyGravity) {
    FaceLeft();  // the open side of the room
    Tap("Jump");
    Steps(3);
    ASSERT_GT(vertical->JumpInfo().TimeJump, 0);
    Tap("Dash");
    Steps(1);
    EXPECT_EQ(Status(), S::DASH);
    EXPECT_FLOAT_EQ(vertical->JumpInfo().TimeJump, 0);
    EXPECT_FLOAT_EQ(body->gravityScale(), 3);
    Steps(10);
    EXPECT_LT(Vel().y, 0);
    EXPECT_FLOAT_EQ(body->gravityScale(), 3);
    EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_I);  // the jump type survives
}

TEST_F(VerticalTest, ClingingToAWallIsClimbAndLeavingItIsAFall) {
    Place({kWallFace - kHalfWidth - 0.01f, 6});
    Axis(1);
    Steps(2);
    EXPECT_EQ(Touch(), PlayerTourch::WALL);
    EXPECT_EQ(Status(), S::CLIMB);
    Axis(-1);
    Steps(6);
    EXPECT_EQ(Touch(), PlayerTourch::AIR);
    EXPECT_EQ(Status(), S::JUMPFALL);
}

}  // namespace
}  // namespace game
