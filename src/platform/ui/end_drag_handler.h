#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    // The dragging pointer was released.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
