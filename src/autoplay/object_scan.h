#pragma once

#include <vector>

#include "platform/core/game_object.h"

namespace game {

// Finds components on active objects of the loaded scenes into buffers the caller keeps, so the
// built-in player's looks at the screens allocate nothing once their buffers have grown.
class ObjectScan final {
  public:
    ObjectScan() = delete;

    // The first T of every object active in the hierarchy, in scene order, into `out` (cleared first).
    template <class T>
    static void All(std::vector<T*>& out) {
        out.clear();
        engine::detail::ForEachLoadedRoot([&out](engine::GameObject* root) {
            Walk(*root, out);
            return true;
        });
    }

    // The first T on `object` or an active descendant, or null.
    template <class T>
    static T* InChildren(const engine::GameObject& object) {
        if (!object.activeInHierarchy()) return nullptr;
        if (T* t = object.GetComponent<T>()) return t;
        for (const auto& child : object.children())
            if (T* t = InChildren<T>(*child)) return t;
        return nullptr;
    }

  private:
    template <class T>
    static void Walk(const engine::GameObject& object, std::vector<T*>& out) {
        if (!object.activeInHierarchy()) return;
        // One of a kind per object is all the screens hold (a view, a button).
        if (T* t = object.GetComponent<T>()) out.push_back(t);
        for (const auto& child : object.children())
            Walk(*child, out);
    }
};

}  // namespace game
