#include "enemies/bosses/ravager_make_dame.h"

#include "enemies/bosses/ravager_attack.h"
#include "enemies/bosses/ravager_boss.h"
#include "enemies/detech_player.h"
#include "player/player.h"

namespace game {

void RavagerMakeDame::OnTriggerStay2D(engine::Collider2D* other) {
    if (!ravagerAttack || !ranvagerBoss || !other) return;
    // The charge phase outlives the boss (its attack is switched off mid-charge), so death must
    // end the harm too.
    if (ranvagerBoss->CurStatus() == EnemyStatus::DIE || ranvagerBoss->curHeart <= 0) return;
    const RavagerAttack::RavagerAttackType type = ravagerAttack->AttackType();
    if (type != RavagerAttack::RavagerAttackType::MOVE && type != RavagerAttack::RavagerAttackType::ATTACK)
        return;
    if (Player* player = DetechPlayer::PlayerOf(other))
        player->GetDameStun(ranvagerBoss->curDame, nullptr, true);
}

}  // namespace game
