/*
 * Applies hits without setting velocity or animation, so a charge goes on through them; a hit that
 * finds no health left is dropped before it could reach Die again.
 */
#include "enemies/bosses/ravager_boss.h"

#include "enemies/bosses/ravager_attack.h"
#include "framework/event_dispatcher.h"

namespace game {

RavagerAttack* RavagerBoss::Attack() const {
    return dynamic_cast<RavagerAttack*>(enemyAttack);
}

void RavagerBoss::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    Bleed(objMakeDame);
}

}  // namespace game
