#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/color_block.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/pointer_up_handler.h"

namespace engine {

class Graphic;

// Base of the interactive widgets: an interactable flag (combined with the canvas groups above),
// the normal / hovered / selected / pressed / disabled tints of a target graphic, and the
// keyboard and gamepad focus (EventSystem), shown by an optional focus graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class State { Normal, Highlighted, Selected, Pressed, Disabled };

    // The graphic the state tints go to (may be null or die first).
    WeakRef<Graphic> targetGraphic;
    ColorBlock colors;
    // Shown only while this widget holds the focus (a frame around it; may be null).
    WeakRef<Graphic> focusGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable here and not switched off by a canvas group above, and active and enabled.
    bool IsInteractable() const;
    // Held down by a pointer that pressed it.
    bool IsPressed() const { return pressedBy_ > 0; }
    State currentState() const;
    // The mouse cursor is over it (set by the event system).
    bool IsHovered() const { return hovered_; }
    void SetHovered(bool value);
    // Holds the keyboard and gamepad focus.
    bool IsSelected() const;
    // Enter or the south button while focused; the default does nothing.
    virtual void OnSubmit() {}
    // Pushes the current state's tint and focus graphic to the screen.
    void ApplyTint();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    bool interactable_ = true;
    int pressedBy_ = 0;  // pointers holding it down
    bool hovered_ = false;
};

}  // namespace engine
