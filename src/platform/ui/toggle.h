#pragma once

#include "platform/core/weak_ref.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it; the checkmark graphic shows while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
  public:
    // The checkmark (may be null).
    WeakRef<Graphic> graphic;
    // Called with the new value whenever it changes (not by SetIsOnWithoutNotify).
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    // Enter or the south button while focused flips it.
    void OnSubmit() override;
    void OnEnable() override;

  private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
