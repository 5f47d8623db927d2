#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    // The dragging pointer moved (once per frame it moves).
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
