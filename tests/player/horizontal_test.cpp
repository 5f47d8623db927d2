// Running, facing, dashing and contact sensing of the authored hero.
#include <gtest/gtest.h>

#include <functional>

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

TEST_F(HorizontalTest, AirSpeedIsSlower) {
    Place({0, 8});
    Axis(-1);
    Steps(3);
    EXPECT_EQ(Touch(), PlayerTourch::AIR);
    EXPECT_FLOAT_EQ(Vel().x, -6);
    EXPECT_EQ(Status(), S::JUMPFALL);
}

// Every source of the run axis sends the turn press when it leaves its dead zone, so in the air
// the hero turns, its dash goes the way it now faces, and pushing into a wall clings to it.
TEST_F(HorizontalTest, EverySourceOfTheAxisTurnsTheHeroInTheAir) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::Input;
    using engine::KeyCode;
    struct Source {
        const char* label;
        std::function<void(float)> push;  // -1 left, 1 right, 0 let go
    };
    const auto keys = [](KeyCode left, KeyCode right) {
        return [left, right](float d) {
            Input::QueueKey(left, d < 0);
            Input::QueueKey(right, d > 0);
        };
    };
    const auto pad = [](float d) {
        Input::QueueGamepadButton(GamepadButton::DpadLeft, d < 0);
        Input::QueueGamepadButton(GamepadButton::DpadRight, d > 0);
    };
    const Source sources[] = {
        {"A and D", keys(KeyCode::A, KeyCode::D)},
        {"arrows", keys(KeyCode::Left, KeyCode::Right)},
        {"stick", [](float d) { Input::QueueGamepadAxis(GamepadAxis::LeftX, 0.6f * d); }},
        {"d-pad", pad},
        {"touch",
         [](float d) {
             Input::SetVirtualButton("MoveLeft", d < 0);
             Input::SetVirtualButton("MoveRight", d > 0);
             Input::SetVirtualAxis("Horizontal", d);
         }},
    };
    Input::SetGamepadConnected(true);
    for (const Source& src : sources) {
        SCOPED_TRACE(src.label);
        // In mid-air, facing right, a push left turns the hero; a dash then goes left.
        Place({0, 8});
        horizontal->Flip(DirHorizontal::RIGHT);
        src.push(-1);
        Steps(2);
        EXPECT_EQ(Touch(), PlayerTourch::AIR);
        EXPECT_EQ(horizontal->PlayerFace(), DirHorizontal::LEFT);
        Tap("Dash");
        Steps(1);
        EXPECT_FLOAT_EQ(Vel().x, -36);
        Steps(12);
        // Beside the wall on the right, still facing left: a push right turns into it and clings.
        Place({kWallFace - kHalfWidth - 0.01f, 5});
        ASSERT_EQ(horizontal->PlayerFace(), DirHorizontal::LEFT);
        src.push(0);
        Steps(1);
        src.push(1);
        Steps(3);
        EXPECT_EQ(horizontal->PlayerFace(), DirHorizontal::RIGHT);
        EXPECT_EQ(Touch(), PlayerTourch::WALL);
        EXPECT_EQ(Status(), S::CLIMB);
        src.push(0);
        Steps(1);
    }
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

// A body resting with only 0.024 of its width on a step's top stands on it, from either side,
// and its next jump is a ground jump even when no air jump is left.
TEST_F(HorizontalTest, StandsOnALedgeLipFromBothSidesAndJumpsFromTheGround) {
    constexpr float kOver = 0.024f;
    struct Case {
        const char* label;
        engine::Vec2 feet;
    };
    for (const Case c : {Case{"hanging off the right end", {-10 + kHalfWidth - kOver, 4}},
                         Case{"hanging off the left end", {-15 - kHalfWidth + kOver, 12}}}) {
        SCOPED_TRACE(c.label);
        Place({0, 0});
        Steps(2);
        Tap("Jump");
        Steps(12);
        Tap("Jump");
        Steps(2);
        ASSERT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_II);
        Place(c.feet);
        Steps(60);
        EXPECT_EQ(Touch(), PlayerTourch::GROUND);
        EXPECT_EQ(Status(), S::IDLE);
        EXPECT_NEAR(Pos().x, c.feet.x, 1e-4f);
        Tap("Jump");
        Steps(1);
        EXPECT_EQ(vertical->JumpInfo().TypeJump, EnumJumpType::JUMP_I);
        EXPECT_FLOAT_EQ(Vel().y, 9 - 9.81f * 0.02f);  // driven (less the step's own gravity)
        Steps(30);
    }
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
    // Pulling away from the wall while still facing it moves at ground speed (the pull's own
    // turn is let through first, then undone).
    Axis(-1);
    Steps(2);
    horizontal->Flip(DirHorizontal::RIGHT);
    Place({kWallFace - kHalfWidth - 0.01f, 5});
    ASSERT_EQ(Touch(), PlayerTourch::WALL);
    horizontal->Move();
    EXPECT_FLOAT_EQ(Vel().x, -9);
}

}  // namespace
}  // namespace game
