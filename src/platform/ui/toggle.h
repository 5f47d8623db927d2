#pragma once

#include "platform/core/weak_ref.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it; the checkmark graphic shows while it is on. In a group,
// turning it on turns the group's others off.
class Toggle final : public Selectable, public IPointerClickHandler {
  public:
    // The checkmark (may be null).
    WeakRef<Graphic> graphic;
    // Called with the new value whenever it changes (not by SetIsOnWithoutNotify).
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // The group it belongs to, or null (it may die first).
    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (null leaves its group). Joining while on, with another member already on,
    // turns this one off quietly so the group keeps at most one on.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    // Enter or the south button while focused flips it.
    void OnSubmit() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    // A click or a submit: in a group that cannot be emptied, the toggle that is on stays on.
    void UserFlip();
    void ShowGraphic();
    bool isOn_ = true;
    WeakRef<ToggleGroup> group_;
};

}  // namespace engine
