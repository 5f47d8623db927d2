#pragma once

#include "platform/core/component.h"

namespace engine {

class GameObject;

// Fades, disables or makes click-through a whole subtree of the interface.
class CanvasGroup final : public Component {
  public:
    CanvasGroup();

    // Multiplies the alpha of every graphic below, 0..1.
    float alpha = 1;
    // False makes every widget below non-interactable.
    bool interactable = true;
    // False lets pointers pass through every graphic below.
    bool blocksRaycasts = true;
    // Stops the groups above from affecting this subtree.
    bool ignoreParentGroups = false;

    // False when an enabled group on `object` or above (up to one that ignores its parents)
    // is not interactable.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
