/*
 * Keeps weak references to its toggles and switches the rest off when one goes on. Toggle drives
 * it: SetGroup registers, and Set calls NotifyToggleOn, which calls Set(false) on the others.
 * Turning off never calls back into the group, so the chain ends there.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const WeakRef<Toggle>& t : toggles_)
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) return toggle;
    return nullptr;
}

int ToggleGroup::toggleCount() const {
    return static_cast<int>(std::count_if(toggles_.begin(), toggles_.end(),
                                          [](const WeakRef<Toggle>& t) { return t.Get() != nullptr; }));
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Copied: a listener may move toggles between groups.
    const std::vector<WeakRef<Toggle>> members = toggles_;
    for (const WeakRef<Toggle>& t : members)
        if (Toggle* toggle = t.Get()) toggle->Set(false, notify);
}

void ToggleGroup::Register(Toggle* toggle) {
    // Dead entries are erased only here and in Unregister; the other methods skip them. Joining
    // twice keeps the first place in the order.
    std::erase_if(toggles_, [](const WeakRef<Toggle>& t) { return t.Get() == nullptr; });
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const WeakRef<Toggle>& t) { return t.Get() == nullptr || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Copied because Set may run listeners that change the list. Each weak reference is read at
    // its turn, so a toggle destroyed by an earlier listener is skipped.
    const std::vector<WeakRef<Toggle>> members = toggles_;
    for (const WeakRef<Toggle>& t : members)
        if (Toggle* other = t.Get(); other && other != toggle) other->Set(false, notify);
}

}  // namespace engine
