/*
 * Turns pointer positions and values given by code into one clamped value, shown through the
 * anchors of a fill and a handle. A press or drag goes through SetFromPointer and
 * SetNormalizedValue to Set, the one place that stores the value, moves the visuals and notifies.
 * The direction is read when a pointer is mapped and when the visuals are placed, so both switches
 * must treat it alike.
 */
#include "platform/ui/slider.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    // Passing the old value through Set clamps it again: 5 in a new range of 0 to 3 becomes 3, and
    // listeners hear of it.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A backwards range works: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (math::Approximately(minValue_, maxValue_)) return 0;
    return math::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(math::Lerp(minValue_, maxValue_, math::Clamp01(t)));
}

void Slider::Set(float v, bool notify) {
    // The ends are sorted because the range may run backwards, while the clamp takes a low and a
    // high bound.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    // Compared after rounding, so a drag from 3.1 to 3.4 with whole numbers on stays at 3 and
    // notifies nobody.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and visuals in place.
    if (changed && notify) onValueChanged.Invoke(value_);
}

// A fill that is null, dead or without a RectTransform parent falls through to the handle, then to
// the slider itself. The result can still be null.
RectTransform* Slider::Track() const {
    if (RectTransform* f = fillRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    if (RectTransform* h = handleRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    const Rect r = track->rect();
    // Measured in the track's own space, where the left edge is r.x: with r.x = -50 and width 200,
    // a local x of 0 gives 0.25. Points beyond the track are clamped in SetNormalizedValue.
    const Vec2 local = track->ScreenToLocal(screen);
    float t = 0;
    switch (direction) {
        case Direction::LeftToRight:
            t = r.width > 0 ? (local.x - r.x) / r.width : 0;
            break;
        case Direction::RightToLeft:
            t = r.width > 0 ? (r.xMax() - local.x) / r.width : 0;
            break;
        case Direction::BottomToTop:
            t = r.height > 0 ? (local.y - r.y) / r.height : 0;
            break;
        case Direction::TopToBottom:
            t = r.height > 0 ? (r.yMax() - local.y) / r.height : 0;
            break;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Checked again because the early return in the base handler does not stop this one.
    if (!IsInteractable()) return;
    // The value follows the pointer from its first movement, with no drag threshold.
    eventData.useDragThreshold = false;
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The fill covers the part from the start to the value: at t = 0.25 running right to left, its
    // x anchors are 0.75 and 1, and the handle sits at 0.75.
    if (RectTransform* f = fillRect.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        if (horizontal) {
            if (reversed)
                min.x = 1 - t;
            else
                max.x = t;
        } else {
            if (reversed)
                min.y = 1 - t;
            else
                max.y = t;
        }
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handleRect.Get()) {
        const float p = reversed ? 1 - t : t;
        Vec2 min{0, 0}, max{1, 1};
        if (horizontal) {
            // Equal anchors pin the handle to a point along the track, while the other axis keeps
            // 0 to 1 and spans its full breadth.
            min.x = max.x = p;
        } else {
            min.y = max.y = p;
        }
        h->SetAnchors(min, max);
    }
}

}  // namespace engine
