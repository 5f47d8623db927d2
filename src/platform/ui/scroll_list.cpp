#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list_source.h"
#include "platform/ui/selectable.h"

namespace engine {

void ScrollList::Awake() {
    RectTransform* self = RectTransform::Require(gameObject());
    if (!content) {
        content = RectTransform::Create("Content", self);
    }
    AnchorContent();
}

void ScrollList::SetAxis(Axis axis) {
    axis_ = axis;
    AnchorContent();
    ReloadData(0);
}

void ScrollList::AnchorContent() {
    if (!content) return;
    if (Horizontal()) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
    }
}

void ScrollList::SetSource(IScrollListSource* source) {
    source_ = source;
    ReloadData(0);
}

float ScrollList::viewportHeight() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return 0;
    return Horizontal() ? rt->rect().width : rt->rect().height;
}

float ScrollList::ScrollSize() const {
    return std::max(0.0f, contentHeight_ - viewportHeight());
}

void ScrollList::ReloadData(float normalizedPosition) {
    sizes_.clear();
    tops_.clear();
    const int n = source_ ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
    float y = paddingTop;
    for (int i = 0; i < n; ++i) {
        const float h = std::max(0.0f, source_->GetCellViewSize(*this, i));
        if (i > 0) y += spacing;
        tops_.push_back(y);
        sizes_.push_back(h);
        y += h;
    }
    contentHeight_ = n > 0 ? y + paddingBottom : 0;
    // Every shown view goes back to the pool: the data behind it may be different now.
    for (ActiveView& a : active_) {
        if (GameObject* v = a.view.Get()) {
            v->SetActive(false);
            recycled_.push_back(v);
        }
    }
    active_.clear();
    scrollPosition_ = math::Clamp01(normalizedPosition) * ScrollSize();
    Layout();
    UpdateVisible(false);
}

void ScrollList::Refresh() {
    UpdateVisible(true);
}

void ScrollList::ScrollTo(int index) {
    if (index < 0 || index >= cellCount()) return;
    SetScrollPosition(tops_[static_cast<size_t>(index)]);
}

void ScrollList::SetScrollPosition(float position) {
    const float clamped = math::Clamp(position, 0.0f, ScrollSize());
    if (clamped == scrollPosition_) return;
    scrollPosition_ = clamped;
    Layout();
    UpdateVisible(false);
}

void ScrollList::ScrollIntoView(int index) {
    if (index < 0 || index >= cellCount()) return;
    const auto i = static_cast<size_t>(index);
    // A quarter of each neighbour shows too, so keys and the pad find the next cell to go to.
    const float before = i > 0 ? sizes_[i - 1] * 0.25f + spacing : 0;
    const float after = i + 1 < sizes_.size() ? sizes_[i + 1] * 0.25f + spacing : 0;
    const float start = tops_[i] - before;
    const float end = tops_[i] + sizes_[i] + after;
    if (end - start > viewportHeight())
        SetScrollPosition(tops_[i]);
    else if (start < scrollPosition_)
        SetScrollPosition(start);
    else if (end > scrollPosition_ + viewportHeight())
        SetScrollPosition(end - viewportHeight());
}

int ScrollList::IndexOfViewHolding(const GameObject* object) const {
    for (const GameObject* o = object; o; o = o->parent())
        for (const ActiveView& a : active_)
            if (a.view.Get() == o) return a.index;
    return -1;
}

GameObject* ScrollList::GetViewAt(int index) const {
    for (const ActiveView& a : active_)
        if (a.index == index) return a.view.Get();
    return nullptr;
}

void ScrollList::Layout() {
    if (!content) return;
    if (Horizontal()) {
        // Later cells come in from the right as the content moves left.
        content->SetSizeDelta({contentHeight_, 0});
        content->SetAnchoredPosition({-scrollPosition_, 0});
    } else {
        content->SetSizeDelta({0, contentHeight_});
        content->SetAnchoredPosition({0, scrollPosition_});
    }
}

