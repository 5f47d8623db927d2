/*
 * Runs the witch's series as a chain of callbacks: DoAttack counts a turn down, Teleport picks a
 * destination, AfterBlink moves her there, and LaserTurn or BulletTurn acts and leads back to
 * DoAttack. No per-frame update drives it, so a step that starts no animation, timer or next step
 * would stall the series. The remaining count and the destination are fields shared by all steps.
 * Animation completions check Running before going on, because she may die or be disabled while a
 * clip plays.
 */
#include "enemies/bosses/witch_attack.h"

#include "app/sound_manager.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/bosses/witch_laser.h"
#include "enemies/detech_player.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1.0f);
}
}  // namespace

bool WitchAttack::Running() const {
    return isActiveAndEnabled() && enemyBase && enemyBase->CurStatus() != EnemyStatus::DIE;
}

void WitchAttack::Start() {
    engine::Transform* parent = enemyBase ? enemyBase->transform()->parent() : nullptr;
    if (arena && parent && arena->parent() != parent) arena->SetParent(parent, true);
}

int WitchAttack::FindPointTele() {
    // With no points authored her own x stands in for the centre.
    const float centreX =
        lstPointTele.empty() ? transform()->position().x : lstPointTele[kPointCentre]->position().x;
    const int floors = static_cast<int>(lstCheckSpace.size());
    // The kFloors cap keeps the result within 1 to 6 even if more sensors are listed.
    for (int floor = 0; floor < floors && floor < kFloors; ++floor) {
        BeamRayCast* sensor = lstCheckSpace[static_cast<size_t>(floor)];
        if (!sensor) continue;
        for (engine::Collider2D* c : sensor->ArrayCollider2D()) {
            if (!c || !DetechPlayer::PlayerOf(c)) continue;
            const bool right = c->transform()->position().x >= centreX;
            // On floor 1, a hero at x 7 with the centre at x 4 gives 2 * 1 + 1 = 3; at x 2 it
            // gives 4. A hero exactly on the centre counts as right.
            return 2 * floor + (right ? 1 : 2);
        }
    }
    return 1;
}

// The base version is not called, so canAttack plays no part here and timeDelayAttack times the
// exhaustion instead of a cool-down.
void WitchAttack::Attack(Callback callback_) {
    callback = std::move(callback_);
    curTurnAttack = turnAttack;
    DoAttack();
}

void WitchAttack::DoAttack() {
    // The old value is tested: with turnAttack 3 it reads 3, 2, 1, then 0, which makes two beam
    // turns, one bullet turn and the exhaustion.
    const int before = curTurnAttack--;
    if (before >= 1) {
        isAttacking = true;
        isStun = false;
        Teleport(before == 1);
        return;
    }
    // The series is over: exhausted for a moment, then back to the state machine.
    isStun = true;
    tween.Kill();
    tween = engine::DelayedCall(timeDelayAttack,
                                [this] {
                                    // Cleared before the callback, so the state machine sees her
                                    // as finished. The callback is copied because running it may
                                    // start a new series, which replaces the member.
                                    isAttacking = false;
                                    if (Callback done = callback) done();
                                })
                .SetRealtime()
                .SetTarget(this);
}

void WitchAttack::Teleport(bool bulletTurn) {
    const int index = bulletTurn ? kPointCentre : FindPointTele();
    // A missing or null point leaves her where she stands, and the turn still plays out.
    if (static_cast<size_t>(index) < lstPointTele.size() && lstPointTele[static_cast<size_t>(index)])
        transformTarget = lstPointTele[static_cast<size_t>(index)]->position();
    else
        transformTarget = transform()->position();
    Play(soundBlink);
    if (enemyAnim)
        enemyAnim->SetAnim(0, pre_Blink, false, [this, bulletTurn] {
            if (Running()) AfterBlink(bulletTurn);
        });
    else
        AfterBlink(bulletTurn);
}

void WitchAttack::AfterBlink(bool bulletTurn) {
    if (enemyBase) {
        if (engine::Rigidbody2D* body = enemyBase->Rg2D()) {
            body->SetPosition(transformTarget.xy());
            // Without this she would carry her old motion on to the new point.
            body->SetVelocity({0, 0});
        }
        enemyBase->transform()->SetPosition(transformTarget);
        const float centreX =
            lstPointTele.empty() ? transformTarget.x : lstPointTele[kPointCentre]->position().x;
        // The centre itself counts as right, so she faces right for the bullet turn.
        enemyBase->Flip(transformTarget.x >= centreX ? DirHorizontal::RIGHT : DirHorizontal::LEFT);
    }
    auto start = [this, bulletTurn] {
        if (!Running()) return;
        if (bulletTurn)
            BulletTurn();
        else
            LaserTurn();
    };
    if (enemyAnim)
        enemyAnim->SetAnim(0, blink, false, start);
    else
        start();
}

void WitchAttack::LaserTurn() {
    auto fire = [this] {
        if (!Running()) return;
        if (laser) {
            // The beam leaves against the laser object's own right axis, flattened to the plane:
            // right (1, 0, 0) gives (-1, 0, 0).
            const engine::Vec3 right = laser->transform()->right();
            laser->TurnOn({-right.x, -right.y, 0}, enemyBase ? enemyBase->curDame : 0);
        }
        Play(soundLaser);
        // Loops because timeAttack, not the clip's length, decides when the beam ends.
        if (enemyAnim) enemyAnim->SetAnim(0, attack, true);
        tweenLaser.Kill();
        tweenLaser =
            engine::DelayedCall(timeAttack, [this] { EndLaserTurn(); }).SetRealtime().SetTarget(this);
    };
    if (enemyAnim)
        enemyAnim->SetAnim(0, pre_Attack, false, fire);
    else
        fire();
}

void WitchAttack::EndLaserTurn() {
    if (laser) laser->TurnOff();
    if (enemyAnim) enemyAnim->AnimIdle(0, true);
    tweenAttack.Kill();
    tweenAttack = engine::DelayedCall(timeAffterAttack, [this] { DoAttack(); }).SetRealtime().SetTarget(this);
}

void WitchAttack::BulletTurn() {
    auto drop = [this] {
        if (!Running()) return;
        DropBullets();
        // The count is 0 by now, so this call goes straight to the exhaustion.
        DoAttack();
    };
    if (!enemyAnim) {
        drop();
        return;
    }
    enemyAnim->SetAnim(0, pre_Attack, false, [this, drop] {
        if (Running()) enemyAnim->SetAnim(0, attack, false, drop);
    });
}

void WitchAttack::DropBullets() {
    if (!bulletPref || !enemyBase) return;
    Play(soundBullet);
    // Bullets hang under the map rather than under her, so her next blink does not drag them
    // along.
    engine::Transform* parent = enemyBase->MapParent();
    for (engine::Transform* point : lstPointAttackType2) {
        if (!point) continue;
        BulletCS* bullet = PoolExtension::Spawn<BulletCS>(*bulletPref, parent);
        if (!bullet) continue;
        bullet->transform()->SetPosition(point->position());
        bullet->Fire({0, -1}, speedBullet, enemyBase->curDame);
    }
}

void WitchAttack::OnDisable() {
    // Nothing of the series outlives her: the beam goes out and no pending step runs.
    tweenLaser.Kill();
    tweenAttack.Kill();
    if (laser) laser->TurnOff();
    // Dropped without being run: whoever started the series gets no completion.
    callback = nullptr;
    isAttacking = false;
    isStun = false;
    // The base kills `tween`, which holds the exhaustion timer.
    EnemyAttack::OnDisable();
}

}  // namespace game
