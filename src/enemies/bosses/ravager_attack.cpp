/*
 * Runs the charge attack as a loop of handlers steered by attackType and curTurnMove. Attack
 * resets the counters and plays the wind-up, Charge opens the phase in which FixedUpdate drives
 * the body, and Update calls Slam when the wall beam hits. Slam either strikes and charges again
 * or, once the turns are used up, starts the daze timer that calls the stored callback. A separate
 * listener on the skeleton counts footsteps for the sound.
 */
#include "enemies/bosses/ravager_attack.h"

#include <cmath>

#include "app/event_log.h"
#include "app/sound_manager.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "level/procamera_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/event.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
// A missing beam or one whose entries are all null counts as a clear way.
bool HitsAnything(BeamRayCast* beam) {
    if (!beam) return false;
    for (engine::Collider2D* c : beam->ArrayCollider2D())
        if (c) return true;
    return false;
}

// The charge's turns in the event log, where a test or a bot follows the fight: "windup", "charge",
// "slam", "dazed" and "ready", with the ravager's x (world units).
void LogPhase(EnemyBase* enemy, const char* phase) {
    if (!enemy || !EventLog::IsOpen()) return;
    auto* boss = dynamic_cast<BossBase*>(enemy);
    EventLog::Write("boss_phase", {{"kind", boss ? std::string_view(boss->kind) : std::string_view()},
                                   {"phase", phase},
                                   {"x", enemy->transform()->position().x}});
}

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1.0f);
}
}  // namespace

void RavagerAttack::Awake() {
    EnemyAttack::Awake();
    engine::SkeletonAnimation* anim = enemyAnim ? enemyAnim->Anim() : nullptr;
    if (!anim || !anim->valid()) return;
    // The animation is held weakly because it may be destroyed before this component; OnDestroy
    // then has no listener to remove.
    stepListened = anim;
    stepListener = anim->state().AddEventListener(
        [this](engine::TrackEntry&, const engine::Event& e) { HalderStep(e); });
}

void RavagerAttack::OnDestroy() {
    if (engine::SkeletonAnimation* anim = stepListened.Get()) anim->state().RemoveListener(stepListener);
    stepListener = 0;
    EnemyAttack::OnDestroy();
}

void RavagerAttack::HalderStep(const engine::Event& e) {
    if (e.name != evtStep) return;
    // Every fourth footstep of an attack is heard, from the fourth on.
    if ((step & 3) == 3) Play(audioStep);
    ++step;
}

void RavagerAttack::Attack(Callback callback_) {
    callback = std::move(callback_);
    curTurnMove = turnMove;
    Play(audioBefor);
    // Reset before the wind-up starts, so footstep events in that animation count too.
    step = 0;
    LogPhase(enemyBase, "windup");
    if (enemyAnim)
        enemyAnim->SetAnim(0, animMoveBefor, false, [this] { Charge(); });
    else
        Charge();
}

void RavagerAttack::Charge() {
    attackType = RavagerAttackType::MOVE;
    LogPhase(enemyBase, "charge");
    if (enemyAnim) enemyAnim->SetAnim(0, animMove, true);
}

void RavagerAttack::FixedUpdate() {
    if (attackType != RavagerAttackType::MOVE || !rb2D || !enemyBase || !enemyBase->display) return;
    // Truncation gives a direction only at a full facing of 1 or -1; at 0.9 the sign is 0 and the
    // body gets no horizontal speed.
    const float sign = std::trunc(enemyBase->display->right().x);
    rb2D->SetVelocity({speedTarget * sign, rb2D->velocity().y});
}

void RavagerAttack::Update() {
    // Slam leaves MOVE at once, so a beam that still touches the wall on the next frame does not
    // use up another turn.
    if (attackType == RavagerAttackType::MOVE && HitsAnything(beamFace)) Slam();
}

void RavagerAttack::Slam() {
    if (ProcameraController::HasInstance()) ProcameraController::Instance()->SheckCamera();
    if (particle && beamFace) {
        if (engine::GameObject* dust =
                PoolExtension::Spawn(*particle, enemyBase ? enemyBase->MapParent() : nullptr)) {
            dust->transform()->SetPosition(beamFace->transform()->position());
            if (auto* p = dust->GetComponent<engine::ParticleSystem>()) p->Play();
        }
    }
    if (rb2D) rb2D->SetVelocity({0, rb2D->velocity().y});

    // With turnMove 3 the first two slams leave 2 and 1 and lead to a strike; the third leaves 0
    // and dazes. A turnMove of 0 or less dazes on the first slam.
    if (--curTurnMove <= 0) {
        attackType = RavagerAttackType::SHOCK;
        LogPhase(enemyBase, "dazed");
        if (enemyAnim) enemyAnim->SetAnim(0, animShock, true);
        tweenCur.Kill();
        tweenCur = engine::DelayedCall(timeStun,
                                       [this] {
                                           // The phase is cleared before the callback, so an
                                           // attack started inside it does not have its own phase
                                           // overwritten.
                                           attackType = RavagerAttackType::NONE;
                                           LogPhase(enemyBase, "ready");
                                           if (Callback done = callback) done();
                                       })
                       .SetRealtime()
                       .SetTarget(this);
        return;
    }
    attackType = RavagerAttackType::ATTACK;
    LogPhase(enemyBase, "slam");
    // The turn waits for the end of the strike, which is therefore made facing the wall; without
    // an animator the turn and the next charge follow at once.
    auto next = [this] {
        if (enemyBase) enemyBase->Flip();
        Charge();
    };
    if (enemyAnim)
        enemyAnim->SetAnim(0, animAttack, false, next);
    else
        next();
}

void RavagerAttack::OnDisable() {
    // Only the timer ends here. attackType keeps its value, which is why RavagerMakeDame checks
    // for the boss's death itself.
    tweenCur.Kill();
    EnemyAttack::OnDisable();
}

}  // namespace game
