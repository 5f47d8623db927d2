/*
 * Counts the hits the boss takes and turns every timeForSpawner of them into a small spider.
 * GetDame drives the count, CallSmallSpider spawns and records, and Die walks the recorded weak
 * references to kill what remains.
 */
#include "enemies/bosses/spider_boss.h"

#include "enemies/enemy_anim.h"
#include "enemies/spider_land_sp.h"
#include "framework/event_dispatcher.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

namespace {
// Spiders called in a long fight; the list keeps growing past this, rarely.
constexpr size_t kExpectedSpiders = 32;
}  // namespace

void SpiderBoss::Awake() {
    BossBase::Awake();
    lstSmallSpider.reserve(kExpectedSpiders);
}

void SpiderBoss::CallSmallSpider() {
    // With timeForSpawner 2 the first hit stops here at 1; the second reaches 2, resets the count
    // and calls a spider.
    if (++timeGetAttack < timeForSpawner) return;
    timeGetAttack = 0;
    if (!smallSpiderPref) return;
    SpiderLandSp* spider = PoolExtension::Spawn<SpiderLandSp>(*smallSpiderPref, MapParent(), true);
    if (!spider) return;
    // For a boss at x 10 whose right is (1, 0), the spider appears at x 17 or x 3.
    const float side = engine::Random::Value() > 0.5f ? kSpawnDistance : -kSpawnDistance;
    spider->transform()->SetPosition(transform()->position() + transform()->right() * side);
    lstSmallSpider.emplace_back(spider);
}

void SpiderBoss::GetDame(int32_t dame, engine::Object* objMakeDame) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    curHeart -= dame;
    // Before the death check: a killing hit can still call one (and the death then takes it).
    CallSmallSpider();
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (enemyAnim) enemyAnim->SetAnimGetDame([this] { SetStatus(EnemyStatus::IDLE); });
    Bleed(objMakeDame);
}

void SpiderBoss::Die(engine::Object* objMakeDame) {
    BossBase::Die(objMakeDame);
    for (const engine::WeakRef<SpiderLandSp>& ref : lstSmallSpider) {
        SpiderLandSp* spider = ref.Get();
        // A reference can outlive the fight of a pooled spider, so health and activity are tested
        // as well as null.
        if (spider && spider->curHeart > 0 && spider->gameObject()->activeInHierarchy())
            spider->GetDame(spider->curHeart, nullptr);
    }
}

}  // namespace game
