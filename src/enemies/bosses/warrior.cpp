/*
 * Applies hits and death to the warrior in step with its attack: a hit staggers it only while no
 * attack is under way, and death stops the attack's routines first.
 */
#include "enemies/bosses/warrior.h"

#include "enemies/bosses/warrior_attack.h"
#include "enemies/enemy_anim.h"
#include "framework/event_dispatcher.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

WarriorAttack* Warrior::Attack() const {
    return dynamic_cast<WarriorAttack*>(enemyAttack);
}

void Warrior::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE) return;
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    const WarriorAttack* attack = Attack();
    if (!attack || !attack->Attacking()) {
        if (rg2D) rg2D->SetVelocity({0, 0});
        if (enemyAnim) {
            EnemyAnim* anim = enemyAnim;
            // The handler puts the looping idle back on track 0 and leaves curStatus alone, so the
            // state machine is not moved by a stagger.
            anim->SetAnimGetDame([anim] { anim->AnimIdle(0, true); });
        }
    }
    Bleed(objMakeDame);
}

void Warrior::Die(engine::Object* objMakeDame) {
    // Every volley in flight ends here, before anything could return the warrior to IDLE.
    if (WarriorAttack* attack = Attack()) attack->StopRoutines();
    BossBase::Die(objMakeDame);
}

}  // namespace game
