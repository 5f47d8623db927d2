/*
 * Turns raw input into interface events once a frame. ProcessFrame refreshes the canvas layouts,
 * takes each pointer through Press, Move and Release, then updates hover, keyboard and gamepad
 * focus, and lastly delivers the queued scrolls. Hit tests go through the sorted canvas list from
 * the top, and the event goes to the nearest object at or above the hit that handles it.
 * Per-pointer state lives in pointers_ from press to release, while selected_, hovered_ and
 * keyMode_ are shared by the pointer and key paths.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/begin_drag_handler.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/end_drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/pointer_up_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_handler.h"
#include "platform/ui/selectable.h"

namespace engine {
namespace {

// Sends an event to every enabled component of `target` that implements H; false when none did.
template <class H, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    // Handlers are gathered before the first call, so a handler that adds a component does not
    // disturb the walk over the component list.
    std::vector<H*> handlers;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}

bool IsUnder(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The last active scope of the tree in hierarchy order (depth first), or `found`.
NavigationScope* LastScope(GameObject* o, NavigationScope* found) {
    // An inactive object hides its whole branch. Otherwise a later find replaces an earlier one,
    // so a dialog's scope nested in a panel's scope wins over the panel's.
    if (!o->activeInHierarchy()) return found;
    for (const auto& c : o->components())
        if (auto* scope = dynamic_cast<NavigationScope*>(c.get()); scope && scope->isActiveAndEnabled())
            found = scope;
    for (const auto& child : o->children())
        found = LastScope(child.get(), found);
    return found;
}

// Appends in hierarchy order and does not clear `out`, so a caller that reuses a list must empty
// it first.
void CollectSelectables(GameObject* o, std::vector<Selectable*>& out) {
    if (!o->activeInHierarchy()) return;
    for (const auto& c : o->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable()) out.push_back(s);
    for (const auto& child : o->children())
        CollectSelectables(child.get(), out);
}

Vec2 Centre(const Selectable* s) {
    const auto* rt = s->gameObject()->GetComponent<RectTransform>();
    return rt ? rt->GetWorldRect().center() : Vec2{0, 0};
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Engine::Current().GetService<EventSystem>();
}

void EventSystem::Register(Canvas* canvas) {
    // Registering twice keeps one entry, so a canvas is not laid out or hit-tested twice a frame.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    SortCanvases();
}

void EventSystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void EventSystem::SortCanvases() {
    // Stable: among equal orders the later registered stays later; topmost goes first below.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

Graphic* EventSystem::RaycastAll(Vec2 screen) const {
    for (size_t i = canvases_.size(); i-- > 0;)
        if (Graphic* g = canvases_[i]->Raycast(screen)) return g;
    return nullptr;
}

GameObject* EventSystem::HitObject(Vec2 screen) const {
    Graphic* g = RaycastAll(screen);
    return g ? g->gameObject() : nullptr;
}

void EventSystem::QueueScroll(Vec2 position, Vec2 delta) {
    scrolls_.push_back({position, delta});
}

void EventSystem::ProcessFrame() {
    // The frame is marked as done before any work, so calls from other canvases, or from a handler
    // during this frame, return here.
    if (Time::frameCount() == lastFrame_) return;
    lastFrame_ = Time::frameCount();
    // Layout comes before the hit tests below, so they see rectangles that fit the current screen
    // size.
    for (Canvas* c : canvases_)
        c->UpdateCanvasLayout();
    if (Vec2 wheel = Input::MouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        QueueScroll(Input::MousePosition(), wheel);

    std::vector<int> seen;
    for (const Pointer& p : Input::Pointers()) {
        seen.push_back(p.id);
        auto it = pointers_.find(p.id);
        if (p.pressedThisFrame) {
            // A new press on an id still being tracked ends the old one as cancelled: its object
            // gets the pointer-up but no click.
            if (it != pointers_.end()) Release(it->second, p.position, true);
            it = pointers_.insert_or_assign(p.id, PointerState{}).first;
            Press(it->second, p);
        } else if (it == pointers_.end()) {
            // Held since before the interface saw it: tracked, but it pressed nothing here.
            it = pointers_.emplace(p.id, PointerState{}).first;
            it->second.data.pointerId = p.id;
            // Both positions start at the current point, so the first later Move reports a delta
            // from here and not from the origin.
            it->second.data.position = it->second.data.pressPosition = p.position;
        } else {
            Move(it->second, p.position);
        }
        // Checked after the press branch, so a tap that starts and ends within one frame gets both
        // its press and its release.
        if (p.releasedThisFrame) {
            Release(it->second, p.position, false);
            pointers_.erase(p.id);
        }
    }
    // Pointers that vanished without a release (input reset, focus loss) end with no click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            // The state is copied and its entry erased before Release runs handlers, so the loop's
            // iterator already stands past it.
            PointerState st = it->second;
            it = pointers_.erase(it);
            Release(st, st.data.position, true);
        } else {
            ++it;
        }
    }

    UpdateHover();
    Navigate();

    std::vector<QueuedScroll> scrolls;
    // The queue is emptied before delivery, so a scroll queued by a handler waits for the next
    // frame instead of growing the list being walked.
    scrolls.swap(scrolls_);
    for (const QueuedScroll& s : scrolls) {
        PointerEventData data;
        data.position = s.position;
        data.scrollDelta = s.delta;
        // Each scroll is hit-tested at its own queued position, which need not be where the mouse
        // is.
        data.pointerCurrentRaycast = HitObject(s.position);
        Execute<IScrollHandler>(FindHandler<IScrollHandler>(data.pointerCurrentRaycast),
                                [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::SetSelected(Selectable* s) {
    Selectable* before = selected_.Get();
    if (before == s) return;
    // The selection changes before either tint is applied, so both widgets are tinted against the
    // new state.
    selected_ = s;
    if (before) before->ApplyTint();
    if (s) s->ApplyTint();
}

void EventSystem::Forget(Selectable* s) {
    // Hover is cleared without calling SetHovered on the widget, whereas the selection goes
    // through SetSelected and so refreshes its tint.
    if (hovered_.Get() == s) hovered_ = nullptr;
    if (selected_.Get() == s) SetSelected(nullptr);
}

NavigationScope* EventSystem::TopScope() const {
    for (size_t i = canvases_.size(); i-- > 0;) {
        const Canvas* canvas = canvases_[i];
        if (!canvas->isActiveAndEnabled()) continue;
        // A canvas without an active scope is passed over, so the scope may come from a lower
        // canvas than the topmost one.
        if (NavigationScope* scope = LastScope(canvas->gameObject(), nullptr)) return scope;
    }
    return nullptr;
}

Selectable* EventSystem::FirstOf(NavigationScope* scope) const {
    if (!scope) return nullptr;
    Selectable* first = scope->firstSelected.Get();
    // The preferred widget counts only while it is interactable and inside the scope; otherwise
    // the choice falls to position.
    if (first && first->IsInteractable() && IsUnder(first->gameObject(), scope->gameObject())) return first;
    std::vector<Selectable*> all;
    CollectSelectables(scope->gameObject(), all);
    Selectable* best = nullptr;
    Vec2 bestAt{0, 0};
    // Widgets at (300, 500) and (100, 510) share a row, so the one at x 100 is taken; one at (300,
    // 540) lies more than 20 above and beats both.
    for (Selectable* s : all) {
        const Vec2 at = Centre(s);
        // The top row first (rows within 20 px; screen y is up), then the leftmost.
        if (!best || at.y > bestAt.y + 20 || (std::abs(at.y - bestAt.y) <= 20 && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    return best;
}

bool EventSystem::MoveFocus(Vec2 direction) {
    NavigationScope* top = TopScope();
    if (!top) return false;
    Selectable* current = selected_.Get();
    // With no usable focus inside the top scope the direction is ignored, and the move just places
    // the focus on the scope's first widget.
    if (!current || !current->IsInteractable() || !IsUnder(current->gameObject(), top->gameObject())) {
        Selectable* first = FirstOf(top);
        SetSelected(first);
        return first != nullptr;
    }
    candidates_.clear();
    CollectSelectables(top->gameObject(), candidates_);
    const Vec2 from = Centre(current);
    const float length = direction.Length();
    // A zero direction has no heading and would divide by zero below.
    if (length <= 0) return false;
    const Vec2 dir{direction.x / length, direction.y / length};
    Selectable* best = nullptr;
    float bestScore = 0;
    // Moving right, a widget at offset (100, 0) scores 100, while one at (60, 30) scores 60 + 2 *
    // 30 = 120 and loses although it is nearer. On equal scores the earlier one in the hierarchy
    // stays.
    for (Selectable* s : candidates_) {
        if (s == current) continue;
        const Vec2 d = Centre(s) - from;
        const float along = d.x * dir.x + d.y * dir.y;
        // Skips widgets behind, level with, or no more than one pixel ahead of the current one.
        if (along <= 1) continue;
        // Straight ahead wins over a nearer widget far to the side.
        const float score = along + 2 * std::abs(d.x * dir.y - d.y * dir.x);
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (!best) return false;
    SetSelected(best);
    return true;
}

bool EventSystem::Submit() {
    Selectable* s = selected_.Get();
    // The false result tells Navigate that nothing was activated, so it can place the focus
    // instead.
    if (!s || !s->IsInteractable()) return false;
    s->OnSubmit();
    return true;
}

bool EventSystem::Cancel(bool padEast) {
    NavigationScope* top = TopScope();
    // The gamepad's east button cancels modal scopes only, while Escape and Start reach other
    // scopes too. A scope with no listeners reports false, as nothing was cancelled.
    if (!top || (padEast && !top->modal) || top->onCancel.listenerCount() == 0) return false;
    top->onCancel.Invoke();
    return true;
}

void EventSystem::UpdateHover() {
    const Vec2 mouse = Input::MousePosition();
    if (lastMouse_.x < 0 && lastMouse_.y < 0) {
        // Nothing hovers until the cursor has moved once (a touch screen has none).
        if (!(mouse == Vec2{0, 0})) lastMouse_ = mouse;
        if (lastMouse_.x < 0 && lastMouse_.y < 0) return;
    }
    // A moving mouse takes over from keys and gamepad, so a modal scope opened afterwards does not
    // get focus by itself.
    if (!(mouse == lastMouse_)) keyMode_ = false;
    lastMouse_ = mouse;
    Selectable* over = nullptr;
    // Climbs from the hit graphic, so a label inside a button hovers the button. The widget has to
    // be active and enabled, but need not be interactable.
    for (GameObject* o = HitObject(mouse); o && !over; o = o->parent())
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) {
                over = s;
                break;
            }
    Selectable* before = hovered_.Get();
    if (before == over) return;
    // Recorded before the callbacks, so the widget being left already sees the new hovered one.
    hovered_ = over;
    if (before) before->SetHovered(false);
    if (over) over->SetHovered(true);
}

void EventSystem::Navigate() {
    std::array<bool, kGamepadButtonCount> padDown{};
    // Button states are read in full before any early return below; otherwise a button held
    // through a skipped frame could look newly pressed later.
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        const bool held = Input::GetGamepadButton(static_cast<GamepadButton>(i));
        padDown[i] = held && !padHeld_[i];
        padHeld_[i] = held;
    }
    const auto pad = [&padDown](GamepadButton b) { return padDown[static_cast<int>(b)]; };
    if (!Input::Pointers().empty()) keyMode_ = false;

    NavigationScope* top = TopScope();
    if (top != lastTop_.Get()) {
        lastTop_ = top;
        // Focus is placed on a newly opened modal scope only for key or gamepad users; with a
        // pointer nothing lights up by itself.
        if (top && top->modal && keyMode_) SetSelected(FirstOf(top));
    }
    // Focus may not stay behind in a covered scope, where Submit would still activate it.
    if (Selectable* s = selected_.Get(); s && (!top || !IsUnder(s->gameObject(), top->gameObject())))
        SetSelected(nullptr);

    if (Input::GetKeyDown(KeyCode::Escape) || pad(GamepadButton::Start)) {
        keyMode_ = true;
        Cancel(false);
        return;
    }
    if (pad(GamepadButton::East)) {
        keyMode_ = true;
        // When nothing took the cancel, the frame goes on to the movement and submit checks.
        if (Cancel(true)) return;
    }
    if (!top || !top->modal) return;
    Vec2 move{0, 0};
    // Each later match overwrites the earlier one, so Up and Right pressed together move right,
    // never diagonally.
    if (Input::GetKeyDown(KeyCode::Up) || pad(GamepadButton::DpadUp)) move = {0, 1};
    if (Input::GetKeyDown(KeyCode::Down) || pad(GamepadButton::DpadDown)) move = {0, -1};
    if (Input::GetKeyDown(KeyCode::Left) || pad(GamepadButton::DpadLeft)) move = {-1, 0};
    if (Input::GetKeyDown(KeyCode::Right) || pad(GamepadButton::DpadRight)) move = {1, 0};
    if (!(move == Vec2{0, 0})) {
        keyMode_ = true;
        MoveFocus(move);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        pad(GamepadButton::South)) {
        keyMode_ = true;
        // With no usable focus the first press only selects a widget, and the next one activates
        // it.
        if (!Submit()) SetSelected(FirstOf(top));
    }
}

void EventSystem::Press(PointerState& st, const Pointer& p) {
    PointerEventData& d = st.data;
    d = PointerEventData{};
    d.pointerId = p.id;
    d.position = d.pressPosition = p.position;
    d.pointerCurrentRaycast = HitObject(p.position);
    // An object that handles pointer-down is preferred, even if a click handler sits nearer to the
    // hit; the click handler is the fallback.
    GameObject* press = FindHandler<IPointerDownHandler>(d.pointerCurrentRaycast);
    if (!press) press = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast);
    d.pointerPress = press;
    st.press = press;
    // The drag target is looked up separately from the press, so a button inside a list can take
    // the press while the list takes the drag.
    st.drag = FindHandler<IDragHandler>(d.pointerCurrentRaycast);
    st.eligibleForClick = press != nullptr;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(PointerState& st, Vec2 position) {
    PointerEventData& d = st.data;
    d.delta = position - d.position;
    d.position = position;
    GameObject* drag = st.drag.Get();
    if (!drag) return;
    // Distance is measured from the press point, so slow movement adds up over frames. With
    // useDragThreshold off, the drag begins at the first Move, even without movement.
    if (!d.dragging && (!d.useDragThreshold || (position - d.pressPosition).Length() >= kDragThreshold)) {
        d.dragging = true;
        // The drag belongs to another object (a list under a button): the press is cancelled.
        if (GameObject* press = st.press.Get(); press && press != drag) {
            // The pressed object gets its pointer-up now, before the drag begins. Clearing
            // st.press afterwards keeps Release from sending a second one.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            st.press = nullptr;
            d.pointerPress = nullptr;
            st.eligibleForClick = false;
        }
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // The frame that starts a drag may send OnBeginDrag and then OnDrag, so the movement that
    // crossed the threshold is not lost.
    if (d.dragging && !(d.delta == Vec2{0, 0}))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& st, Vec2 position, bool cancelled) {
    PointerEventData& d = st.data;
    d.delta = position - d.position;
    d.position = position;
    // A cancelled release has no hit object, but pointer-up and end-drag are still sent so
    // handlers can leave their pressed or dragging state.
    d.pointerCurrentRaycast = cancelled ? nullptr : HitObject(position);
    GameObject* press = st.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Pressing one button and releasing over another gives the first its pointer-up and neither a
    // click, because the click handler found under the release must be the pressed object.
    if (!cancelled && press && st.eligibleForClick &&
        FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        if (GameObject* drag = st.drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared after the handlers have run, so they can still read in the event data whether a drag
    // was going on.
    d.dragging = false;
    d.pointerPress = nullptr;
    st.press = nullptr;
    st.drag = nullptr;
}

}  // namespace engine
