/*
 * Holds an on/off state, shows it through a graphic's alpha and keeps it in step with an optional
 * group. Changes of state pass through Set, whether they come from code, user input or the group.
 * Clicks and submits go through UserFlip first, which adds the interactable and group checks that
 * SetIsOn skips.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) {
        ShowGraphic();
        return;
    }
    isOn_ = value;
    ShowGraphic();
    // The others go off before this one's listeners hear, so they see the group as it now is.
    if (isOn_)
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this, notify);
    // Passes the field, not `value`, since a listener of another toggle in the group may have
    // changed it meanwhile.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) {
        // ActiveToggle searches in joining order, so a member that was already on is found before
        // this newcomer.
        Toggle* active = group->ActiveToggle();
        if (active && active != this) Set(false, false);
    }
}

void Toggle::UserFlip() {
    if (!IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    UserFlip();
}

void Toggle::OnSubmit() {
    UserFlip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine
