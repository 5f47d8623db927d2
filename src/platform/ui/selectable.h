#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/color_block.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/pointer_up_handler.h"

namespace engine {

class Graphic;

// Base of the interactive widgets: an interactable flag (combined with the canvas groups above)
// and the normal / pressed / disabled tints of a target graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class State { Normal, Pressed, Disabled };

    // The graphic the state tints go to (may be null or die first).
    WeakRef<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable here and not switched off by a canvas group above, and active and enabled.
    bool IsInteractable() const;
    // Held down by a pointer that pressed it.
    bool IsPressed() const { return pressedBy_ > 0; }
    State currentState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    // Pushes the current state's tint to the target graphic.
    void ApplyTint();

  private:
    bool interactable_ = true;
    int pressedBy_ = 0;  // pointers holding it down
};

}  // namespace engine
