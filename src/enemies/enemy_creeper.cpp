/*
 * Drives a creeper from its attack state to its explosion. Entering ATTACK through SetStatus, or
 * surviving a hit in GetDame, hands DieByExploed to the attack as its end callback, or calls it
 * directly when there is no attack component. Once the state is DIE, all three methods return
 * early.
 */
#include "enemies/enemy_creeper.h"

#include "enemies/enemy_anim.h"
#include "enemies/enemy_attack.h"
#include "enemies/enemy_heart_bar.h"
#include "level/in_game_manager.h"
#include "level/spawner_coin.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

bool EnemyCreeper::SetStatus(EnemyStatus status) {
    if (curStatus == EnemyStatus::DIE || status == curStatus) return false;
    // Stored before the attack starts, because DieByExploed can run inside this call; storing it
    // afterwards would overwrite DIE.
    curStatus = status;
    if (status == EnemyStatus::ATTACK) {
        if (rg2D) rg2D->SetVelocity({0, 0});
        if (enemyAttack)
            enemyAttack->Attack([this] { DieByExploed(); });
        else
            DieByExploed();
    } else if (enemyAnim) {
        enemyAnim->SetAnimWalk();
    }
    return true;
}

void EnemyCreeper::DieByExploed() {
    if (curStatus == EnemyStatus::DIE) return;
    curStatus = EnemyStatus::DIE;
    const engine::Vec3 p = transform()->position();
    gameObject()->SetActive(false);
    if (SpawnerCoin* coins = SpawnerCoin::Instance()) coins->Spawner(p, 3);
    if (InGameManager* manager = InGameManager::Instance()) manager->AddEnemyDie(this);
}

// With 50 heart and hits of 20, the first leaves 30 and lights the fuse, the second leaves 10
// without lighting it again, and a third ends in Die.
void EnemyCreeper::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (curStatus != EnemyStatus::ATTACK) {
        // The fuse is lit; while the attack cools down it goes off at once, without a blast.
        curStatus = EnemyStatus::ATTACK;
        if (enemyAttack)
            enemyAttack->Attack([this] { DieByExploed(); });
        else
            DieByExploed();
    }
    if (enemyBar) enemyBar->UpdateHeart(PercentHeart());
    Bleed(objMakeDame);
}

}  // namespace game
