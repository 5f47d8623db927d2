/*
 * Changes how the stone golem takes hits and dies: a survived hit during ATTACK costs heart and
 * stops its motion but leaves state and animation alone, while one in another state plays the
 * stagger and then asks for IDLE.
 */
#include "enemies/golem_enemy.h"

#include "enemies/enemy_anim.h"
#include "enemies/enemy_heart_bar.h"
#include "enemies/golem_attack.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

void GolemEnemy::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    ShowDameText(dame);
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    // A striking golem is not staggered: its stone still comes.
    if (curStatus != EnemyStatus::ATTACK) {
        curStatus = EnemyStatus::GET_DAME;
        if (enemyAnim) enemyAnim->SetAnimGetDame([this] { SetStatus(EnemyStatus::IDLE); });
    }
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (enemyBar) enemyBar->UpdateHeart(PercentHeart());
    Bleed(objMakeDame);
}

void GolemEnemy::Die(engine::Object* objMakeDame) {
    EnemyBase::Die(objMakeDame);
    // Hides the marker without waiting for the strike's end callback; the cast gives null for
    // another attack type or none.
    if (auto* attack = dynamic_cast<GolemAttack*>(enemyAttack)) attack->GolemDie();
}

}  // namespace game
