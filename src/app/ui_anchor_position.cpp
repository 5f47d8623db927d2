/*
 * Moves a rectangle from one anchored position to another with a single tween, which DoTransition
 * rebuilds from the current fields on each call.
 */
#include "app/ui_anchor_position.h"

#include <cmath>
#include <utility>

#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace game {

void UIAnchorPosition::Awake() {
    if (!target) target = dynamic_cast<engine::RectTransform*>(transform());
}

void UIAnchorPosition::ResetState() {
    if (target) target->SetAnchoredPosition(from);
    Tween.Kill();
}

void UIAnchorPosition::DoTransition(std::function<void()> onCompleted) {
    // Places the target at the start value before the delay begins and kills the earlier tween.
    ResetState();
    if (!target) return;
    // The tween works on copies, so changing target or snapping affects the next transition, not
    // this one. With snapping, (10.4, 3.6) is shown as (10, 4).
    engine::RectTransform* t = target;
    const bool snap = snapping;
    Tween = engine::Tween::Value<engine::Vec2>(from, to, duration, [t, snap](engine::Vec2 v) {
        t->SetAnchoredPosition(snap ? engine::Vec2{std::round(v.x), std::round(v.y)} : v);
    });
    Tween.SetDelay(delay).SetEase(ease).SetTarget(t);
    if (onCompleted) Tween.OnComplete(std::move(onCompleted));
}

void UIAnchorPosition::CopyStartState() {
    if (target) from = target->anchoredPosition();
}

void UIAnchorPosition::CopyFinishState() {
    if (target) to = target->anchoredPosition();
}

}  // namespace game
