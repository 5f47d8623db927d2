/*
 * Ties the melee attack to the skeleton: Attack starts the clip and the cool-down, and the hit
 * lands later, when the clip raises the event named by eventATK. The cool-down and the clip run
 * independently, so the callback may come before or after canAttack returns. Subclasses can
 * replace the attack or the event handler and still share `tween` and the listener.
 */
#include "enemies/enemy_attack.h"

#include "app/sound_manager.h"
#include "enemies/detech_player.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "player/overlap_circle_all.h"
#include "player/player.h"

namespace game {

void EnemyAttack::Awake() {
    canAttack = true;
    engine::SkeletonAnimation* anim = enemyAnim ? enemyAnim->Anim() : nullptr;
    if (!anim) return;
    // Must come before the listener is added, because loading replaces the animation state.
    if (!anim->valid() && !anim->skeletonDataName.empty()) anim->Initialize(anim->skeletonDataName);
    listened = anim;
    eventListener = anim->state().AddEventListener(
        [this](engine::TrackEntry& entry, const engine::Event& e) { EventDamege(&entry, e); });
}

Player* EnemyAttack::Hero() {
    if (InGameManager* manager = InGameManager::Instance())
        if (Player* player = manager->GetPlayer()) return player;
    return engine::FindObjectOfType<Player>();
}

void EnemyAttack::OnDestroy() {
    // The reference is weak because the skeleton may be destroyed first; then there is nothing
    // left to detach from.
    if (engine::SkeletonAnimation* anim = listened.Get()) anim->state().RemoveListener(eventListener);
    eventListener = 0;
}

void EnemyAttack::Attack(Callback callback) {
    if (!canAttack) {
        // Answering at once lets a caller that has already entered its attack state leave it
        // again.
        if (callback) callback();
        return;
    }
    canAttack = false;
    if (enemyBase && enemyBase->Rg2D()) enemyBase->Rg2D()->SetVelocity({0, 0});
    if (enemyAnim)
        enemyAnim->SetAnimAttack(std::move(callback));
    else if (callback)
        callback();
    tween.Kill();
    tween = engine::DelayedCall(timeDelayAttack, [this] { canAttack = true; }).SetRealtime().SetTarget(this);
}

void EnemyAttack::EventDamege(engine::TrackEntry* /*trackEntry*/, const engine::Event& e) {
    // Other events of the skeleton arrive here too and are ignored.
    if (e.name != eventATK || !circleAttackInfo) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    const engine::Vec3 centre = circleAttackInfo->transform()->position();
    const int32_t dame = enemyBase ? enemyBase->curDame : 0;
    // One strike per collider of the hero inside the circle (the hero has one on these layers).
    std::vector<engine::Collider2D*> hits = std::move(overlapHits);  // held while game code runs
    engine::Physics2D::OverlapCircleAll(centre.xy(), circleAttackInfo->lookRadius,
                                        circleAttackInfo->layerMask, hits);
    for (engine::Collider2D* collider : hits) {
        if (Player* player = DetechPlayer::PlayerOf(collider)) {
            engine::Log::Debug("Detech player");
            player->GetDame(dame, nullptr);
        }
    }
    // Keeps the larger buffer: if a nested strike left one with room for 8 and this one holds 4,
    // the 8 stay.
    if (hits.capacity() > overlapHits.capacity()) overlapHits = std::move(hits);
}

void EnemyAttack::OnDisable() {
    tween.Kill();
    // The cool-down that would have re-armed the attack is gone: a pooled or re-activated enemy
    // starts ready instead of never attacking again.
    canAttack = true;
}

}  // namespace game
