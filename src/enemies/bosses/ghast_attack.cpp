/*
 * Plays one attack as a chain of handlers around CurAttackStatus, which tells Update and
 * FixedUpdate whether they have work. Attack stores the callback and rises or goes straight to
 * Glide; FixedUpdate then drives the body until Update meets a wall and hands over to Volley.
 * Volley repeats the spit by calling itself from the animation's end, and its last call starts the
 * daze timer that reports back to the caller. Bullets come from animation handlers, not from the
 * phase changes themselves.
 */
#include "enemies/bosses/ghast_attack.h"

#include <cmath>

#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/event.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

namespace {
bool HitsAnything(BeamRayCast* beam) {
    if (!beam) return false;
    for (engine::Collider2D* c : beam->ArrayCollider2D())
        if (c) return true;
    return false;
}
}  // namespace

void GhastAttack::Attack(Callback callback_) {
    callback = std::move(callback_);
    CurAttackStatus = Status::SETUPHIGH;
    if (enemyAnim) enemyAnim->SetAnim(0, animIdle, true);
    // The flag turns true only when a rise completes, so until then every attack starts with
    // another rise from the current height: with highPlus 3, a body at y 2 heads for y 5.
    if (moveHight) {
        Glide();
        return;
    }
    const engine::Transform* body = enemyBase ? enemyBase->transform() : transform();
    const engine::Vec3 to = body->position() + engine::Vec3{0, highPlus, 0};
    tweenGhast.Kill();
    tweenGhast = engine::TweenPosition(enemyBase ? enemyBase->transform() : transform(), to, 1.0f)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnComplete([this] {
                         moveHight = true;
                         Glide();
                     });
}

void GhastAttack::Glide() {
    CurAttackStatus = Status::MOVE;
    // Every loop of the glide ends with a bullet let fall.
    if (enemyAnim) enemyAnim->SetAnim(0, animMove, true, [this] { DropBullet(); });
}

void GhastAttack::FixedUpdate() {
    if (CurAttackStatus != Status::MOVE || !rb2D || !enemyBase || !enemyBase->display) return;
    // Only a full facing counts: 1 and -1 pass unchanged, while a value between them, such as 0.6,
    // truncates to 0 and gives no horizontal speed.
    const float sign = std::trunc(enemyBase->display->right().x);
    rb2D->SetVelocity({speedMove * sign, rb2D->velocity().y});
}

void GhastAttack::Update() {
    if (!enemyBase || enemyBase->CurStatus() != EnemyStatus::ATTACK || CurAttackStatus != Status::MOVE)
        return;
    if (!HitsAnything(beamFace)) return;
    // FixedUpdate stops writing the velocity once Volley leaves MOVE, so the last glide speed has
    // to be cleared here.
    if (rb2D) rb2D->SetVelocity({0, rb2D->velocity().y});
    enemyBase->Flip();
    curTimeAttack = timeAttack;
    Volley();
}

// With timeAttack 3 the spit plays at counts 3, 2 and 1, and the fourth call finds 0 and dazes the
// ghast.
void GhastAttack::Volley() {
    if (curTimeAttack > 0) {
        CurAttackStatus = Status::ATTACK;
        // Each end of the spit takes one shot off; the animation then starts over.
        if (enemyAnim)
            enemyAnim->SetAnim(0, animAttack, true, [this] {
                --curTimeAttack;
                Volley();
            });
        return;
    }
    CurAttackStatus = Status::STUN;
    if (enemyAnim) enemyAnim->SetAnim(0, animShock, true);
    tweenGhast.Kill();
    tweenGhast = engine::DelayedCall(timeStun,
                                     [this] {
                                         // The call runs on a copy, so an attack started inside it
                                         // can replace the member without destroying the function
                                         // being run.
                                         if (Callback done = callback) done();
                                     })
                     .SetRealtime()
                     .SetTarget(this);
}

void GhastAttack::FireBullet(engine::Transform* from, engine::Vec2 direction) {
    if (!ghastBulletPref || !from) return;
    BulletCS* bullet =
        PoolExtension::Spawn<BulletCS>(*ghastBulletPref, enemyBase ? enemyBase->MapParent() : nullptr);
    if (!bullet) return;
    bullet->transform()->SetPosition(from->position());
    bullet->Fire(direction, speedBullet, enemyBase ? enemyBase->curDame : 0);
}

void GhastAttack::DropBullet() {
    FireBullet(pointDown, {0, -1});
}

void GhastAttack::EventDamege(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != eventATK || !pointMouth) return;
    Player* player = Hero();
    if (!player) return;
    // An offset of (3, -4) has length 5 and gives the aim (0.6, -0.8), so distance does not scale
    // the direction.
    const engine::Vec2 d = player->transform()->position().xy() - pointMouth->position().xy();
    const float length = std::hypot(d.x, d.y);
    // A hero exactly at the mouth gives no direction: the shot goes the way the ghast faces.
    const engine::Vec2 aim = length > 1e-4f ? d / length : engine::Vec2{pointMouth->right().x, 0};
    FireBullet(pointMouth, aim);
}

void GhastAttack::OnDisable() {
    tweenGhast.Kill();
    EnemyAttack::OnDisable();
}

}  // namespace game
