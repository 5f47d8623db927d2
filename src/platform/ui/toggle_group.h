#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on at a time (tabs, a choice among options). Turning one on
// turns the others off, each of them notifying as the change that caused it does. Unless
// `allowSwitchOff`, a click on the toggle that is on leaves it on, so the player cannot empty the
// choice. Toggles join with Toggle::SetGroup; dead ones drop out by themselves.
class ToggleGroup final : public Component {
  public:
    // Whether a click may turn off the only toggle that is on.
    bool allowSwitchOff = false;

    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    // Living members, in the order they joined.
    int toggleCount() const;
    // Turns every member off (notifying when `notify`).
    void SetAllTogglesOff(bool notify = true);

  private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // `toggle` was turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool notify);

    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
