/*
 * Reduces the interactable flag, canvas groups, presses, focus and hover to one state and pushes
 * that state's colour to a graphic. The setters and pointer handlers change a field, then call
 * ApplyTint. LateUpdate calls it again each frame, which picks up changes that arrive without a
 * call here, such as the focus moving or a canvas group switching off.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Pointers still held are forgotten, and OnPointerUp ignores their later releases because the
    // count is already zero.
    if (!value) pressedBy_ = 0;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority, so a widget both hovered and pressed is Pressed. Being
// inactive or not enabled does not count here, unlike in IsInteractable.
Selectable::State Selectable::currentState() const {
    if (!interactable_ || !CanvasGroup::AllowsInteraction(gameObject())) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (IsSelected()) return State::Selected;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::SetHovered(bool value) {
    if (hovered_ == value) return;
    hovered_ = value;
    ApplyTint();
}

bool Selectable::IsSelected() const {
    return Engine::Exists() && EventSystem::Current().selected() == this;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    ++pressedBy_;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    // Not gated by IsInteractable, so a press counted before a canvas group switched the widget
    // off is still taken back.
    if (pressedBy_ > 0) --pressedBy_;
    ApplyTint();
}

void Selectable::Awake() {
    RectTransform::Require(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressedBy_ = 0;
    hovered_ = false;
    if (Engine::Exists()) EventSystem::Current().Forget(this);
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    const State state = currentState();
    if (Graphic* focus = focusGraphic.Get()) {
        const bool show = IsSelected() && state != State::Disabled;
        // Compared first because this runs every frame and SetEnabled is needed only on a change.
        if (focus->enabled() != show) focus->SetEnabled(show);
    }
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // Alpha is multiplied too, and each channel is capped at 1: with a multiplier of 1.5, 0.5
    // becomes 0.75 and 0.8 becomes 1.
    g->SetTint(
        {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

}  // namespace engine
