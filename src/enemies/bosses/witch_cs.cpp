/*
 * Hides the arena's extra ground at the start, takes damage for the witch and reveals that ground
 * just before she dies. Hits after death are ignored.
 */
#include "enemies/bosses/witch_cs.h"

#include "enemies/bosses/witch_attack.h"
#include "enemies/enemy_anim.h"
#include "framework/event_dispatcher.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"

namespace game {

WitchAttack* WitchCS::Attack() const {
    return dynamic_cast<WitchAttack*>(enemyAttack);
}

void WitchCS::Start() {
    BossBase::Start();
    if (land) land->SetActive(false);
}

void WitchCS::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        if (land) land->SetActive(true);
        Die(objMakeDame);
        return;
    }
    const WitchAttack* attack = Attack();
    // In mid-series a hit costs health but leaves her motion and animation alone: the series
    // advances on completions of track 0, the track the hit animation would take over.
    if (!attack || !attack->IsAttacking() || attack->IsStun()) {
        if (rg2D) rg2D->SetVelocity({0, 0});
        if (enemyAnim) {
            EnemyAnim* anim = enemyAnim;
            anim->SetAnimGetDame([anim] { anim->AnimIdle(0, true); });
        }
    }
    // The burst plays where it stands: no move, no sound.
    if (particleBlood) particleBlood->Play();
}

}  // namespace game
