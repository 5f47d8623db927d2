/*
 * Turns an animation event into a flying arrow: it takes one from the pool, places it at the
 * muzzle, solves the ballistic arc to the hero's current position and hands velocity and damage to
 * the arrow. The solver relies on the gravity strength that Awake reads from the physics world, so
 * a later change of world gravity is not followed.
 */
#include "enemies/skeleton_attack.h"

#include <cmath>

#include "app/sound_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/skeleton_arrow.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics2d.h"
#include "player/player.h"

namespace game {

void SkeletonAttack::Awake() {
    EnemyAttack::Awake();
    // World gravity points down, so its y is negative; the solver wants a positive strength, for
    // example 9.81 from -9.81.
    gravityScaleArrow = -engine::Physics2D::gravity().y;
}

engine::Vec2 SkeletonAttack::LaunchVelocity(float angleDegrees, engine::Vec2 from, engine::Vec2 to,
                                            float gravity) {
    const float t = std::tan(angleDegrees * 3.1415927f / 180);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (gravity <= 0) return {0, 0};
    // Time of flight squared: from y(T) = t·dx − g·T²/2 = dy with vx = dx / T.
    const float c = (dx * t - dy) * 2 / gravity;
    // Written as a negated comparison so that NaN is refused along with zero and negative values,
    // before the square root and the division.
    if (!(c > 0)) return {0, 0};
    const float flight = std::sqrt(c);
    // With 45 degrees, dx 10, dy 0 and gravity 10, t is 1, c is 2 and the flight lasts about 1.41
    // s, giving about (7.07, 7.07).
    return {dx / flight, t * dx / flight};
}

void SkeletonAttack::EventDamege(engine::TrackEntry* /*trackEntry*/, const engine::Event& /*e*/) {
    // Every event of the skeleton's animations looses an arrow: its skeleton carries only the
    // fire event of its attack.
    if (!skeletonArrow) return;
    engine::Transform* muzzle = point ? point : transform();
    engine::Transform* parent = enemyBase ? enemyBase->MapParent() : nullptr;
    engine::GameObject* go =
        parent ? PoolExtension::Spawn(*skeletonArrow, parent) : PoolExtension::Spawn(*skeletonArrow);
    auto* arrow = go ? go->GetComponent<SkeletonArrow>() : nullptr;
    if (!arrow) return;
    // Played only once an arrow exists, so a failed spawn stays silent.
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    const engine::Vec3 from = muzzle->position();
    go->transform()->SetPosition({from.x, from.y, 0});
    const bool right = !enemyBase || enemyBase->dirFace() == DirHorizontal::RIGHT;
    // Stays zero without a hero; the arrow is still launched and simply drops from the muzzle.
    engine::Vec2 velocity{0, 0};
    // Facing left mirrors the angle about the vertical, 45 becoming 135.
    if (Player* player = Hero())
        velocity = LaunchVelocity(right ? angleStart : 180 - angleStart, from.xy(),
                                  player->transform()->position().xy(), gravityScaleArrow);
    arrow->MoveTarget(enemyBase ? enemyBase->curDame : 0, velocity);
}

}  // namespace game
