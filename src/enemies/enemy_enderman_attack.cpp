/*
 * Aims and fires the enderman's beam in two steps. Attack fixes the target point, starts the
 * animation and remembers its track entry; EventDamege later turns the laser on towards that
 * stored point, so a hero who moves meanwhile is not followed. While lit, the laser asks
 * StillAttacking through keepOn on each update, and the animation's end or OnDisable also turns it
 * off.
 */
#include "enemies/enemy_enderman_attack.h"

#include "app/sound_manager.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "enemies/laser_base.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

void EnemyEndermanAttack::Awake() {
    EnemyAttack::Awake();
    if (laser) {
        laser->keepOn = [this] { return StillAttacking(); };
        laser->TurnOff();
    }
}

bool EnemyEndermanAttack::StillAttacking() const {
    if (!isActiveAndEnabled() || !enemyBase || enemyBase->CurStatus() != EnemyStatus::ATTACK) return false;
    engine::SkeletonAnimation* anim = enemyAnim ? enemyAnim->Anim() : nullptr;
    // Comparing the entry as well as the status ends the beam when another animation replaces the
    // attack on track 0; without a skeleton the status alone decides.
    return !anim || (attackEntry && anim->state().GetCurrent(0) == attackEntry);
}

void EnemyEndermanAttack::Attack(Callback callback) {
    if (!canAttack) {
        if (callback) callback();
        return;
    }
    const engine::Vec3 here = transform()->position();
    if (Player* player = Hero()) {
        const engine::Vec3 target = player->transform()->position();
        // With the hero at (7, 3) and this object at y 1, the point is (7, 1).
        pointTarget = {target.x, here.y, target.z};
    } else {
        pointTarget = here;
    }
    canAttack = false;
    if (enemyBase && enemyBase->Rg2D()) enemyBase->Rg2D()->SetVelocity({0, 0});
    attackEntry = nullptr;
    if (enemyAnim) {
        enemyAnim->SetAnimAttack([this, callback = std::move(callback)] {
            if (laser) laser->TurnOff();
            attackEntry = nullptr;
            if (callback) callback();
        });
        // Read after SetAnimAttack, since only then can track 0 hold the new entry.
        if (engine::SkeletonAnimation* anim = enemyAnim->Anim()) attackEntry = anim->state().GetCurrent(0);
    } else if (callback) {
        callback();
    }
    tween.Kill();
    // The cooldown counts in real time from the start of the attack, not from its end.
    tween = engine::DelayedCall(timeDelayAttack, [this] { canAttack = true; }).SetRealtime().SetTarget(this);
}

void EnemyEndermanAttack::EventDamege(engine::TrackEntry* /*trackEntry*/, const engine::Event& e) {
    if (e.name != eventATK || !laser) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    const engine::Vec3 from = laser->transform()->position();
    const engine::Vec3 towards = (pointTarget - from).Normalized();
    // A hero straight above or below the muzzle gives no level aim: fire ahead instead.
    const engine::Vec3 dir =
        towards.Length() > 0 ? towards : engine::Vec3(laser->transform()->right().xy().Normalized());
    laser->TurnOn(dir, enemyBase ? enemyBase->curDame : 0);
}

void EnemyEndermanAttack::OnDisable() {
    EnemyAttack::OnDisable();
    if (laser) laser->TurnOff();
    attackEntry = nullptr;
}

}  // namespace game
