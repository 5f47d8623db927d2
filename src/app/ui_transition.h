#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace game {

// One tween of a frame's show or hide animation, from an authored start to an authored end.
class UITransition : public engine::Component {
  public:
    // Seconds before the tween starts.
    float delay = 0.0f;
    // Seconds the tween lasts.
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    float TotalDuration() const { return duration + delay; }
    engine::Ease GetEase() const { return ease; }
    const engine::TweenHandle& GetTween() const { return Tween; }
    // Kills the running tween (without completing it).
    void Stop() { Tween.Kill(); }

    // Puts the target back to the start value and kills the running tween.
    virtual void ResetState() = 0;
    // Plays from the start value to the end value; onCompleted runs at the end. Without a target
    // nothing plays and onCompleted never runs.
    virtual void DoTransition(std::function<void()> onCompleted) = 0;
    // Whether there is something to animate.
    virtual bool HasTarget() const = 0;

    void OnDisable() override { Stop(); }

  protected:
    engine::TweenHandle Tween;
};

}  // namespace game