void ScrollList::UpdateVisible(bool refill) {
    const float top = scrollPosition_, bottom = scrollPosition_ + viewportHeight();
    lastViewport_ = viewportHeight();
    // The cells overlapping the viewport (one that only touches an edge is not shown). Tops and
    // bottoms grow with the index, so both ends are binary searches.
    const auto n = static_cast<size_t>(cellCount());
    size_t a = 0, b = n;
    while (a < b) {
        const size_t m = (a + b) / 2;
        if (tops_[m] + sizes_[m] <= top)
            a = m + 1;
        else
            b = m;
    }
    const int lo = static_cast<int>(a);
    b = n;
    while (a < b) {
        const size_t m = (a + b) / 2;
        if (tops_[m] < bottom)
            a = m + 1;
        else
            b = m;
    }
    const int hi = static_cast<int>(a) - 1;

    // Recycle first, so that the views leaving are the ones the new cells get.
    for (auto it = active_.begin(); it != active_.end();) {
        GameObject* v = it->view.Get();
        if (!v || it->index < lo || it->index > hi) {
            if (v) {
                v->SetActive(false);
                recycled_.push_back(v);
            }
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = lo; i <= hi; ++i) {
        GameObject* view = GetViewAt(i);
        const bool fresh = view == nullptr;
        if (fresh) {
            view = TakeView();
            if (!view) return;
            active_.push_back({i, view});
        }
        PlaceView(view, i);
        if (fresh || refill) {
            if (source_) source_->FillCellView(*this, *view, i);
        }
        if (!view->activeSelf()) view->SetActive(true);
    }
}

GameObject* ScrollList::TakeView() {
    while (!recycled_.empty()) {
        GameObject* v = recycled_.back().Get();
        recycled_.pop_back();
        if (v && !v->IsDestroying()) return v;
    }
    GameObject* v = nullptr;
    if (cellTemplate) {
        v = Instantiate(*cellTemplate, content);
    } else if (source_) {
        v = source_->CreateCellView(*this, content);
    }
    if (v) {
        ++created_;
        if (v->transform()->parent() != content) v->transform()->SetParent(content, false);
    }
    return v;
}

void ScrollList::PlaceView(GameObject* view, int index) {
    RectTransform* rt = RectTransform::Require(view);
    const float size = sizes_[static_cast<size_t>(index)];
    const float start = tops_[static_cast<size_t>(index)];
    if (Horizontal()) {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({size, 0});
        rt->SetAnchoredPosition({start, 0});
    } else {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, size});
        rt->SetAnchoredPosition({0, -start});
    }
}

float ScrollList::UnitsPerScreenPixel() const {
    const auto scale = transform()->lossyScale();
    const float s = Horizontal() ? scale.x : scale.y;
    return std::fabs(s) > 1e-6f ? 1.0f / s : 1.0f;
}

void ScrollList::OnBeginDrag(PointerEventData& /*eventData*/) {}

void ScrollList::OnDrag(PointerEventData& eventData) {
    // Dragging upwards (or to the left) pulls later cells into view.
    const float along = Horizontal() ? -eventData.delta.x : eventData.delta.y;
    SetScrollPosition(scrollPosition_ + along * UnitsPerScreenPixel());
}

void ScrollList::OnEndDrag(PointerEventData& /*eventData*/) {}

void ScrollList::OnScroll(PointerEventData& eventData) {
    // A horizontal list takes a sideways wheel, or else the ordinary wheel (down goes right).
    const float steps =
        Horizontal() && eventData.scrollDelta.x != 0 ? -eventData.scrollDelta.x : eventData.scrollDelta.y;
    SetScrollPosition(scrollPosition_ - steps * scrollSensitivity);
}

void ScrollList::LateUpdate() {
    // The viewport may have been resized by its parents or the screen.
    if (viewportHeight() != lastViewport_) {
        SetScrollPosition(std::min(scrollPosition_, ScrollSize()));
        UpdateVisible(false);
    }
    // The focus moved by keys or the pad onto a cell: show that cell whole. Only on a change of
    // focus, so a drag or the wheel may still take a focused cell out of view.
    Selectable* focused = EventSystem::Current().selected();
    GameObject* focus = focused ? focused->gameObject() : nullptr;
    if (focus == lastFocus_.Get()) return;
    lastFocus_ = focus;
    if (const int index = IndexOfViewHolding(focus); index >= 0) ScrollIntoView(index);
}

}  // namespace engine
