/*
 * Picks the ghast's state each frame and applies hits to it, asking the attack's phase whether a
 * hit may play the hurt animation.
 */
#include "enemies/bosses/ghast_boss.h"

#include "enemies/bosses/ghast_attack.h"
#include "enemies/enemy_anim.h"
#include "framework/event_dispatcher.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

GhastAttack* GhastBoss::Attack() const {
    return dynamic_cast<GhastAttack*>(enemyAttack);
}

void GhastBoss::Update() {
    switch (curStatus) {
        case EnemyStatus::NONE:
        case EnemyStatus::IDLE:
        case EnemyStatus::MOVE:
        case EnemyStatus::DETECH:
        case EnemyStatus::GET_DAME:
            // MOVE is only the default: the field is read again after SetupStatus, so a value
            // written there wins.
            afterUpdateStatus = EnemyStatus::MOVE;
            SetupStatus();
            SetStatus(afterUpdateStatus);
            break;
        default:
            break;
    }
}

void GhastBoss::GetDame(int32_t dame, engine::Object* objMakeDame) {
    // The health test keeps a further hit from reaching Die again.
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    const GhastAttack* attack = Attack();
    // Without a GhastAttack the boss counts as not busy and can stagger.
    const bool busy = attack && (attack->CurAttackStatus == GhastAttack::Status::MOVE ||
                                 attack->CurAttackStatus == GhastAttack::Status::ATTACK);
    if (!busy && enemyAnim) enemyAnim->SetAnimGetDame();
    Bleed(objMakeDame);
}

}  // namespace game
