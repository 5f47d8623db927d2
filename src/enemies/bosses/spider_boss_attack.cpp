/*
 * Replaces the common hit with a bullet: the animation's hit event plays the sound, spawns from
 * the pool and fires along the attack circle's right. The sound precedes the template check, so it
 * is heard even when no bullet can come. Without an enemyBase the bullet has no parent and carries
 * zero damage.
 */
#include "enemies/bosses/spider_boss_attack.h"

#include "app/sound_manager.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/skeleton/event.h"
#include "player/overlap_circle_all.h"

namespace game {

void SpiderBossAttack::EventDamege(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != eventATK || !circleAttackInfo) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    if (!bulletPref) return;
    BulletCS* bullet =
        PoolExtension::Spawn<BulletCS>(*bulletPref, enemyBase ? enemyBase->MapParent() : nullptr);
    if (!bullet) return;
    engine::Transform* muzzle = circleAttackInfo->transform();
    bullet->transform()->SetPosition(muzzle->position());
    const engine::Vec3 right = muzzle->right();
    bullet->Fire({right.x, right.y}, speed, enemyBase ? enemyBase->curDame : 0);
}

}  // namespace game
