#pragma once

#include "platform/camera/camera_bounds.h"
#include "platform/core/component.h"

namespace engine {

// Numeric limits for the view of the CameraController on the same object. Switching them on or
// changing them through TransitionTo eases the view over the given time.
class CameraNumericBoundaries final : public Component {
  public:
    CameraNumericBoundaries() { receivesUpdates_ = false; }

    CameraBounds bounds;  // the sides in use and their values

    bool useNumericBoundaries() const { return use_; }
    // Instant switch; the controller's follow smoothing softens the change.
    void SetUseNumericBoundaries(bool on);
    // Eases from the current limits (or from none) to `target` over `seconds` (ease in-out) and
    // switches the boundaries on.
    void TransitionTo(const CameraBounds& target, float seconds);
    bool isTransitioning() const { return transitionLeft_ > 0; }

    // The controller's clamp for this frame (advances the transition by `dt` seconds).
    Vec2 Apply(Vec2 centre, Vec2 half, float dt);
    // Ends any transition at its target.
    void FinishTransition() { transitionLeft_ = 0; }

  private:
    bool use_ = false;
    bool fromUsed_ = false;
    CameraBounds from_;
    float transitionTime_ = 0;
    float transitionLeft_ = 0;
};

}  // namespace engine
