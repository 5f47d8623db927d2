/*
 * Drives the boss's heart bar from three events: a new game hides it, a boss area shows or hides
 * it, and a hit on the boss refreshes its fill. StartActive finds the boss in the current map and
 * holds it weakly, and later hits read the heart from that reference. Slide and fill run as
 * separate tweens, so a hit during the slide changes only the fill.
 */
#include "enemies/bosses/boss_bar_heart.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/boss_base.h"
#include "framework/event_dispatcher.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

BossBase* BossBarHeart::Boss() const {
    return boss.Get();
}

void BossBarHeart::OnEnable() {
    EventDispatcher::AddListener(this, &BossBarHeart::HalderSetupNewGame);
    EventDispatcher::AddListener(this, &BossBarHeart::HalderBossArea);
    EventDispatcher::AddListener(this, &BossBarHeart::HalderBossGetDame);
}

void BossBarHeart::OnDisable() {
    EventDispatcher::RemoveListener(this, &BossBarHeart::HalderSetupNewGame);
    EventDispatcher::RemoveListener(this, &BossBarHeart::HalderBossArea);
    EventDispatcher::RemoveListener(this, &BossBarHeart::HalderBossGetDame);
    // Both tweens write through raw pointers to the panel and the image, so they must not run on
    // after the bar is disabled.
    tweenMove.Kill();
    tweenFill.Kill();
}

void BossBarHeart::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    StartActive(false);
}

void BossBarHeart::HalderBossArea(const EventKey::BossArea& e) {
    StartActive(e.Enter);
}

void BossBarHeart::HalderBossGetDame(const EventKey::BossGetDame&) {
    // A hit before any area opened, or on a boss of a map since replaced, shows nothing.
    if (BossBase* shown = boss.Get()) Show(shown->PercentHeart());
}

void BossBarHeart::Show(float percent) {
    // The previous fill is stopped first, so two tweens never write fillAmount at once and the new
    // one sets out from wherever the bar stands.
    tweenFill.Kill();
    if (!curBar) return;
    const float target = std::clamp(percent, 0.0f, 1.0f);
    engine::Image* bar = curBar;
    // The time is proportional to the change: with timeBar 0.5, going from 0.8 to 0.6 takes 0.1
    // seconds, which keeps the bar's speed constant.
    tweenFill =
        engine::Tween::To<float>([bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; },
                                 target, timeBar * std::fabs(bar->fillAmount - target))
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
}

void BossBarHeart::StartActive(bool active) {
    // A slide still running would move the panel away from the position set below.
    tweenMove.Kill();
    if (!active) {
        // The area is over (or a level begins): the bar forgets its boss.
        boss.Reset();
        tweenFill.Kill();
        // Hiding is a jump, not a slide: a target y of -90 puts the bar at y 90.
        if (rect) rect->SetAnchoredPosition({0, -targetPosition.y});
        return;
    }
    BossBase* found = nullptr;
    if (InGameManager::HasInstance())
        if (LevelMap* map = InGameManager::Instance()->GetLevelMap())
            found = map->gameObject()->GetComponentInChildren<BossBase>();
    boss = found;
    // The fill moves from its last value to this boss's heart while the bar slides in.
    if (found) Show(found->PercentHeart());
    if (!rect) return;
    engine::RectTransform* panel = rect;
    tweenMove = engine::Tween::Value<engine::Vec2>(panel->anchoredPosition(), targetPosition, timeMove,
                                                   [panel](engine::Vec2 v) { panel->SetAnchoredPosition(v); })
                    .SetEase(engine::Ease::OutBack)
                    .SetTarget(this);
}

}  // namespace game
