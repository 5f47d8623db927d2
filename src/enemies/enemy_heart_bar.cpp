/*
 * Animates the heart bar in real time: each hit restarts the slide from the width currently shown,
 * and its completion hides the bar.
 */
#include "enemies/enemy_heart_bar.h"

#include <cmath>

#include "platform/tween/tween.h"

namespace game {

void EnemyHeartBar::Init() {
    if (display) display->SetActive(false);
    if (curHeart) curHeart->SetLocalScale({1, 1, 1});
}

void EnemyHeartBar::UpdateHeart(float percent) {
    tween.Kill();
    if (display) display->SetActive(true);
    if (!curHeart) return;
    const float from = curHeart->localScale().x;
    engine::Transform* fill = curHeart;
    // The duration follows the distance, so the pace is constant: from 1 to 0.6 takes 0.4 x 0.5 =
    // 0.2 seconds.
    tween = engine::Tween::Float(from, percent, std::fabs(from - percent) * TIME_BAR,
                                 [fill](float x) {
                                     const engine::Vec3 s = fill->localScale();
                                     fill->SetLocalScale({x, s.y, s.z});
                                 })
                .SetEase(engine::Ease::Linear)
                .SetRealtime()
                .SetTarget(this)
                .OnComplete([this] {
                    if (display) display->SetActive(false);
                });
}

void EnemyHeartBar::OnDisable() {
    // The tween's callbacks use this component and the raw fill pointer, so it stops here.
    tween.Kill();
}

}  // namespace game
