#pragma once

#include <map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
struct Pointer;

// Per-engine router of pointer events to the interface. Once a frame (at the first enabled
// canvas's Update) it takes every pointer of Input::Pointers() and sends, each pointer on its
// own: pointer-down to the nearest IPointerDownHandler from the topmost raycast target up; the
// drag handlers once it moves past the threshold (a drag taken by another object than the press
// cancels the press); pointer-up to the pressed object; and a click when the pointer is released
// over the same object that took the press.
class EventSystem final : public EngineService {
  public:
    // Screen pixels a pointer moves before a drag starts.
    static constexpr float kDragThreshold = 10;

    // The current engine's event system.
    static EventSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases, topmost first (higher sortingOrder, then the later registered).
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void SortCanvases();

    // Routes this frame's pointers and wheel turns; later calls in the same frame do nothing.
    void ProcessFrame();
    // The topmost raycast target under a screen point over every canvas, or null.
    Graphic* RaycastAll(Vec2 screen) const;
    // True when the point is over a raycast target (the world should ignore that pointer).
    bool IsPointerOverUi(Vec2 screen) const { return RaycastAll(screen) != nullptr; }

    // A mouse wheel turn at a screen point, routed at the next ProcessFrame (y > 0 is up).
    void QueueScroll(Vec2 position, Vec2 delta);

    // Nearest object from `from` up whose components implement H (enabled ones), or null.
    template <class H>
    static GameObject* FindHandler(GameObject* from);

  private:
    struct PointerState {
        PointerEventData data;
        WeakRef<GameObject> press;
        WeakRef<GameObject> drag;
        bool eligibleForClick = false;
    };
    struct QueuedScroll {
        Vec2 position, delta;
    };

    void Press(PointerState& st, const Pointer& p);
    void Move(PointerState& st, Vec2 position);
    void Release(PointerState& st, Vec2 position, bool cancelled);
    GameObject* HitObject(Vec2 screen) const;

    std::vector<Canvas*> canvases_;
    std::map<int, PointerState> pointers_;
    std::vector<QueuedScroll> scrolls_;
    int lastFrame_ = -1;
};

template <class H>
GameObject* EventSystem::FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
        }
    }
    return nullptr;
}

}  // namespace engine
