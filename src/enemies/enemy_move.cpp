/*
 * Sets the horizontal velocity of a patrolling or chasing enemy each physics step and passes the
 * vertical velocity through, so falling goes on. In other states it leaves the body alone.
 */
#include "enemies/enemy_move.h"

#include "enemies/beam_ray_cast.h"
#include "enemies/enemy_base.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

bool EnemyMove::IsBlocked() {
    // A missing ground sensor counts as ground and a missing wall sensor as no wall.
    const bool groundAhead = !beamDownward || beamDownward->AnyHit();
    const bool wallAhead = beamFace && beamFace->AnyHit();
    return !groundAhead || wallAhead;
}

void EnemyMove::FixedUpdate() {
    if (!enemyBase || !rb2D) return;
    const EnemyStatus status = enemyBase->CurStatus();
    if (status != EnemyStatus::MOVE && status != EnemyStatus::DETECH) return;
    const engine::Vec2 v = rb2D->velocity();
    if (IsBlocked()) {
        rb2D->SetVelocity({0, v.y});
        // A chaser waits at the edge facing the hero; a patroller turns back.
        if (status == EnemyStatus::MOVE) enemyBase->Flip();
        return;
    }
    // The facing's numeric value scales the speed, so the enum's values matter here.
    const float sign = static_cast<float>(enemyBase->dirFace());
    rb2D->SetVelocity({(status == EnemyStatus::MOVE ? speed : speedTarget) * sign, v.y});
}

}  // namespace game
