#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/begin_drag_handler.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/end_drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_click_handler.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/pointer_up_handler.h"
#include "platform/ui/scroll_handler.h"

namespace engine {
namespace {

// Sends an event to every enabled component of `target` that implements H; false when none did.
template <class H, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    std::vector<H*> handlers;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Engine::Current().GetService<EventSystem>();
}

void EventSystem::Register(Canvas* canvas) {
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
    if (Time::frameCount() == lastFrame_) return;
    lastFrame_ = Time::frameCount();
    for (Canvas* c : canvases_)
        c->UpdateCanvasLayout();
    if (Vec2 wheel = Input::MouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        QueueScroll(Input::MousePosition(), wheel);

    std::vector<int> seen;
    for (const Pointer& p : Input::Pointers()) {
        seen.push_back(p.id);
        auto it = pointers_.find(p.id);
        if (p.pressedThisFrame) {
            if (it != pointers_.end()) Release(it->second, p.position, true);
            it = pointers_.insert_or_assign(p.id, PointerState{}).first;
            Press(it->second, p);
        } else if (it == pointers_.end()) {
            // Held since before the interface saw it: tracked, but it pressed nothing here.
            it = pointers_.emplace(p.id, PointerState{}).first;
            it->second.data.pointerId = p.id;
            it->second.data.position = it->second.data.pressPosition = p.position;
        } else {
            Move(it->second, p.position);
        }
        if (p.releasedThisFrame) {
            Release(it->second, p.position, false);
            pointers_.erase(p.id);
        }
    }
    // Pointers that vanished without a release (input reset, focus loss) end with no click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            PointerState st = it->second;
            it = pointers_.erase(it);
            Release(st, st.data.position, true);
        } else {
            ++it;
        }
    }

    std::vector<QueuedScroll> scrolls;
    scrolls.swap(scrolls_);
    for (const QueuedScroll& s : scrolls) {
        PointerEventData data;
        data.position = s.position;
        data.scrollDelta = s.delta;
        data.pointerCurrentRaycast = HitObject(s.position);
        Execute<IScrollHandler>(FindHandler<IScrollHandler>(data.pointerCurrentRaycast),
                                [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Press(PointerState& st, const Pointer& p) {
    PointerEventData& d = st.data;
    d = PointerEventData{};
    d.pointerId = p.id;
    d.position = d.pressPosition = p.position;
    d.pointerCurrentRaycast = HitObject(p.position);
    GameObject* press = FindHandler<IPointerDownHandler>(d.pointerCurrentRaycast);
    if (!press) press = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast);
    d.pointerPress = press;
    st.press = press;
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
    if (!d.dragging && (!d.useDragThreshold || (position - d.pressPosition).Length() >= kDragThreshold)) {
        d.dragging = true;
        // The drag belongs to another object (a list under a button): the press is cancelled.
        if (GameObject* press = st.press.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            st.press = nullptr;
            d.pointerPress = nullptr;
            st.eligibleForClick = false;
        }
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (d.dragging && !(d.delta == Vec2{0, 0}))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& st, Vec2 position, bool cancelled) {
    PointerEventData& d = st.data;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = cancelled ? nullptr : HitObject(position);
    GameObject* press = st.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (!cancelled && press && st.eligibleForClick &&
        FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        if (GameObject* drag = st.drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    st.press = nullptr;
    st.drag = nullptr;
}

}  // namespace engine
