/*
 * Cycles between charging and being dazed, with CurAttackStatus as the switch. Attack enters the
 * first charge, FixedUpdate keeps the speed up, and Update watches the beam for a wall and calls
 * Stun, whose timer calls Charge again.
 */
#include "enemies/bosses/dragon_attack.h"

#include "app/sound_manager.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/dragon_fire.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1.0f);
}
}  // namespace

void DragonAttack::Start() {
    if (!particleFire) return;
    particleFire->Init(enemyBase ? enemyBase->curDame : 0);
    particleFire->TurnOn(false);
}

void DragonAttack::Attack(Callback /*callback*/) {
    CurAttackStatus = Status::SETUPHIGH;
    if (enemyAnim) enemyAnim->SetAnim(0, animMove, true);
    // Charge follows in the same call, so SETUPHIGH and the wind-up animation give way at once.
    Charge();
}

void DragonAttack::Charge() {
    CurAttackStatus = Status::ATTACK;
    if (enemyAnim) enemyAnim->SetAnim(0, animAttack, true);
    if (particleFire) particleFire->TurnOn(true);
    Play(soundFire);
}

void DragonAttack::FixedUpdate() {
    if (CurAttackStatus != Status::ATTACK || !rb2D || !enemyBase) return;
    // The facing sign, +1 or -1, as the enemy's own mover reads it.
    const float sign = static_cast<float>(enemyBase->dirFace());
    // Facing -1 at speed 7 gives -7 sideways; the vertical speed is left to gravity.
    rb2D->SetVelocity({speedMove * sign, rb2D->velocity().y});
}

void DragonAttack::Update() {
    if (CurAttackStatus != Status::ATTACK || !beamFace || !beamFace->AnyHit()) return;
    if (rb2D) rb2D->SetVelocity({0, rb2D->velocity().y});
    // Leaving ATTACK ends both per-step checks, so one wall dazes once. The flip then turns the
    // beam away from the wall before the next charge, which would otherwise end at once.
    Stun();
    if (enemyBase) enemyBase->Flip();
}

void DragonAttack::Stun() {
    CurAttackStatus = Status::STUN;
    Play(soundCrash);
    if (particleFire) particleFire->TurnOn(false);
    if (enemyAnim) enemyAnim->SetAnim(0, animShock, true);
    tween.Kill();
    tween = engine::DelayedCall(timeStun, [this] { Charge(); }).SetRealtime().SetTarget(this);
}

void DragonAttack::OnDisable() {
    // Unlike TurnOn(false), this also removes flames in flight, so none burns the hero after the
    // dragon's death.
    if (particleFire) particleFire->Quench();
    if (rb2D) rb2D->SetVelocity({0, rb2D->velocity().y});
    EnemyAttack::OnDisable();
}

}  // namespace game
