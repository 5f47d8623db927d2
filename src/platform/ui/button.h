#pragma once

#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

// A widget that reports a click: a press and a release over the same button while interactable.
class Button final : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks in code (gamepad, scripts), under the same conditions as a pointer click.
    void Press();
    // Enter or the south button while focused: Press.
    void OnSubmit() override { Press(); }
};

}  // namespace engine
