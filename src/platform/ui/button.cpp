/*
 * Turns pointer clicks and code presses into onClick while the button is interactable.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
