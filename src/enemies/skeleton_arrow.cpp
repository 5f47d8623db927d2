/*
 * Flies a pooled arrow: the launch stores the damage, sets the body's velocity and starts the
 * recycle timer, then each update turns the drawing to the body's current velocity. A trigger
 * contact or the timer returns the arrow to the pool, and disabling cancels the timer so that an
 * old launch cannot recycle a reused arrow.
 */
#include "enemies/skeleton_arrow.h"

#include <cmath>

#include "enemies/detech_player.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

void SkeletonArrow::MoveTarget(int32_t dameArrow, engine::Vec2 force) {
    if (fire) fire->Play();
    dame = dameArrow;
    if (rg2D) rg2D->SetVelocity(force);
    tween.Kill();
    tween = engine::DelayedCall(kLifeSeconds, [this] { PoolExtension::Recycle(this); })
                .SetRealtime()
                .SetTarget(this);
    // Turns the arrow at once, so it is not shown at the angle of its previous flight.
    Update();
}

void SkeletonArrow::Update() {
    const engine::Vec2 v = rg2D ? rg2D->velocity() : engine::Vec2{};
    float angle = 0;
    // A body nearly at rest has no direction, and dividing by its length could give NaN; the angle
    // stays 0.
    if (v.SqrLength() > 1e-8f) {
        const float between = std::acos(std::clamp(v.x / v.Length(), -1.0f, 1.0f)) * engine::kRad2Deg;
        // acos yields only 0 to 180, so the sign of y picks the half: velocity (0, -5) gives 90,
        // turned into -90.
        angle = v.y >= 0 ? between : -between;
    }
    (display ? display : transform())->SetLocalEulerAngles({0, 0, angle});
}

void SkeletonArrow::OnTriggerEnter2D(engine::Collider2D* other) {
    // A contact reported after the arrow was put away must neither hurt nor recycle it a second
    // time.
    if (!gameObject()->activeInHierarchy()) return;
    if (Player* player = DetechPlayer::PlayerOf(other)) player->GetDame(dame, nullptr);
    PoolExtension::Recycle(this);
}

void SkeletonArrow::OnDisable() {
    tween.Kill();
}

}  // namespace game
