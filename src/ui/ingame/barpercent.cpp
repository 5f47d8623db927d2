/*
 * Scales a world bar along x with a linear tween that starts from the scale it has now.
 */
#include "ui/ingame/barpercent.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace game {

void Barpercent::Init() {
    if (curBar) curBar->SetLocalScale({1, 1, 1});
}

void Barpercent::UpdateHeart(float percent) {
    tween.Kill();
    if (!curBar) return;
    const engine::Vec3 scale = curBar->localScale();
    // With timeBar 0.5, going from 1 to 0.4 takes 0.6 * 0.5 = 0.3 seconds.
    const float seconds = std::abs(scale.x - percent) * timeBar;
    tween =
        engine::TweenLocalScale(curBar, {percent, scale.y, scale.z}, seconds).SetEase(engine::Ease::Linear);
}

void Barpercent::OnDisable() {
    tween.Kill();
}

}  // namespace game
