/*
 * Clamps the view centre to the current limits and, while a transition runs, blends from the
 * previous limits' clamp to the new one.
 */
#include "platform/camera/camera_numeric_boundaries.h"

#include <algorithm>

namespace engine {

void CameraNumericBoundaries::SetUseNumericBoundaries(bool on) {
    use_ = on;
    transitionLeft_ = 0;
}

void CameraNumericBoundaries::TransitionTo(const CameraBounds& target, float seconds) {
    // The old state must be saved before the next lines overwrite it.
    fromUsed_ = use_;
    from_ = bounds;
    bounds = target;
    use_ = true;
    transitionTime_ = std::max(seconds, 0.0f);
    transitionLeft_ = transitionTime_;
}

Vec2 CameraNumericBoundaries::Apply(Vec2 centre, Vec2 half, float dt) {
    if (!use_) return centre;
    const Vec2 to = bounds.Clamp(centre, half);
    if (transitionLeft_ <= 0) return to;
    transitionLeft_ = std::max(transitionLeft_ - dt, 0.0f);
    const float t = CameraEaseInOut(1 - transitionLeft_ / transitionTime_);
    // Both ends clamp this frame's centre, so the view keeps following during the blend.
    const Vec2 from = fromUsed_ ? from_.Clamp(centre, half) : centre;
    return Vec2::Lerp(from, to, t);
}

}  // namespace engine
