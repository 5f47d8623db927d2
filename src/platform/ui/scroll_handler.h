#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    // A mouse wheel turned over this object.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
