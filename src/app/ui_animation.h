#pragma once

#include <functional>
#include <vector>

#include "app/ui_transition_comparer.h"
#include "platform/core/component.h"

namespace game {

class UITransition;

// A frame's show or hide animation: a set of transitions played together, the first of the array
// reporting completion (the longest once Initialize has sorted them).
class UIAnimation final : public engine::Component {
  public:
    // Authored; sorted longest first at wake-up.
    std::vector<UITransition*> transitions;

    // Sorts the transitions by total duration, longest first.
    void Initialize();
    // Kills every running tween and puts every target back to its start value.
    void ResetState();
    // Kills every running tween where it is.
    void Stop();
    void Play() { Play(nullptr); }
    // Plays every transition; onCompleted runs when the first one completes, at once when there is
    // none or when the first one has no target (it would never complete).
    void Play(std::function<void()> onCompleted);

    void Awake() override;

    static const UITransitionComparer& Comparer();
};

}  // namespace game
