#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    // Pointer went down on this object (or a child without a handler of its own).
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
