/*
 * Replaces the boss's hit handling so that the stagger animation does not interrupt a charge.
 * Heart, event and death repeat the steps of BossBase::GetDame, so a change to those there must be
 * made here too.
 */
#include "enemies/bosses/dragon.h"

#include "enemies/bosses/dragon_attack.h"
#include "enemies/enemy_anim.h"
#include "framework/event_dispatcher.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

DragonAttack* Dragon::Attack() const {
    return dynamic_cast<DragonAttack*>(enemyAttack);
}

void Dragon::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    // A charging dragon regains its speed at the next physics step.
    if (rg2D) rg2D->SetVelocity({0, 0});
    const DragonAttack* attack = Attack();
    // A dazed dragon staggers, as does one whose attack is missing or of another type, for which
    // Attack returns null.
    if (!attack || attack->CurAttackStatus != DragonAttack::Status::ATTACK) {
        if (enemyAnim) {
            EnemyAnim* anim = enemyAnim;
            anim->SetAnimGetDame([anim] { anim->AnimIdle(0, true); });
        }
    }
    Bleed(objMakeDame);
}

}  // namespace game
