/*
 * Turns a leap into ground volleys and a melee hit. Attack throws the body forward,
 * OnCollisionEnter2D starts a FireRoutine when the downward beam confirms ground, and the
 * routine's end calls the stored callback and begins the cool-down. The attacking flag links leap
 * and landing, while running and lstRoutine track volleys that may overlap. StopRoutines cuts all
 * of this short for death and disabling.
 */
#include "enemies/bosses/warrior_attack.h"

#include "app/sound_manager.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/detech_player.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/log.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/event.h"
#include "platform/tween/tween.h"
#include "player/overlap_circle_all.h"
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

void WarriorAttack::Awake() {
    EnemyAttack::Awake();
    lstRoutine.reserve(4);
}

int WarriorAttack::RoutinesRunning() const {
    return running;
}

void WarriorAttack::Attack(Callback callback_) {
    if (!canAttack) {
        // A refused attack still reports its end at once, so the caller is not left waiting for a
        // leap that never started.
        if (callback_) callback_();
        return;
    }
    callback = std::move(callback_);
    canAttack = false;
    if (engine::Rigidbody2D* body = enemyBase ? enemyBase->Rg2D() : nullptr) {
        body->SetVelocity({0, 0});
        // With force (4, 9), a warrior facing right leaves at (4, 9) and one facing left at (-4,
        // 9).
        const float x = enemyBase->dirFace() == DirHorizontal::RIGHT ? force.x : -force.x;
        body->SetVelocity({x, force.y});
    }
    if (enemyAnim) enemyAnim->SetAnimAttack();
    attacking = true;
}

void WarriorAttack::Update() {
    // Against a wall the leap stops rising and slides down it.
    if (!HitsAnything(beamFace)) return;
    if (engine::Rigidbody2D* body = enemyBase ? enemyBase->Rg2D() : nullptr)
        body->SetVelocity({body->velocity().x, 0});
}

void WarriorAttack::OnCollisionEnter2D(const engine::Collision2D&) {
    // The beam separates a landing from other contacts, such as touching a wall in the air;
    // contacts outside a leap are ignored.
    if (!attacking || !HitsAnything(beamDownward)) return;
    // Every landing contact fires its own volley; each handle is kept so all can be stopped.
    ++running;
    // The count is already raised, so a routine that ended at once would bring it back to its old
    // value, not below zero.
    lstRoutine.push_back(StartCoroutine(FireRoutine()));
}

void WarriorAttack::FirePair() {
    if (!bulletPref) return;
    LevelMap* map = InGameManager::HasInstance() ? InGameManager::Instance()->GetLevelMap() : nullptr;
    const engine::Vec3 p = transform()->position();
    const engine::Vec3 at{p.x + fireOffset.x, p.y + fireOffset.y, p.z};
    const int32_t dame = enemyBase ? enemyBase->curDame : 0;
    // Both bullets start at the same point, one going right and one left; a failed spawn skips
    // only its own side.
    for (const float side : {1.0f, -1.0f}) {
        BulletCS* bullet = PoolExtension::Spawn<BulletCS>(*bulletPref, map ? map->transform() : nullptr);
        if (!bullet) continue;
        bullet->transform()->SetPosition(at);
        bullet->Fire({side, 0}, speed, dame);
    }
}

engine::Coroutine WarriorAttack::FireRoutine() {
    for (int i = 0; i < timeFire; ++i) {
        FirePair();
        // The wait follows the last pair too: with timeFire 3 and timeDelay 0.5, pairs leave at 0,
        // 0.5 and 1 second after the first, and the volley ends at 1.5.
        co_await engine::WaitForSeconds(timeDelay);
    }
    attacking = false;
    // Handles of ended routines are dropped once none is left.
    if (--running == 0) lstRoutine.clear();
    // The callback returns the state machine to IDLE; it is kept for a later attack's use.
    if (Callback done = callback) done();
    // When volleys overlap, each end restarts the cool-down, so it runs from the last one.
    tween.Kill();
    tween = engine::DelayedCall(timeDelayAttack, [this] { canAttack = true; }).SetRealtime().SetTarget(this);
}

void WarriorAttack::StopRoutines() {
    // The list may also hold handles of ended routines, since it is emptied only when none is
    // running.
    for (const engine::CoroutineHandle& h : lstRoutine)
        StopCoroutine(h);
    lstRoutine.clear();
    running = 0;
    // Dropping the callback keeps a stopped attack from changing the enemy's state later.
    callback = nullptr;
    attacking = false;
}

void WarriorAttack::OnDisable() {
    StopRoutines();
    EnemyAttack::OnDisable();
}

void WarriorAttack::EventDamege(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != eventATK || !circleAttackInfo) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    const engine::Vec3 centre = circleAttackInfo->transform()->position();
    const int32_t dame = enemyBase ? enemyBase->curDame : 0;
    // Moving the buffer out gives a nested strike its own vector, so it cannot change the one
    // being walked here.
    std::vector<engine::Collider2D*> hits = std::move(overlapHits);  // held while game code runs
    engine::Physics2D::OverlapCircleAll(centre.xy(), circleAttackInfo->lookRadius,
                                        circleAttackInfo->layerMask, hits);
    for (engine::Collider2D* collider : hits) {
        if (Player* player = DetechPlayer::PlayerOf(collider)) {
            engine::Log::Debug("Detech player");
            player->GetDameStun(dame, nullptr, true);
        }
    }
    // The larger of the two buffers is kept, so later strikes reuse its capacity instead of
    // allocating again.
    if (hits.capacity() > overlapHits.capacity()) overlapHits = std::move(hits);
}

}  // namespace game
