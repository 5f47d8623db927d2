#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressedBy_ = 0;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    if (!interactable_ || !CanvasGroup::AllowsInteraction(gameObject())) return State::Disabled;
    return IsPressed() ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    ++pressedBy_;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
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
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    g->SetTint(
        {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

}  // namespace engine
