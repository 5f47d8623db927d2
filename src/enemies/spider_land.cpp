/*
 * Replaces the common death of a big spider: it marks the enemy dead, plays the animation, drops
 * coins, reports the kill and then scatters small spiders around the place of death. The body is
 * switched off by a delayed call, so all of this happens while it is still active.
 */
#include "enemies/spider_land.h"

#include "enemies/enemy_anim.h"
#include "enemies/spider_land_sp.h"
#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "level/spawner_coin.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace game {

void SpiderLand::Die(engine::Object* /*objMakeDame*/) {
    curStatus = EnemyStatus::DIE;
    if (enemyAnim) enemyAnim->SetAnimDie();
    // Whatever this handle was running must end before it is reused for the switch-off.
    tween.Kill();
    tween =
        engine::DelayedCall(2.0f, [this] { gameObject()->SetActive(false); }).SetRealtime().SetTarget(this);

    // Read once, so the coins and every small spider start from the same point.
    const engine::Vec3 p = transform()->position();
    if (SpawnerCoin* coins = SpawnerCoin::Instance()) coins->Spawner(p, 3);
    if (InGameManager* manager = InGameManager::Instance()) manager->AddEnemyDie(this);

    if (!smallSpiderPref) return;
    engine::Transform* parent = MapParent();
    for (int i = 0; i < amount; ++i) {
        // Not pooled by default: a small spider built outside any map keeps its template's values.
        engine::GameObject* go = parent ? PoolExtension::Spawn(*smallSpiderPref, parent, false)
                                        : PoolExtension::Spawn(*smallSpiderPref, false);
        auto* spider = go ? go->GetComponent<SpiderLandSp>() : nullptr;
        // A failed spawn, or an object without the component, costs only this one spider; the loop
        // goes on.
        if (!spider) continue;
        const float offset = engine::Random::Range(-x, x);
        // Each spider faces away from the centre: an offset of 0.8 looks right, -0.8 looks left,
        // and exactly 0 counts as left.
        spider->Flip(offset > 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT);
        go->transform()->SetPosition({p.x + offset, p.y + 2, p.z});
    }
}

}  // namespace game
