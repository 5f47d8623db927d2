/*
 * Runs the small spider's life from creation to reuse: strength is derived from the map's level
 * when it is created, death turns its collider into a trigger and pushes the body away, and
 * enabling it again after a death undoes this. Two separate timers are kept, one for the
 * switch-off after death and one for the wake-up after a delay, so neither replaces the other.
 */
#include "enemies/spider_land_sp.h"

#include "enemies/enemy_anim.h"
#include "enemies/enemy_heart_bar.h"
#include "level/level_map.h"
#include "level/spawner_coin.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/tween/tween.h"

namespace game {

void SpiderLandSp::Awake() {
    EnemyBase::Awake();
    engine::GameObject* parent = gameObject()->parent();
    if (const LevelMap* map = parent ? parent->GetComponentInParent<LevelMap>() : nullptr) {
        // Integer division raises strength once every five levels: level 12 is tier 2, giving
        // heart (150 + 60) / 6 = 35 and damage (20 + 8) / 4 = 7.
        const int32_t tier = map->Level() / 5;
        SetOriginHeart((150 + 30 * tier) / 6);
        SetOriginDame((20 + 4 * tier) / 4);
        // The current values are set as well, since changing the origins after the base set-up
        // should apply to this first life too.
        curHeart = originHeart;
        curDame = originDame;
    }
}

void SpiderLandSp::OnEnable() {
    EnemyBase::OnEnable();
    // Only a spider that died is restored; one merely switched off and on keeps its remaining
    // heart.
    if (curStatus != EnemyStatus::DIE) return;
    curHeart = originHeart;
    curDame = originDame;
    curStatus = EnemyStatus::NONE;
    if (col2D) col2D->SetIsTrigger(false);
    if (enemyBar) enemyBar->Init();
    SetStatus(EnemyStatus::IDLE);
}

void SpiderLandSp::MakeEnemyDelay() {
    SetEnabled(false);
    // Dropping the earlier wake-up makes a repeated call count the full delay again.
    tweenDisable.Kill();
    tweenDisable = engine::DelayedCall(timeDelay, [this] { SetEnabled(true); }).SetRealtime().SetTarget(this);
}

void SpiderLandSp::Die(engine::Object* objMakeDame) {
    curStatus = EnemyStatus::DIE;
    if (enemyAnim) enemyAnim->SetAnimDie();
    tween.Kill();
    tween =
        engine::DelayedCall(2.0f, [this] { gameObject()->SetActive(false); }).SetRealtime().SetTarget(this);
    // As a trigger the collider no longer blocks other bodies, so the corpse is not an obstacle;
    // OnEnable makes it solid again.
    if (col2D) col2D->SetIsTrigger(true);
    engine::Vec2 force = forceDie;
    engine::Vec3 from;
    // The push points away from the killer: one standing to the right flips x. Without a known
    // position the authored direction is kept.
    if (PositionOf(objMakeDame, from) && from.x > transform()->position().x) force.x = -force.x;
    if (rg2D) rg2D->AddForce(force, engine::ForceMode2D::Impulse);
    if (SpawnerCoin* coins = SpawnerCoin::Instance()) coins->SpawnerII(transform()->position(), 1);
}

void SpiderLandSp::OnDisable() {
    EnemyBase::OnDisable();
    // Held still by MakeEnemyDelay, the spider keeps its wake-up call; put away, it drops it.
    if (!gameObject()->activeInHierarchy()) tweenDisable.Kill();
}

}  // namespace game
