/*
 * Moves an image's fill to a clamped share with a linear tween that replaces the one before it.
 */
#include "ui/ingame/barpercent_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace game {

void BarpercentUI::Show(float percent) {
    tween.Kill();
    if (!curBar) return;
    const float target = std::clamp(percent, 0.0f, 1.0f);
    // Measured from the present fill, even mid-move: 0.75 to 0.25 with timeBar 0.5 takes 0.25
    // seconds.
    const float seconds = timeBar * std::abs(curBar->fillAmount - target);
    engine::Image* bar = curBar;
    tween = engine::Tween::To<float>([bar] { return bar->fillAmount; },
                                     [bar](float v) { bar->fillAmount = v; }, target, seconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this);
}

void BarpercentUI::OnDisable() {
    tween.Kill();
}

}  // namespace game
