#pragma once

#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue set by pressing on the track or dragging along it. The
// track is the fill's parent rectangle (or the handle's, or the slider's own); the fill stretches
// from the start to the value and the handle sits at the value.
class Slider final : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    WeakRef<RectTransform> fillRect;    // may be null
    WeakRef<RectTransform> handleRect;  // may be null
    Direction direction = Direction::LeftToRight;
    // Called with the new value whenever it changes (not by SetValueWithoutNotify).
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Sets the range; the value is clamped into it.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const { return value_; }
    // Clamped to the range (and rounded when whole numbers are on).
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    RectTransform* Track() const;

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
