#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Selectable;

// Marks a screen or popup for keyboard and gamepad navigation. The topmost active scope (the
// highest canvas that holds one, then the last in hierarchy order) owns the focus: arrows and the
// d-pad move it among the scope's interactable widgets, Enter and the south button press the
// focused one, and a back press (Escape, the east button, the start button) goes to its
// onCancel. A scope that is not modal (the play screen) leaves arrows, Enter and the pad's face
// buttons to the game and takes only Escape and the start button.
class NavigationScope final : public Component {
  public:
    // Takes the arrows, Enter and the pad's face buttons (a popup); false for the play screen.
    bool modal = true;
    // Focused first when the scope comes on top through keys or the pad (may be null: the
    // top-left widget then).
    WeakRef<Selectable> firstSelected;
    // A back press while this scope is on top.
    UiEvent<> onCancel;
};

}  // namespace engine
