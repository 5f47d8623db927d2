/*
 * Turns a latched jump press into a timed drive of the body, working between the frame update and
 * the physics step. Update only sets doJump; PhysicsStep consumes it, sets velocity and gravity,
 * requests a status from the resulting velocity and last runs the timer down. The jump type kept
 * in turnJump decides whether a press in the air is accepted. Once the hero is dead or has won,
 * both stop.
 */
#include "player/player_vertical.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"
#include "player/player_horizontal.h"
#include "player/player_movement.h"
#include "player/step_timer.h"

namespace game {

void PlayerVertical::Init(PlayerMovement* movement) {
    playerMovement = movement;
}

void PlayerVertical::SetUpNoVertical() {
    turnJump.Defaul();
    if (player) player->SetIdleCheckStatus(lstStatusIdle);
}

bool PlayerVertical::Frozen() const {
    if (!player) return false;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    return s == EnumPlayerStatus::DIE || s == EnumPlayerStatus::WIN;
}

void PlayerVertical::Update() {
    if (Frozen()) return;
    if (engine::Input::GetButtonDown("Jump")) doJump = true;
}

void PlayerVertical::PhysicsStep() {
    if (Frozen() || !playerMovement || !playerMovement->Rb2D()) return;
    engine::Rigidbody2D* rb = playerMovement->Rb2D();
    const PlayerTourch touch = playerMovement->PlayerTourch();

    // Start of a jump; a refused press is forgotten.
    if (doJump) {
        // In the air NONE gives JUMP_I, JUMP_I gives JUMP_II, and JUMP_II refuses the press.
        bool started = true;
        if (touch == PlayerTourch::GROUND) {
            turnJump.Set(EnumJumpType::JUMP_I, jumpForceGround, timeForOneJump);
        } else if (touch == PlayerTourch::WALL) {
            engine::Vec2 force = jumpForceWall;
            const PlayerHorizontal* hor = playerMovement->PlayerHor();
            // The wall is on the side faced, so facing right turns a push of {9, 9} into {-9, 9}.
            if (hor && hor->PlayerFace() == DirHorizontal::RIGHT) force.x = -force.x;
            turnJump.Set(EnumJumpType::JUMP_I, force, timeForOneJump);
        } else if (turnJump.TypeJump == EnumJumpType::JUMP_I) {
            turnJump.Set(EnumJumpType::JUMP_II, jumpForceGround, timeForOneJump);
        } else if (turnJump.TypeJump == EnumJumpType::NONE) {
            turnJump.Set(EnumJumpType::JUMP_I, jumpForceGround, timeForOneJump);
        } else {
            started = false;
        }
        if (started && player) {
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::JUMPBEFOR, [this] {
                if (player) player->SetAnimCheckStatus(EnumPlayerStatus::JUMP, lstStatusIdle);
            });
        }
        doJump = false;
    }

    // Drive or fall.
    const bool driving = turnJump.TimeJump > kTimerEpsilon;
    engine::Vec2 v = rb->velocity();
    if (driving) {
        rb->SetGravityScale(gravityScaleJump);
        // Force.x is added on every driven step, so the horizontal mover must rewrite v.x
        // beforehand or the push would pile up.
        rb->SetVelocity({v.x + turnJump.Force.x, turnJump.Force.y});
    } else {
        rb->SetGravityScale(gravityScaleFall);
        if (touch == PlayerTourch::GROUND) rb->SetVelocity({v.x, 0});
    }

    // Status request from the vertical velocity.
    if (player) {
        // Read again because the drive or the landing above may have just changed it.
        v = rb->velocity();
        if (v.y > 0) {
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::JUMP);
        } else if (touch == PlayerTourch::AIR) {
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::JUMPFALL);
        } else if (touch == PlayerTourch::WALL) {
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::CLIMB);
        } else {
            player->SetIdleCheckStatus(lstStatusIdle);
        }
    }

    // Drive timer.
    if (driving) {
        // Counted after driving, so the starting step is included: 0.2 s at 0.02 s a step drives
        // ten steps.
        turnJump.TimeJump -= engine::Time::fixedDeltaTime();
        if (turnJump.TimeJump <= kTimerEpsilon) turnJump.TimeJump = 0;
    }
}

}  // namespace game
