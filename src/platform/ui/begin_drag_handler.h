#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    // A pointer pressed here moved past the drag threshold.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
