/*
 * Walks from an object up through its ancestors' enabled groups: a non-interactable one refuses at
 * once, and otherwise one that ignores its parents ends the search with a yes.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    receivesUpdates_ = false;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
