#pragma once

#include "platform/core/component.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_handle.h"

namespace game {

// Moves `obj` back and forth between this object's position and `pointEnd` at `speed`, resting
// `timeDelayLoop` at each end, for ever. The loop starts `timeDelayStart` seconds of real time
// after the first frame; both ends are read when it starts.
class MoveObject final : public engine::Component {
  public:
    // The moved object and the far end of its track (authored; nothing moves without them).
    engine::Transform* obj = nullptr;
    engine::Transform* pointEnd = nullptr;
    // Previews draw `obj` at the far end; play always starts it here.
    bool showEnd = false;
    // Units per second along the track.
    float speed = 2;
    // Seconds before the first trip (real time) and at each end (game time).
    float timeDelayStart = 0;
    float timeDelayLoop = 1;

    // Seconds of one way along the track (0 without a track or a speed).
    float TripSeconds() const;

    void Start() override;
    void OnDisable() override;

  private:
    void BuildLoop();

    engine::Sequence sequence;
    engine::TweenHandle tween;
};

}  // namespace game
