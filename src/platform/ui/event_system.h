#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "platform/input/gamepad_button.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class NavigationScope;
class Selectable;
struct Pointer;

// Per-engine router of pointer events to the interface. Once a frame (at the first enabled
// canvas's Update) it takes every pointer of Input::Pointers() and sends, each pointer on its
// own: pointer-down to the nearest IPointerDownHandler from the topmost raycast target up; the
// drag handlers once it moves past the threshold (a drag taken by another object than the press
// cancels the press); pointer-up to the pressed object; and a click when the pointer is released
// over the same object that took the press.
//
// It also keeps the mouse hover (the selectable under the cursor) and the keyboard and gamepad
// focus inside the topmost NavigationScope: arrows and the d-pad move it, Enter and the south
// button press it, Escape, the east and the start buttons go back (see NavigationScope).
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

    // The widget holding the focus; null when none.
    Selectable* selected() const { return selected_.Get(); }
    // Gives the focus to `s` (null clears it).
    void SetSelected(Selectable* s);
    // A widget going away loses the hover and the focus.
    void Forget(Selectable* s);
    // The selectable under the mouse cursor; null when none.
    Selectable* hovered() const { return hovered_.Get(); }
    // The scope that owns the focus: the highest canvas holding an active one, the last of them
    // in hierarchy order; null when there is none.
    NavigationScope* TopScope() const;
    // Moves the focus to the nearest interactable widget of the top scope that lies towards
    // `direction` (screen pixels, y up); with nothing focused, focuses the scope's first.
    // False when nothing moved.
    bool MoveFocus(Vec2 direction);
    // Presses the focused widget; false when none.
    bool Submit();
    // A back press: the top scope's onCancel; `padEast` (the east button doubles as a game
    // control) reaches only a modal scope. False when no scope took it.
    bool Cancel(bool padEast);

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
    void UpdateHover();
    void Navigate();
    // The scope's first widget: its firstSelected, else the top-left interactable one.
    Selectable* FirstOf(NavigationScope* scope) const;

    std::vector<Canvas*> canvases_;
    std::map<int, PointerState> pointers_;
    std::vector<QueuedScroll> scrolls_;
    int lastFrame_ = -1;
    WeakRef<Selectable> selected_;
    WeakRef<Selectable> hovered_;
    WeakRef<NavigationScope> lastTop_;
    Vec2 lastMouse_{-1, -1};
    // The last navigation came from keys or the pad: a new top scope gets its focus at once.
    bool keyMode_ = false;
    // Pad buttons held at the last frame, for press edges.
    std::array<bool, kGamepadButtonCount> padHeld_{};
    // Scratch for MoveFocus (kept to spare allocations).
    std::vector<Selectable*> candidates_;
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
