#pragma once

#include <functional>

#include "platform/tween/tween_handle.h"

namespace engine {

// A handle to a timeline of tweens, intervals and callbacks that plays as one tween: it has
// its own delay, loops, clock (game or real), OnComplete and Kill. A tween put into a sequence
// is driven by it from then on (its own clock and delay-from-creation no longer apply; its delay
// and loops count inside the sequence, and a tween looping for ever plays once). Restart loops
// bring every child back to its start; Yoyo plays the timeline backwards, without callbacks.
class Sequence final : public TweenHandle {
  public:
    Sequence() = default;
    // A new empty sequence on game time; it starts on the next frame like any tween.
    static Sequence Create();

    // Adds `tween` at the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Lengthens the timeline by `seconds` of waiting.
    Sequence& AppendInterval(float seconds);
    // Runs `callback` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    // Adds `tween` to start together with the last thing appended or inserted.
    Sequence& Join(const TweenHandle& tween);
    // Adds `tween` to start `atSeconds` after the sequence's start.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);

  private:
    using TweenHandle::TweenHandle;
};

}  // namespace engine
