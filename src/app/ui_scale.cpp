/*
 * Scales a transform between two values with one tween, restarted from the start value by each
 * DoTransition.
 */
#include "app/ui_scale.h"

#include <utility>

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace game {

void UIScale::Awake() {
    if (!target) target = transform();
}

void UIScale::ResetState() {
    if (target) target->SetLocalScale(from);
    Tween.Kill();
}

void UIScale::DoTransition(std::function<void()> onCompleted) {
    // Applies the start scale at once, so it also holds during the delay, and kills any earlier
    // tween.
    ResetState();
    if (!target) return;
    engine::Transform* t = target;
    Tween =
        engine::Tween::Value<engine::Vec3>(from, to, duration, [t](engine::Vec3 v) { t->SetLocalScale(v); });
    Tween.SetDelay(delay).SetEase(ease).SetRealtime().SetTarget(t);
    if (onCompleted) Tween.OnComplete(std::move(onCompleted));
}

void UIScale::CopyStartState() {
    if (target) from = target->localScale();
}

void UIScale::CopyFinishState() {
    if (target) to = target->localScale();
}

}  // namespace game
