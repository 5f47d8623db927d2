/*
 * Turns input sampled once a frame into body velocity, facing and status requests once a physics
 * step. Update leaves its findings in xDirectionalInput, direction and MoveTurn; Move consumes
 * them in a fixed order: pending turn, velocity, status, timer. MoveTurn decides whether a step is
 * a dash or ordinary running. Init must have supplied the PlayerMovement before Move does
 * anything, since contact is read from it.
 */
#include "player/player_horizontal.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/skeleton_ghost.h"
#include "player/player.h"
#include "player/player_attack.h"
#include "player/player_movement.h"
#include "player/step_timer.h"

namespace game {

void PlayerHorizontal::Init(PlayerMovement* movement) {
    playerMovement = movement;
    MoveTurn = TurnMove(DirHorizontal::RIGHT, 0, TypeMove::NONE);
    direction = DirHorizontal::NONE;
    SetGhost(false);
}

DirHorizontal PlayerHorizontal::PlayerFace() const {
    if (!display) return DirHorizontal::RIGHT;
    // The exact comparison with 0 works because Flip writes only 0 or 180; any other turn of the
    // display, however slight, would read as LEFT.
    return display->localEulerAngles().y == 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT;
}

void PlayerHorizontal::Flip(DirHorizontal dir) {
    if (!display) return;
    if (dir == DirHorizontal::LEFT) display->SetLocalEulerAngles({0, 180, 0});
    if (dir == DirHorizontal::RIGHT) display->SetLocalEulerAngles({0, 0, 0});
}

void PlayerHorizontal::SetUpNoMove() {
    MoveTurn.Defaul();
    if (player) player->SetIdleCheckStatus(lstStatusIdle);
    SetGhost(false);
}

void PlayerHorizontal::Setup() {
    if (!rb2D) rb2D = GetComponent<engine::Rigidbody2D>();
    if (!display) display = transform();
    if (!playerAttack) playerAttack = GetComponent<PlayerAttack>();
}

bool PlayerHorizontal::Frozen() const {
    if (!player) return false;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    return s == EnumPlayerStatus::DIE || s == EnumPlayerStatus::WIN;
}

void PlayerHorizontal::SetGhost(bool on) {
    if (skeletonGhost) skeletonGhost->SetGhosting(on);
}

void PlayerHorizontal::Update() {
    // While frozen, neither the axis value nor the body's velocity is written, so both keep what
    // they last held.
    if (Frozen()) return;
    using engine::Input;
    // Keys, gamepad and touch reach these names through the bindings table.
    xDirectionalInput = Input::GetAxis("Horizontal");
    // The request waits in direction until Move clears it, so a press survives frames without a
    // physics step. With both buttons pressed in one frame, RIGHT wins because it is tested last.
    if (Input::GetButtonDown("MoveLeft")) direction = DirHorizontal::LEFT;
    if (Input::GetButtonDown("MoveRight")) direction = DirHorizontal::RIGHT;
    if (Input::GetButtonDown("Dash")) {
        const DirHorizontal face = PlayerFace();
        // Overrides a turn pressed in the same frame: a dash goes the way the hero already faces.
        // Pressing again during a dash restarts its full time.
        direction = face;
        SetGhost(true);
        MoveTurn.Set(face, timeDash, TypeMove::DASH);
        Flip(face);
    }
}

void PlayerHorizontal::Move() {
    if (Frozen() || !rb2D || !playerMovement) return;

    // Pending turn (not during a dash).
    if (direction != DirHorizontal::NONE) {
        if (MoveTurn.TypeMove == TypeMove::NORMAL || MoveTurn.TypeMove == TypeMove::NONE) {
            MoveTurn.Set(direction, PlayerMovement::TIME_DELAY_KEY, TypeMove::NORMAL);
            Flip(direction);
        }
        // Cleared even when a dash blocked the turn, so a turn pressed during a dash is dropped
        // and not carried out afterwards.
        direction = DirHorizontal::NONE;
    }

    // Velocity.
    const PlayerTourch touch = playerMovement->PlayerTourch();
    const engine::Vec2 v = rb2D->velocity();
    if (MoveTurn.TypeMove == TypeMove::DASH) {
        // Vertical velocity is zeroed at every dash step. With the default values a dash covers
        // about 36 * 0.2 = 7.2 units.
        rb2D->SetVelocity({speedDash * static_cast<float>(MoveTurn.Direc), 0});
    } else {
        float speed = speedAir;
        if (touch != PlayerTourch::AIR) {
            if (playerAttack && playerAttack->IsAttacking()) {
                rb2D->SetVelocity({xDirectionalInput * speedAttack, v.y});
                // Leaves before the status request and the timer, so RUN is not requested over an
                // attack and MoveTurn.Time stands still meanwhile.
                return;
            }
            // Pushing towards the faced wall leaves the velocity untouched and skips the status
            // request and timer as well.
            if (touch == PlayerTourch::WALL && xDirectionalInput * static_cast<float>(PlayerFace()) > 0)
                return;
            speed = speedGround;
        }
        rb2D->SetVelocity({xDirectionalInput * speed, v.y});
    }

    // Status request.
    if (player) {
        if (MoveTurn.TypeMove == TypeMove::DASH) {
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::DASH);
        } else if (xDirectionalInput == 0 || touch != PlayerTourch::GROUND) {
            player->SetIdleCheckStatus(lstStatusIdle);
        } else {
            // Facing follows the held axis here, which covers a direction still held after a dash,
            // when no new button press arrives.
            Flip(xDirectionalInput > 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT);
            player->SetPlayerStatusCheckRank(EnumPlayerStatus::RUN);
        }
    }

    // Move timer.
    if (MoveTurn.TypeMove != TypeMove::NONE && MoveTurn.Time >= 0) {
        MoveTurn.Time -= engine::Time::fixedDeltaTime();
        // The tolerance keeps a tiny rounding remainder from costing one more step. The velocity
        // was already written above, so the expiring step still moves at dash speed.
        if (MoveTurn.Time <= kTimerEpsilon) {
            if (MoveTurn.TypeMove == TypeMove::DASH) {
                if (player) player->SetIdleCheckStatus(lstStatusIdle);
                SetGhost(false);
            }
            MoveTurn.TypeMove = TypeMove::NORMAL;
        }
    }
}

}  // namespace game
